/*
 * Reads the include lines of the source tree and reports those that break the layering between
 * program, engine and game. CheckTree drives it: it gathers the sources, extracts each file's
 * includes, resolves every target to a path from the root and asks Violation for a verdict. The
 * resolved includes are also collected across all files and handed to FolderCycles at the end,
 * because a cycle shows only in the whole graph. Paths are compared as text with forward slashes,
 * so the rules depend on targets being normalised first.
 */
#include "IncludeRules.h"

#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace hl::layers {

namespace {

bool startsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

// Rank of a game layer (higher may include lower), 0 for anything outside game/.
int gameRank(const std::string& path) {
  // The order of this list is the rule itself: the position plus one is the rank, so game/model/
  // is 1 and game/shell/ is 5.
  static const char* const kLayers[] = {"game/model/", "game/rules/", "game/scene/", "game/ui/", "game/shell/"};
  for (int i = 0; i < 5; ++i)
    if (startsWith(path, kLayers[i])) return i + 1;
  return 0;
}

std::string layerName(const std::string& path) {
  // Cuts at the second slash: "game/rules/events/X.h" becomes "game/rules". With only one slash
  // the whole path is returned.
  auto second = path.find('/', path.find('/') + 1);
  return path.substr(0, second);
}

bool isSdl(const std::string& target) { return startsWith(target, "SDL"); }

bool isSource(const std::filesystem::path& p) {
  static const std::set<std::string> kExtensions = {".h", ".hpp", ".inl", ".cpp", ".cc", ".c"};
  return kExtensions.count(p.extension().string()) > 0;
}

}  // namespace

std::vector<Include> IncludesOf(const std::string& file, const std::string& text) {
  // Group 1 is the opening quote or bracket, group 2 the target. The pattern is anchored at the
  // line's start, so an include behind // is not taken.
  static const std::regex kInclude(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
  std::vector<Include> out;
  std::istringstream in(text);
  std::string line;
  for (int n = 1; std::getline(in, line); ++n) {
    std::smatch m;
    if (std::regex_search(line, m, kInclude)) out.push_back({file, n, m[2].str(), m[1] == "<"});
  }
  return out;
}

// Works on the text alone, without asking the disk: "game/rules/../model/A.h" becomes
// "game/model/A.h". Empty parts are dropped, and so is a leading slash.
std::string NormalPath(const std::string& path) {
  std::vector<std::string> parts;
  std::stringstream in(path);
  for (std::string part; std::getline(in, part, '/');) {
    if (part.empty() || part == ".") continue;
    if (part != "..") {
      parts.push_back(part);
    } else if (parts.empty()) {
      // Climbing above the root has no path to report; callers take the empty result as not found.
      return "";
    } else {
      parts.pop_back();
    }
  }
  std::string out;
  for (const auto& p : parts) out += (out.empty() ? "" : "/") + p;
  return out;
}

// A quoted name is tried beside the including file first, then from the root; a bracketed one only
// from the root. Empty means neither exists, as for a standard header.
std::string ResolveInclude(const Include& inc, const std::function<bool(const std::string&)>& exists) {
  const std::string& name = inc.target;
  if (!inc.bracketed) {
    auto slash = inc.file.rfind('/');
    std::string folder = slash == std::string::npos ? "" : inc.file.substr(0, slash + 1);
    if (std::string beside = NormalPath(folder + name); !beside.empty() && exists(beside)) return beside;
  }
  if (std::string fromRoot = NormalPath(name); !fromRoot.empty() && exists(fromRoot)) return fromRoot;
  return "";
}

std::string Violation(const Include& inc) {
  const std::string& from = inc.file;
  const std::string& to = inc.target;
  // The art review programs (tools/art) are built on the fly, outside the game, to look at pictures.
  if (isSdl(to) && !startsWith(from, "engine/sdl/") && !startsWith(from, "tools/art/")) return "SDL outside engine/sdl";
  if (startsWith(from, "engine/") && (startsWith(to, "game/") || startsWith(to, "app/")))
    return "the engine includes the game";
  int fromRank = gameRank(from);
  // Files of the program, tools and bench carry no rank, and the engine's own rules were checked
  // above, so nothing further applies to them.
  if (fromRank == 0) return "";
  if (startsWith(to, "app/")) return "the game includes the program";
  int toRank = gameRank(to);
  // Engine and library targets have rank 0 and never count as higher; a target in the same layer
  // passes here and is left to the cycle search.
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
  // A sorted set makes the order of the reported problems independent of how the folders are
  // listed on disk.
  std::set<std::string> files;
  for (const char* top : {"app", "engine", "game", "tools", "bench"}) {
    if (!fs::exists(root / top)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(root / top))
      if (entry.is_regular_file() && isSource(entry.path())) files.insert(fs::relative(entry.path(), root).generic_string());
  }
  // Headers the sources reach but that sit outside the checked folders still resolve.
  auto exists = [&](const std::string& p) { return files.count(p) > 0 || fs::is_regular_file(root / p); };

  std::vector<std::string> problems;
  std::vector<Include> resolved;
  for (const std::string& rel : files) {
    std::ifstream f(root / rel);
    std::stringstream text;
    text << f.rdbuf();
    for (Include inc : IncludesOf(rel, text.str())) {
      // The message shows the target as the source has it, while the rules judge the resolved
      // path. An unresolved target stays as written, so an SDL header not found in the tree is
      // still recognised.
      std::string written = inc.target;
      if (std::string path = ResolveInclude(inc, exists); !path.empty()) inc.target = path;
      if (std::string why = Violation(inc); !why.empty())
        problems.push_back(rel + ":" + std::to_string(inc.line) + ": " + written + " (" + why + ")");
      // Moving comes last because the message above still reads the include.
      resolved.push_back(std::move(inc));
    }
  }
  for (std::string& cycle : FolderCycles(resolved)) problems.push_back(std::move(cycle));
  return problems;
}

}  // namespace hl::layers
