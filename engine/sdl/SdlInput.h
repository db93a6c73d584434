#pragma once
// Drains SDL's event queue into eng::Input. Positions become output pixels (the
// drawable can be larger than the window on high-density screens).
#include "engine/input/Input.h"

namespace eng::sdl {

class SdlGraphics;

struct PumpResult {
  bool quit = false;     // the window was closed
  bool resized = false;  // the letterbox needs recomputing
};

PumpResult pumpSdlEvents(Input& input, const SdlGraphics& graphics);

}  // namespace eng::sdl
