#pragma once
// Solid colour written straight into a 32-bit software image, blended when
// translucent: SDL's software renderer is several times slower at blended
// rectangles and at triangles (the tree's thick lines).
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

struct SDL_Surface;
struct SDL_Rect;

namespace eng::sdl {

class SolidFill {
 public:
  SolidFill(SDL_Surface* image, Color color);
  // Pixels x0 <= x < x1 of row y (inside the image; the caller clips).
  void row(int y, int x0, int x1);

 private:
  SDL_Surface* image_;
  uint32_t pixel_ = 0;
  bool opaque_ = true;
  uint16_t inverseAlpha_ = 0;
  std::vector<uint16_t> pattern_;  // the colour's share per byte, repeated along a row
};

// Triangles (three points each, output pixels) in one colour, clipped to
// `bounds`. A pixel is covered when its centre lies inside, and a centre on an
// edge two triangles share goes to one of them only, so a translucent line is
// blended once everywhere.
void fillTriangles(SDL_Surface* image, const SDL_Rect& bounds, const std::vector<Vec2>& points, Color color);

}  // namespace eng::sdl
