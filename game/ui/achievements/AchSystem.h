#pragma once
#include "game/ui/panels/BaseSystem.h"

namespace hl {

// The achievements screen's system: the common pop-up behaviour; its view is ViewAch.
class AchSystem : public PopupSystem<AchSystem> {
 public:
  const char* className() const override { return "AchSystem"; }
  // The card opens with the scale animation; the dimming behind it does not.
  void InitData(eng::Node* panel) override { BindPanel(panel, "roleback"); }
};

}  // namespace hl
