#pragma once
// Every command-line option of the program, declared in one place.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

// A demo family beyond this stops being a quick look at the tree: it takes
// minutes and gigabytes to grow.
constexpr int kMaxDemoFamily = 1000;

struct AppOptions {
  bool headless = false;
  int frames = 0;  // 0: until quit (window) / end of script (headless); headless
                   // without a script runs one frame
  std::filesystem::path screenshot;
  std::optional<uint64_t> seed;   // unset: 1 headless (reproducible), the clock in a window
  std::filesystem::path dataDir;  // empty: the player's data folder
  std::string lang;               // "cn", "fcn", "en" or "" (system language)
  std::filesystem::path script;
  std::filesystem::path dumpScene;
  std::filesystem::path assets;  // empty: the default assets folder
  std::filesystem::path font;    // empty: the "fontPath" setting, then the system's
  int demoFamily = 0;            // developer option: grow a family to this many people
  int years = 0;                 // > 0: play this many game years by itself, headless, and stop
  int seeds = 1;                 // self-played runs, from the seed on
  std::filesystem::path report;  // the balance report's folder (CSV and pictures); empty: none
  std::string autoplay;          // "first", "random", "greedy" or "" (a player answers the dialogs)
  std::string log;               // "info" or "" (the run's default)
  std::filesystem::path record;  // write every player action of the session here
  std::filesystem::path replay;  // play a recorded session back, headless

  // Frames a headless run plays when nothing else says when to stop.
  int effectiveFrames() const {
    return frames > 0 ? frames : (headless && script.empty() && replay.empty() ? 1 : 0);
  }
  uint64_t effectiveSeed(uint64_t clock) const { return seed ? *seed : (headless ? 1 : clock); }
};

struct ParsedOptions {
  AppOptions options;
  // Set when the program should stop at once: 0 after --help, 2 on a usage error.
  std::optional<int> exitCode;
  std::string message;  // help text or the error, for stdout / stderr
};

// argv[0] is the program name.
ParsedOptions parseOptions(const std::vector<std::string>& args);
ParsedOptions parseOptions(int argc, const char* const* argv);

// The assets folder to use: the option, else the source tree's, else the one
// next to the executable.
std::filesystem::path resolveAssets(const AppOptions& options, const std::filesystem::path& executable);

}  // namespace app
