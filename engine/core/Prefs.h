#pragma once
// Persistent key-value store of ints and strings: one SQLite database in the data
// folder. Every write is committed before the call returns.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

struct sqlite3;

namespace eng {

class Prefs {
 public:
  // Opens (or creates) the database. A file that is not a readable database is
  // moved aside as "<name>.damaged-<time>" and a fresh store is started; the
  // reason is logged with the file's name.
  explicit Prefs(const std::filesystem::path& file);
  ~Prefs();
  Prefs(const Prefs&) = delete;
  Prefs& operator=(const Prefs&) = delete;

  int getInt(const std::string& key, int fallback = 0) const;
  std::string getString(const std::string& key, const std::string& fallback = "") const;
  bool hasKey(const std::string& key) const;
  void setInt(const std::string& key, int value);
  void setString(const std::string& key, const std::string& value);
  void deleteKey(const std::string& key);
  void deleteAll();

  const std::filesystem::path& file() const { return file_; }

 private:
  struct Statements;
  void open();
  std::optional<std::string> raw(const std::string& key, bool& isInt, long long& ival) const;

  std::filesystem::path file_;
  sqlite3* db_ = nullptr;
  std::unique_ptr<Statements> st_;
};

}  // namespace eng
