#pragma once
#include "game/ui/panels/BaseSystem.h"

namespace hl {

// The love screen (full screen). The yearly redraw of the offers comes with the
// love feature; until then it is a named seam.
class LoveSystem : public FullScreenSystem<LoveSystem> {
 public:
  const char* className() const override { return "LoveSystem"; }
  // Seam: redraws the year's love offers.
  void ReflushLoveEvent() {}
  void RegistEvent() override {
    GameContext::current().calendar().Register(ClockPeriod::Year, clock_order::LoveOffers, "ReflushLoveEvent",
                                               [] { LoveSystem::Instance().ReflushLoveEvent(); });
  }
};

}  // namespace hl
