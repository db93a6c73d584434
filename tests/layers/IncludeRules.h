#pragma once
// Which way includes may point: app -> shell -> ui -> scene -> rules -> model ->
// engine; engine knows nothing of the game; only engine/sdl includes SDL; and the
// subsystem folders of one game layer depend on each other one way only.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace hl::layers {

struct Include {
  std::string file;    // repository-relative path of the including file
  int line = 0;
  std::string target;  // what it includes: as written, or the file it resolves to
  bool bracketed = false;  // <name>: searched from the include directory only
};

// Every #include of one file's text, targets as written.
std::vector<Include> IncludesOf(const std::string& file, const std::string& text);

// "a/./b/../c" -> "a/c"; "" when the path climbs out of the repository.
std::string NormalPath(const std::string& path);

// The repository file an include names, searched as the compiler does: a quoted
// name beside the including file first, then from the repository root (the one
// include directory); a bracketed name from the root only. "" when no file of the
// tree matches (a system or library header).
std::string ResolveInclude(const Include& inc, const std::function<bool(const std::string&)>& exists);

// Why this include breaks the layering, or "" when it is allowed. The target is a
// repository path (or, for a header outside the tree, the name as written).
std::string Violation(const Include& inc);

// One line per cycle between subsystem folders of a game layer (the layer's own
// root counts as a folder), each with one include of every arrow in it.
std::vector<std::string> FolderCycles(const std::vector<Include>& resolved);

// Every violation and cycle in the checked folders (app, engine, game, tools, bench) under root.
std::vector<std::string> CheckTree(const std::filesystem::path& root);

}  // namespace hl::layers
