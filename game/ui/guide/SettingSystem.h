#pragma once
// The settings dialog: the sound and music switches.
#include "game/ui/panels/BaseSystem.h"

namespace hl {

class SettingSystem : public BaseSystem<SettingSystem> {
 public:
  const char* className() const override { return "SettingSystem"; }
  // The card opens with the scale animation; the dimming behind it does not.
  void InitData(eng::Node* panel) override { BindPanel(panel, "roleback"); }
  // Nothing without the card to animate.
  void Show() override {
    if (uiPanel && uiPanel->find("roleback")) OpenPanel(true);
  }
  void Hide() override { ClosePopup(); }
};

}  // namespace hl
