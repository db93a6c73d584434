#pragma once
#include "game/ui/panels/BaseSystem.h"

namespace hl {

// The event dialog's system: the common pop-up behaviour; its view is WorkJiLieTip.
class WorkJiLieTipSystem : public PopupSystem<WorkJiLieTipSystem> {
 public:
  const char* className() const override { return "WorkJiLieTipSystem"; }
  // The card opens with the scale animation; the dimming behind it does not.
  void InitData(eng::Node* panel) override { BindPanel(panel, "roleback"); }
};

}  // namespace hl
