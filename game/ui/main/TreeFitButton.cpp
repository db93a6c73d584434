/*
 * Switches the camera between the whole-tree view and the view before it. The button keeps no
 * state of its own: the camera's IsFitted decides both what a tap does and which icon shows.
 */
#include "game/ui/main/TreeFitButton.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "game/scene/tree/ZoomCamera.h"
#include "game/scene/services/AudioManager.h"

namespace hl {

void TreeFitButton::onCreate() {
  fitIcon_ = node()->find("icon");
  backIcon_ = node()->find("backIcon");
  if (auto* b = node()->getComponent<eng::Button>()) b->onClick.push_back([this] { OnBtnClickFit(); });
  ShowIcon();
}

// A zoom by the slider, the wheel or a pinch also leaves the whole-tree view.
void TreeFitButton::update(float) { ShowIcon(); }

void TreeFitButton::OnBtnClickFit() {
  AudioManager::Instance().PlayEffectAudio();
  ZoomCamera& cam = ZoomCamera::Instance();
  if (cam.IsFitted())
    cam.ReturnFromFit();
  else
    cam.FitWholeTree();
  ShowIcon();
}

void TreeFitButton::ShowIcon() {
  const bool fitted = ZoomCamera::Instance().IsFitted();
  // Runs each frame, so setActive is called just on a change: once fitted, the active fit icon is
  // switched off and later frames skip it.
  if (fitIcon_ && fitIcon_->activeSelf() == fitted) fitIcon_->setActive(!fitted);
  if (backIcon_ && backIcon_->activeSelf() != fitted) backIcon_->setActive(fitted);
}

}  // namespace hl
