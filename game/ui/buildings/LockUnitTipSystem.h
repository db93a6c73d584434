#pragma once
#include "game/ui/panels/BaseSystem.h"

namespace hl {

// Only the common dialog behaviour so far; its own screen comes with its feature.
class LockUnitTipSystem : public PopupSystem<LockUnitTipSystem> {
 public:
  const char* className() const override { return "LockUnitTipSystem"; }
};

}  // namespace hl
