#pragma once
// The window's first size: as large as the display's usable area comfortably
// allows (a margin left for the desktop's own bars), at the canvas's proportions.
#include "engine/core/Math.h"

namespace eng::sdl {

// usable: the display's usable area in pixels; aspect: the canvas's size.
// An empty area gives `fallback`.
Vec2 comfortableWindowSize(Vec2 usable, Vec2 aspect, Vec2 fallback);

}  // namespace eng::sdl
