#include "engine/sdl/ImageFill.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace eng::sdl {

namespace {

Uint8 to8(float v) { return static_cast<Uint8>(std::clamp(std::lround(v * 255.0f), 0L, 255L)); }

// x where the edge a-b crosses height y. Endpoints are put in one order first,
// so the two triangles sharing an edge compute the very same crossing.
float crossing(Vec2 a, Vec2 b, float y) {
  if (b.y < a.y || (b.y == a.y && b.x < a.x)) std::swap(a, b);
  if (b.y == a.y) return a.x;
  return a.x + (b.x - a.x) * ((y - a.y) / (b.y - a.y));
}

}  // namespace

SolidFill::SolidFill(SDL_Surface* image, Color color) : image_(image) {
  const Uint8 r = to8(color.r), g = to8(color.g), b = to8(color.b), a = to8(color.a);
  pixel_ = SDL_MapRGBA(image->format, r, g, b, 255);
  opaque_ = a == 255;
  if (opaque_) return;
  uint8_t bytes[4];
  std::memcpy(bytes, &pixel_, 4);
  const int alphaByte = static_cast<int>(image->format->Ashift / 8);
  uint32_t share[4];
  for (int k = 0; k < 4; ++k) share[k] = (k == alphaByte ? 255u : bytes[k]) * a;
  inverseAlpha_ = static_cast<uint16_t>(255 - a);
  pattern_.resize(static_cast<size_t>(image->w) * 4);
  for (size_t i = 0; i < pattern_.size(); ++i) pattern_[i] = static_cast<uint16_t>(share[i & 3]);
}

void SolidFill::row(int y, int x0, int x1) {
  if (x1 <= x0) return;
  uint8_t* p = static_cast<uint8_t*>(image_->pixels) + y * image_->pitch + x0 * 4;
  if (opaque_) {
    auto* q = reinterpret_cast<uint32_t*>(p);
    std::fill(q, q + (x1 - x0), pixel_);
    return;
  }
  const size_t n = static_cast<size_t>(x1 - x0) * 4;
  const uint16_t* share = pattern_.data();
  const uint16_t ia = inverseAlpha_;
  // One flat run of bytes, so the compiler can vectorise it; 16-bit arithmetic
  // is exact here (at most 255 * 255 + 255) and packs more lanes.
  for (size_t i = 0; i < n; ++i) {
    uint16_t v = static_cast<uint16_t>(share[i] + p[i] * ia + 128);
    p[i] = static_cast<uint8_t>((v + (v >> 8)) >> 8);
  }
}

void fillTriangles(SDL_Surface* image, const SDL_Rect& bounds, const std::vector<Vec2>& points, Color color) {
  if (color.a <= 0 || bounds.w <= 0 || bounds.h <= 0) return;
  SolidFill fill(image, color);
  for (size_t t = 0; t + 2 < points.size(); t += 3) {
    Vec2 v[3] = {points[t], points[t + 1], points[t + 2]};
    std::sort(v, v + 3, [](Vec2 a, Vec2 b) { return a.y < b.y; });
    // Rows whose centre lies in [top, bottom): a row on a shared bottom edge
    // belongs to the triangle below.
    int y0 = std::max(bounds.y, static_cast<int>(std::ceil(v[0].y - 0.5f)));
    int y1 = std::min(bounds.y + bounds.h, static_cast<int>(std::ceil(v[2].y - 0.5f)));
    for (int y = y0; y < y1; ++y) {
      const float cy = static_cast<float>(y) + 0.5f;
      float xa = crossing(v[0], v[2], cy);
      float xb = cy < v[1].y ? crossing(v[0], v[1], cy) : crossing(v[1], v[2], cy);
      if (xb < xa) std::swap(xa, xb);
      // Columns whose centre lies in [left, right).
      int x0 = std::max(bounds.x, static_cast<int>(std::ceil(xa - 0.5f)));
      int x1 = std::min(bounds.x + bounds.w, static_cast<int>(std::ceil(xb - 0.5f)));
      fill.row(y, x0, x1);
    }
  }
}

}  // namespace eng::sdl
