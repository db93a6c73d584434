#pragma once
// The settings panel's view: each switch shows its off mark while it is off; a
// tap switches it through the player's action.
#include "engine/scene/Component.h"
#include "game/ui/panels/BaseView.h"

namespace hl {

class ViewSetting : public eng::Cloneable<ViewSetting, BaseView> {
 public:
  const char* typeName() const override { return "ViewSetting"; }

  void onCreate() override;
  void InitPanel() override;

  void OnBtnOnOrOffAudio();
  void OnBtnOnOrOffMusic();
  void OnBtnYSZC();
  void OnBtnBuy();
  void OnBtnClose();
};

}  // namespace hl
