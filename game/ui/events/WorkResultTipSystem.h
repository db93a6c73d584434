#pragma once
#include "game/ui/panels/BaseSystem.h"

namespace hl {

// The result dialog; its views are filled from a model (ShowResultDialog).
class WorkResultTipSystem : public PopupSystem<WorkResultTipSystem> {
 public:
  const char* className() const override { return "WorkResultTipSystem"; }
  // The card opens with the scale animation; the dimming behind it does not.
  void InitData(eng::Node* panel) override { BindPanel(panel, "roleback"); }
};

}  // namespace hl
