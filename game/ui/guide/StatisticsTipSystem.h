#pragma once
#include "game/ui/panels/BaseSystem.h"

namespace hl {

// Only the common dialog behaviour so far; its own screen comes with its feature.
class StatisticsTipSystem : public PopupSystem<StatisticsTipSystem> {
 public:
  const char* className() const override { return "StatisticsTipSystem"; }
};

}  // namespace hl
