/*
 * Reads the include lines out of a source tree and judges each from two strings alone, the
 * including file's path and the target as written. CheckTree passes a file's text to IncludesOf
 * and each result to Violation, whose non-empty answer becomes one report line. Targets are not
 * looked up on disk, so the prefix tests work on paths written from the repository root with
 * forward slashes; "Foo.h" matches no prefix and passes.
 */
#include "IncludeRules.h"

#include <fstream>
#include <regex>
#include <sstream>

namespace hl::layers {

namespace {

bool startsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

// Rank of a game layer (higher may include lower), 0 for anything outside game/.
int gameRank(const std::string& path) {
  // The order is the rule: index plus one is the rank, so game/model/ is 1 and game/shell/ is 5.
  // Violation also uses ranks 1 and 2 as plain numbers.
  static const char* const kLayers[] = {"game/model/", "game/rules/", "game/scene/", "game/ui/", "game/shell/"};
  for (int i = 0; i < 5; ++i)
    if (startsWith(path, kLayers[i])) return i + 1;
  return 0;
}

std::string layerName(const std::string& path) {
  // "game/ui/main/A.h" is cut at its second slash to "game/ui"; with fewer slashes the whole path
  // comes back.
  auto second = path.find('/', path.find('/') + 1);
  return path.substr(0, second);
}

bool isSdl(const std::string& target) { return startsWith(target, "SDL"); }

}  // namespace

std::vector<Include> IncludesOf(const std::string& file, const std::string& text) {
  // Anchored to the line start, so an include behind "//" does not match.
  static const std::regex kInclude(R"(^\s*#\s*include\s*[<"]([^>"]+)[>"])");
  std::vector<Include> out;
  std::istringstream in(text);
  std::string line;
  for (int n = 1; std::getline(in, line); ++n) {
    std::smatch m;
    if (std::regex_search(line, m, kInclude)) out.push_back({file, n, m[1]});
  }
  return out;
}

std::string Violation(const Include& inc) {
  const std::string& from = inc.file;
  const std::string& to = inc.target;
  if (isSdl(to) && !startsWith(from, "engine/sdl/")) return "SDL outside engine/sdl";
  if (startsWith(from, "engine/") && (startsWith(to, "game/") || startsWith(to, "app/")))
    return "the engine includes the game";
  int fromRank = gameRank(from);
  // From here on only the game layers are held to rules; app, tools and bench have rank 0.
  if (fromRank == 0) return "";
  if (startsWith(to, "app/")) return "the game includes the program";
  int toRank = gameRank(to);
  if (toRank > fromRank) return layerName(from) + " includes the higher layer " + layerName(to);
  if (startsWith(to, "game/") && toRank == 0) return "includes a game folder outside the layers";
  // The bottom layers stand without the engine's scene and UI: rules may use the
  // engine's core (log, random, settings), records only its value types.
  if (startsWith(to, "engine/")) {
    if (fromRank == 1 && to != "engine/core/Math.h") return "game/model includes the engine";
    if (fromRank == 2 && !startsWith(to, "engine/core/")) return "game/rules includes the engine beyond its core";
  }
  return "";
}

std::vector<std::string> CheckTree(const std::filesystem::path& root) {
  namespace fs = std::filesystem;
  std::vector<std::string> problems;
  for (const char* top : {"app", "engine", "game", "tools", "bench"}) {
    if (!fs::exists(root / top)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
      auto ext = entry.path().extension();
      if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
      std::ifstream f(entry.path());
      std::stringstream text;
      text << f.rdbuf();
      // generic_string gives forward slashes, which the prefixes need.
      std::string rel = fs::relative(entry.path(), root).generic_string();
      for (const Include& inc : IncludesOf(rel, text.str())) {
        std::string why = Violation(inc);
        if (!why.empty()) problems.push_back(rel + ":" + std::to_string(inc.line) + ": " + inc.target + " (" + why + ")");
      }
    }
  }
  return problems;
}

}  // namespace hl::layers
