#pragma once
#include "game/ui/panels/BaseSystem.h"

namespace hl {

// The notices' system: the common pop-up behaviour; its view is WorkTuiXiuTip.
class WorkTuiXiuTipSystem : public PopupSystem<WorkTuiXiuTipSystem> {
 public:
  const char* className() const override { return "WorkTuiXiuTipSystem"; }
  // The card opens with the scale animation; the dimming behind it does not.
  void InitData(eng::Node* panel) override { BindPanel(panel, "roleback"); }
};

}  // namespace hl
