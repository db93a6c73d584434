/*
 * Finds asset files under the root by trying extensions in order, and reads texts through a cache.
 */
#include "engine/core/Resources.h"

#include <fstream>
#include <sstream>

namespace eng {

namespace fs = std::filesystem;

fs::path Resources::find(const std::string& path, std::initializer_list<const char*> exts) const {
  std::error_code ec;
  fs::path base = root_ / path;
  if (fs::is_regular_file(base, ec)) return base;
  for (const char* ext : exts) {
    fs::path p = base;
    // Appends and replaces nothing: "a.b" becomes "a.b.json".
    p += ext;
    if (fs::is_regular_file(p, ec)) return p;
  }
  return {};
}

std::optional<std::string> Resources::loadText(const std::string& path) {
  // Keyed by the path as asked for, so an overridden text wins over the file. Misses are not
  // cached.
  if (auto it = texts_.find(path); it != texts_.end()) return it->second;
  fs::path file = find(path, {".json", ".txt"});
  if (file.empty()) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  auto [it, _] = texts_.emplace(path, ss.str());
  return it->second;
}

}  // namespace eng
