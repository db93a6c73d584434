#pragma once
#include "game/ui/panels/BaseSystem.h"

namespace hl {

// Only the common dialog behaviour so far; its own screen comes with its feature.
class UnitAddChildTipSystem : public PopupSystem<UnitAddChildTipSystem> {
 public:
  const char* className() const override { return "UnitAddChildTipSystem"; }
};

}  // namespace hl
