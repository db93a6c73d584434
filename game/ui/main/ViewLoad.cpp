/*
 * Runs the loading screen as a chain of timed callbacks. InitPanel either shows the privacy panel
 * and waits for a button, or goes on to StartLoading, which asks for a login. WaitForLogin polls
 * until the login is reported, then FillStep raises LoadSystem's paneProgress to 1 and calls
 * LoadSuccess. TurnRing runs beside this chain until loadOver is set. The timers belong to this
 * view's node, so they stop with it.
 */
#include "game/ui/main/ViewLoad.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/FindComponent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/panels/Anim.h"
#include "game/scene/services/AudioManager.h"
#include "game/scene/GameContext.h"
#include "game/scene/services/GameMgr.h"
#include "game/ui/main/LoadSystem.h"
#include "game/scene/services/AdsSDK.h"

namespace hl {

namespace {
void onClick(const eng::Node& root, const char* path, std::function<void()> fn) {
  if (auto* b = eng::findComponent<eng::Button>(root, path)) b->onClick.push_back(std::move(fn));
}
}  // namespace

void ViewLoad::onCreate() {
  const eng::Node& root = *node();
  uiLogin = root.find("roleback/btnLogin");
  if (!uiImage) uiImage = eng::findComponent<eng::Image>(root, "roleback/Image");
  uiQuan = root.find("roleback/quan");
  uiPanelYsxy = root.find("ysxy");
  onClick(root, "ysxy/roleback/btnAgree", [this] { OnBtnAgree(); });
  onClick(root, "ysxy/roleback/btnNoAgree", [this] { OnBtnNoAgree(); });
  onClick(root, "roleback/btnLogin", [this] { OnBtnClickLogin(); });
}

void ViewLoad::SetFill(float f) {
  if (uiImage) uiImage->fillAmount = f;
}

void ViewLoad::InitPanel() {
  eng::logInfo("Init Loading");
  SetFill(LoadSystem::Instance().paneProgress);
  loadOver = false;
  if (uiLogin) uiLogin->setActive(false);
  // OnBtnAgree stores the 1 read here, so later starts skip the privacy panel.
  if (engine()->prefs().getInt("ysxy") == 1 || GameContext::current().options().assumePrivacyAccepted) {
    if (uiPanelYsxy) uiPanelYsxy->setActive(false);
    // As in OnBtnAgree, InitSDK comes before StartLoading, which makes the first Login call.
    GameMgr::Instance().InitSDK();
    StartLoading();
  } else if (uiPanelYsxy) {
    uiPanelYsxy->setActive(true);
  }
  anim::afterFrames(node(), 1, [this] { TurnRing(); });
}

void ViewLoad::OnBtnAgree() {
  AudioManager::Instance().PlayEffectAudio();
  engine()->prefs().setInt("ysxy", 1);
  if (uiPanelYsxy) uiPanelYsxy->setActive(false);
  GameMgr::Instance().InitSDK();
  StartLoading();
}

void ViewLoad::OnBtnNoAgree() {
  AudioManager::Instance().PlayEffectAudio();
  engine()->requestQuit(0);
}

void ViewLoad::RestartLogin() {
  // While WaitForLogin is still polling, a login made through this button is picked up without
  // starting the chain again.
  if (uiLogin) uiLogin->setActive(true);
}

void ViewLoad::ShowNotice(const std::string& text) {
  eng::Node* notice = node()->find("roleback/txtPlaytime");
  if (!notice) return;
  notice->setActive(!text.empty());
  if (auto* t = notice->getComponent<eng::Text>()) t->text = text;
}

void ViewLoad::OnBtnClickLogin() {
  AudioManager::Instance().PlayEffectAudio();
  if (uiLogin) uiLogin->setActive(false);
  AdsSDK::Instance().Login();
}

void ViewLoad::StartLoading() {
  AdsSDK::Instance().Login();
  WaitForLogin();
}

void ViewLoad::WaitForLogin() {
  // Each check schedules the next one instead of looping, so frames keep running; there is no
  // limit on the number of tries.
  anim::afterSeconds(node(), 0.2f, [this] {
    if (AdsSDK::Instance().IsLogin())
      FillStep();
    else
      WaitForLogin();
  });
}

void ViewLoad::FillStep() {
  LoadSystem& ls = LoadSystem::Instance();
  if (ls.paneProgress >= 1) {
    loadOver = true;
    SetFill(1);
    ls.LoadSuccess();
    return;
  }
  anim::afterSeconds(node(), 0.1f, [this] {
    LoadSystem& s = LoadSystem::Instance();
    GameMgr& gm = GameMgr::Instance();
    // From 0, sixteen steps of 0.05 bring the bar to 0.8 in about 1.6 seconds. It stays there
    // until isLoadOver is true, then two steps of 0.1 fill it.
    if (s.paneProgress < 0.8f) s.paneProgress += 0.05f;
    else if (gm.isLoadOver)
      s.paneProgress += 0.1f;
    // Float steps of 0.05 land a hair under 0.8; snap so the count of steps is exact.
    s.paneProgress = std::round(s.paneProgress * 100.0f) / 100.0f;
    SetFill(s.paneProgress);
    FillStep();
  });
}

// The ring speeds up from its first step to half a turn per step and then keeps
// that speed; its angle is wrapped to one turn so it stays small and exact
// however long the privacy panel waits.
void ViewLoad::TurnRing() {
  if (loadOver || !uiQuan) return;
  float target = uiQuan->rotation + rotationAngle;
  anim::rotateTo(uiQuan, target, 0.5f, [this] {
    uiQuan->rotation = std::fmod(uiQuan->rotation, 360.0f);
    // Both values are negative, so max picks the slower turn and acts as the speed limit: the
    // steps run -5, -10, -20, -40, -80, -160, then -180 instead of -320.
    rotationAngle = std::max(rotationAngle * 2, kFastestRingStep);
    TurnRing();
  });
}

}  // namespace hl
