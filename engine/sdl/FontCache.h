#pragma once
// Open fonts per (pixel size, face, outline) and text measuring. Sizes are in
// pixels: SDL_ttf's point size at its default 72 dpi is one pixel per point.
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>

typedef struct _TTF_Font TTF_Font;

namespace eng::sdl {

class FontCache {
 public:
  // Throws std::runtime_error when the file cannot be opened as a font.
  explicit FontCache(std::filesystem::path file);
  ~FontCache();
  FontCache(const FontCache&) = delete;
  FontCache& operator=(const FontCache&) = delete;

  const std::filesystem::path& file() const { return file_; }
  // Never null: a face the file lacks falls back to face 0 (with one warning).
  TTF_Font* font(int pixelSize, int face, int outlinePx = 0);
  float textWidth(std::string_view utf8, int pixelSize, int face);
  float lineHeight(int pixelSize, int face);
  // Height of the surfaces TTF_Render* gives at that size.
  int renderHeight(int pixelSize, int face);

 private:
  std::filesystem::path file_;
  std::map<std::tuple<int, int, int>, TTF_Font*> fonts_;
  // Layout measures the same words every frame; the bound keeps memory flat.
  std::unordered_map<std::string, float> widths_;
  bool warnedFace_ = false;
};

}  // namespace eng::sdl
