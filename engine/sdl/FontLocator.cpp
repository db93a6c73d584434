/*
 * Tries the candidates in order and gives the first that is a regular file. A path given by the
 * caller is final: if it fails, that is an error and the system's fonts are not tried.
 */
#include "engine/sdl/FontLocator.h"

#include <cstdio>
#include <stdexcept>
#include <system_error>

namespace eng::sdl {

namespace {

// Empty when the pipe cannot be opened. The format has no newline, so the output serves as a path
// unchanged.
std::string fcMatch() {
  // fc-match always answers with something (DejaVu when Noto is absent), so the
  // answer only counts when it is the CJK collection the face indices assume.
  FILE* pipe = popen("fc-match -f '%{file}' 'Noto Sans CJK SC' 2>/dev/null", "r");
  if (!pipe) return {};
  std::string out;
  char buf[512];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, pipe)) > 0) out.append(buf, n);
  pclose(pipe);
  return out;
}

bool isFile(const std::filesystem::path& p) {
  std::error_code ec;
  // The error_code overload makes a failed lookup false instead of an exception.
  return !p.empty() && std::filesystem::is_regular_file(p, ec);
}

}  // namespace

std::filesystem::path locateCjkFont(const std::filesystem::path& explicitPath) {
  if (!explicitPath.empty()) {
    if (isFile(explicitPath)) return explicitPath;
    throw std::runtime_error("Font not found: \"" + explicitPath.string() +
                             "\" (given by --font or the fontPath setting) is not a readable file");
  }
  std::filesystem::path fc = fcMatch();
  // rfind at position 0 tests how the name starts: NotoSansCJK-Regular.ttc passes, DejaVuSans.ttf
  // goes on to the Debian path.
  if (isFile(fc) && fc.filename().string().rfind("NotoSansCJK", 0) == 0 && fc.extension() == ".ttc")
    return fc;
  if (isFile(kDebianCjkFont)) return kDebianCjkFont;
  throw std::runtime_error(
      std::string("No CJK font found: looked for fc-match 'Noto Sans CJK SC' (a NotoSansCJK*.ttc") +
      (fc.empty() ? "" : ", got \"" + fc.string() + "\"") + ") and " + kDebianCjkFont +
      ". Install the Debian package fonts-noto-cjk, or set \"fontPath\" to a font file.");
}

}  // namespace eng::sdl
