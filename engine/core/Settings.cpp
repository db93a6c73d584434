/*
 * Reads a flat JSON object into a map of strings, which the typed getters convert back on each
 * call. Loading merges into the map, so a second file overrides the keys it shares with the first.
 */
#include "engine/core/Settings.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace eng {

bool Settings::loadFile(const std::filesystem::path& file, std::string* error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    if (error) *error = "settings file " + file.string() + " is missing";
    return false;
  }
  std::ostringstream ss;
  ss << in.rdbuf();
  return loadText(ss.str(), file.filename().string(), error);
}

bool Settings::loadText(const std::string& text, const std::string& name, std::string* error) {
  // With exceptions turned off, bad JSON comes back as a discarded value.
  nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    if (error) *error = "settings file " + name + " is not a JSON object";
    return false;
  }
  for (auto& [k, v] : j.items()) {
    // Booleans become "1" or "0", so both getBool() and getInt() can read them.
    if (v.is_string()) values_[k] = v.get<std::string>();
    else if (v.is_boolean()) values_[k] = v.get<bool>() ? "1" : "0";
    else if (v.is_number_integer()) values_[k] = std::to_string(v.get<long long>());
    else if (v.is_number()) values_[k] = v.dump();
    else {
      if (error) *error = "settings file " + name + ": value of \"" + k + "\" must be a string, number or boolean";
      return false;
    }
  }
  return true;
}

std::optional<std::string> Settings::get(const std::string& key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

std::string Settings::getString(const std::string& key, const std::string& fallback) const {
  return get(key).value_or(fallback);
}

int Settings::getInt(const std::string& key, int fallback) const {
  auto v = get(key);
  if (!v) return fallback;
  try {
    return std::stoi(*v);
  } catch (...) {
    // Reached when the text does not start with a number or the number does not fit an int.
    return fallback;
  }
}

bool Settings::getBool(const std::string& key, bool fallback) const {
  auto v = get(key);
  if (!v) return fallback;
  // The fallback serves only a missing key; a present "yes" gives false.
  return *v == "1" || *v == "true";
}

}  // namespace eng
