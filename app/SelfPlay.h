#pragma once
// `--years N`: games that play themselves headless, seed after seed, checked
// after every game year, with the balance report when asked.
#include <filesystem>

#include "app/Options.h"

namespace app {

// Returns the exit code: 1 when a run could not start or failed its checks
// (each failure prints the command that replays it), or the report failed.
int runSelfPlay(const AppOptions& options, const std::filesystem::path& assets,
                const std::filesystem::path& font);

}  // namespace app
