#pragma once
// Which way includes may point: app -> shell -> ui -> scene -> rules -> model ->
// engine; engine knows nothing of the game; only engine/sdl includes SDL.
#include <filesystem>
#include <string>
#include <vector>

namespace hl::layers {

struct Include {
  std::string file;    // repository-relative path of the including file
  int line = 0;
  std::string target;  // what it includes, as written between the quotes or brackets
};

// Every #include of one file's text.
std::vector<Include> IncludesOf(const std::string& file, const std::string& text);

// Why this include breaks the layering, or "" when it is allowed.
std::string Violation(const Include& inc);

// Every violation in the checked folders (app, engine, game, tools, bench) under root.
std::vector<std::string> CheckTree(const std::filesystem::path& root);

}  // namespace hl::layers
