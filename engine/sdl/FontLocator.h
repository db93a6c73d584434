#pragma once
// Finds the CJK font file: an explicit path (setting "fontPath"), else
// fontconfig, else the Debian path.
#include <filesystem>
#include <string>

namespace eng::sdl {

inline constexpr const char* kDebianCjkFont = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";

// Throws std::runtime_error naming everything that was looked for.
std::filesystem::path locateCjkFont(const std::filesystem::path& explicitPath = {});

}  // namespace eng::sdl
