#pragma once
#include "game/ui/panels/BaseSystem.h"

namespace hl {

// The love screen (full screen); its cards are a later feature. The year's
// offers are drawn here at each new year, through the love rules.
class LoveSystem : public FullScreenSystem<LoveSystem> {
 public:
  const char* className() const override { return "LoveSystem"; }
  // Redraws the year's love offers into the save.
  void ReflushLoveEvent();
  void RegistEvent() override {
    GameContext::current().calendar().Register(ClockPeriod::Year, clock_order::LoveOffers, "ReflushLoveEvent",
                                               [] { LoveSystem::Instance().ReflushLoveEvent(); });
  }
};

}  // namespace hl
