#pragma once
// The program: picks the backends, boots the game and runs the frame loop at 30
// frames a second (real time in a window; fixed 1/30 s frames, as fast as
// possible, headless).
#include <filesystem>

#include "app/Options.h"

namespace app {

// Returns the exit code; messages for the player go to stderr.
int runApp(const AppOptions& options, const std::filesystem::path& executable);

}  // namespace app
