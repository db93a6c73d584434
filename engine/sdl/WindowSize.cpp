#include "engine/sdl/WindowSize.h"

#include <algorithm>
#include <cmath>

namespace eng::sdl {

Vec2 comfortableWindowSize(Vec2 usable, Vec2 aspect, Vec2 fallback) {
  if (usable.x <= 0 || usable.y <= 0 || aspect.x <= 0 || aspect.y <= 0) return fallback;
  constexpr float kComfort = 0.92f;  // of the usable area: room for the title bar and a margin
  float h = usable.y * kComfort;
  float w = h * aspect.x / aspect.y;
  if (w > usable.x * kComfort) {
    w = usable.x * kComfort;
    h = w * aspect.y / aspect.x;
  }
  return {std::floor(w), std::floor(h)};
}

}  // namespace eng::sdl
