/*
 * Reads settings.json from the assets folder and then the data folder, and turns the font setting
 * into a path.
 */
#include "app/RunSettings.h"

#include <system_error>

namespace app {

namespace fs = std::filesystem;

eng::Settings readRunSettings(const fs::path& assets, const fs::path& data) {
  eng::Settings s;
  std::error_code ec;
  for (const fs::path& f : {assets / "settings.json", data / "settings.json"})
    if (fs::is_regular_file(f, ec)) s.loadFile(f);
  return s;
}

fs::path fontFromSettings(const eng::Settings& s, const fs::path& assets) {
  fs::path font = s.getString("fontPath");
  // A relative name counts from the assets folder, not the working directory.
  if (!font.empty() && font.is_relative()) font = assets / font;
  return font;
}

}  // namespace app
