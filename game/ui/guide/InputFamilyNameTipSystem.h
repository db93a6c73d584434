#pragma once
// The family name dialog: a new name, granted for a rewarded advertisement.
#include "game/ui/panels/BaseSystem.h"

namespace hl {

class InputFamilyNameTipSystem : public PopupSystem<InputFamilyNameTipSystem> {
 public:
  const char* className() const override { return "InputFamilyNameTipSystem"; }
  void InitData(eng::Node* panel) override { BindPanel(panel, "roleback"); }
};

}  // namespace hl
