#pragma once
#include "game/ui/panels/BaseSystem.h"

namespace hl {

// The love screen (full screen); its cards are a later feature. The year's
// offers are drawn at each new year by the clock's hooks, through the love rules.
class LoveSystem : public FullScreenSystem<LoveSystem> {
 public:
  const char* className() const override { return "LoveSystem"; }
  // Redraws the year's love offers into the save.
  void ReflushLoveEvent();
};

}  // namespace hl
