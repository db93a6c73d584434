#pragma once
// The settings a run starts from, shared by the desktop program and the browser's.
#include <filesystem>

#include "engine/core/Settings.h"

namespace app {

// The shipped file, then the data folder's copy overriding it.
eng::Settings readRunSettings(const std::filesystem::path& assets, const std::filesystem::path& data);

// The font named by the settings ("fontPath"; relative paths are under the assets).
std::filesystem::path fontFromSettings(const eng::Settings& settings, const std::filesystem::path& assets);

}  // namespace app
