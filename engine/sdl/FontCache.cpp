/*
 * Opens one font file at each size, face and outline asked for and holds the handles until the
 * cache is destroyed. The measuring calls get their handle from font() with no outline, and
 * textWidth() also remembers its results. Callers borrow the handles and must not close them.
 */
#include "engine/sdl/FontCache.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"

namespace eng::sdl {

namespace {
constexpr size_t kMaxWidths = 16384;
}

FontCache::FontCache(std::filesystem::path file) : file_(std::move(file)) {
  // Opening face 0 at size 24 here makes a bad path fail at construction instead of at the first
  // draw; the handle stays as an ordinary entry.
  TTF_Font* probe = TTF_OpenFontIndex(file_.string().c_str(), 24, 0);
  if (!probe) throw std::runtime_error("Cannot open font \"" + file_.string() + "\": " + TTF_GetError());
  fonts_[{24, 0, 0}] = probe;
}

FontCache::~FontCache() {
  for (auto& [key, f] : fonts_) TTF_CloseFont(f);
}

TTF_Font* FontCache::font(int pixelSize, int face, int outlinePx) {
  pixelSize = std::clamp(pixelSize, 1, 1000);
  outlinePx = std::max(outlinePx, 0);
  // Built after clamping, so sizes 0 and 1 share one entry.
  auto key = std::make_tuple(pixelSize, face, outlinePx);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  TTF_Font* f = TTF_OpenFontIndex(file_.string().c_str(), pixelSize, face);
  if (!f) {
    if (!warnedFace_) {
      logWarning("Font \"" + file_.string() + "\" has no face " + std::to_string(face) + ": using face 0");
      warnedFace_ = true;
    }
    f = TTF_OpenFontIndex(file_.string().c_str(), pixelSize, 0);
    if (!f) throw std::runtime_error("Cannot open font \"" + file_.string() + "\": " + TTF_GetError());
  }
  if (outlinePx > 0) TTF_SetFontOutline(f, outlinePx);
  // A face 0 fallback is stored under the face asked for, so the failed open is not repeated.
  fonts_[key] = f;
  return f;
}

float FontCache::textWidth(std::string_view utf8, int pixelSize, int face) {
  if (utf8.empty()) return 0;
  std::string key;
  key.reserve(utf8.size() + 12);
  key.append(std::to_string(pixelSize))
      .append(1, ':')
      .append(std::to_string(face))
      .append(1, ':')
      .append(utf8);
  if (auto it = widths_.find(key); it != widths_.end()) return it->second;
  int w = 0, h = 0;
  // TTF_SizeUTF8 needs a terminated string, which a string_view does not promise.
  std::string text(utf8);
  if (TTF_SizeUTF8(font(pixelSize, face), text.c_str(), &w, &h) != 0) w = 0;
  // A full cache is emptied whole; widths still in use are measured again.
  if (widths_.size() >= kMaxWidths) widths_.clear();
  widths_.emplace(std::move(key), static_cast<float>(w));
  return static_cast<float>(w);
}

float FontCache::lineHeight(int pixelSize, int face) {
  return static_cast<float>(TTF_FontLineSkip(font(pixelSize, face)));
}

int FontCache::renderHeight(int pixelSize, int face) { return TTF_FontHeight(font(pixelSize, face)); }

}  // namespace eng::sdl
