#pragma once
// The panel registry and the shared panel animations: opening scale, closing fade,
// colour restore, the other-dialog test and the animated celebration picture.
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Node.h"
#include "game/scene/GameContext.h"
#include "game/ui/panels/DialogRow.h"

namespace hl {

class AnimatedImage;

class PanelManager : public Singleton<PanelManager> {
 public:
  const char* typeName() const override { return "PanelManager"; }

  // One scene object per panel (null when its asset is missing).
  eng::Node* uiLoading = nullptr;
  eng::Node* uiMain = nullptr;
  eng::Node* uiLove = nullptr;
  eng::Node* uiHose = nullptr;
  eng::Node* uiHoseFamilyTip = nullptr;
  eng::Node* uiFamilyInfoTip = nullptr;
  eng::Node* uiUpStatsToAdsTip = nullptr;
  eng::Node* uiWorkJiLieTip = nullptr;
  eng::Node* uiStatisticsTip = nullptr;
  eng::Node* uiWorkTuiXiuTip = nullptr;
  eng::Node* uiWorkResultTip = nullptr;
  eng::Node* uiCreaterFamily = nullptr;
  eng::Node* uiWorkInterViewTip = nullptr;
  eng::Node* uiInputFamilyNameTip = nullptr;
  eng::Node* uiSetting = nullptr;
  eng::Node* uiViewSave = nullptr;
  eng::Node* uiFamilyAddChildTip = nullptr;
  eng::Node* uiLockUnitTip = nullptr;
  eng::Node* uiViewAcheve = nullptr;
  eng::Node* uiViewGuide = nullptr;
  eng::Node* gifImage = nullptr;

  // Closing fade state.
  std::vector<eng::Node*> _HideObj;
  int JiCount = 0;
  std::function<void()> uiAction;
  bool initDone = false;

  // The shell's table of every dialog; set before the panels are bound.
  void UseDialogs(const DialogList& dialogs) { dialogs_ = &dialogs; }
  const DialogList& dialogs() const { return dialogs_ ? *dialogs_ : noDialogs_; }

  void InitPanelMgr();
  void LoadGifData();

  void StartPanelAnimator(eng::Node* rect, eng::Vec3 startScale, eng::Vec3 endScale, float time, bool isPlay,
                          std::function<void()> action);
  void UIHideFadeIn(eng::Node* trans, std::function<void()> action);
  void RestartUIColor();
  bool ShowOtherUI();
  void PlayEffect(std::function<void()> action);

  // Pops list items in one after another (scale 0.4 -> 1.1 -> 1).
  void PopInListItem(eng::Node* item);

  // Finds each panel under the canvas by its name (uiMain, ...).
  void BindPanelObjects(eng::Node& canvas);

 private:
  void collectFadeTargets(eng::Node* node);
  std::weak_ptr<int> fadeGeneration_;
  const DialogList* dialogs_ = nullptr;
  DialogList noDialogs_;
};

}  // namespace hl
