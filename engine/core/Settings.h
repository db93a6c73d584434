#pragma once
// A flat settings file (JSON object of strings, numbers and booleans) shipped under
// assets/ and optionally overlaid by a file in the data folder. Values are never
// logged: some are keys and tokens.
#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace eng {

class Settings {
 public:
  // Loads a file; on a missing or damaged file returns false and sets error
  // (naming the file), keeping the values read so far.
  bool loadFile(const std::filesystem::path& file, std::string* error = nullptr);
  bool loadText(const std::string& json, const std::string& name, std::string* error = nullptr);

  std::optional<std::string> get(const std::string& key) const;
  std::string getString(const std::string& key, const std::string& fallback = "") const;
  int getInt(const std::string& key, int fallback = 0) const;
  bool getBool(const std::string& key, bool fallback = false) const;
  void set(const std::string& key, std::string value) { values_[key] = std::move(value); }
  bool has(const std::string& key) const { return values_.count(key) != 0; }
  bool empty() const { return values_.empty(); }

 private:
  std::map<std::string, std::string> values_;
};

}  // namespace eng
