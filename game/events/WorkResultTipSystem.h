#pragma once
#include "game/core/BaseSystem.h"

namespace hl {

// Only the common dialog behaviour so far; its own screen comes with its feature.
class WorkResultTipSystem : public PopupSystem<WorkResultTipSystem> {
 public:
  const char* className() const override { return "WorkResultTipSystem"; }
};

}  // namespace hl
