#pragma once
#include "game/ui/panels/BaseSystem.h"

namespace hl {

// The job interview's system: the common pop-up behaviour; its view is WorkInterViewTip.
class WorkInterViewTipSystem : public PopupSystem<WorkInterViewTipSystem> {
 public:
  const char* className() const override { return "WorkInterViewTipSystem"; }
  // The card opens with the scale animation; the dimming behind it does not.
  void InitData(eng::Node* panel) override { BindPanel(panel, "roleback"); }
};

}  // namespace hl
