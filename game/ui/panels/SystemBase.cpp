/*
 * Gives dialogs one shared way to bind, open and close. BindPanel must succeed before OpenPanel
 * does anything; closing goes either through ClosePopup, which finishes in a callback after the
 * fade, or through CloseFullScreen, which finishes at once.
 */
#include "engine/core/Log.h"
#include "game/ui/panels/BaseSystem.h"
#include "game/model/GameConfigSetting.h"
#include "game/ui/panels/PanelClock.h"
#include "game/ui/panels/PanelManager.h"

namespace hl {

using GC = GameConfigSetting;

bool SystemBase::BindPanel(eng::Node* panel, const std::string& rectChild) {
  if (!panel) {
    eng::logError(std::string(className()) + " Init Panel is null!");
    return false;
  }
  uiPanel = panel;
  baseView = panel->getComponent<BaseView>();
  // The opening scale acts on the whole panel unless the named child exists.
  rectPanel = panel;
  if (!rectChild.empty()) {
    if (eng::Node* r = panel->find(rectChild)) rectPanel = r;
  }
  panel->setActive(false);
  return true;
}

bool SystemBase::OpenPanel(bool popup, std::function<void()> continuation, bool resume) {
  if (!uiPanel) return false;
  uiPanel->setActive(true);
  PanelClock& clock = GameContext::current().service<PanelClock>();
  // The hold comes first, so that the resume rule, when asked for, decides last whether the clock
  // really stays stopped.
  clock.HoldForPanel();
  if (resume) clock.ReflushPausedState();
  uiPanel->setAsLastSibling();
  if (baseView) baseView->InitPanel();
  if (popup) {
    PanelManager::Instance().StartPanelAnimator(rectPanel, GC::OpenStartMin, GC::OpenEndMin,
                                                GC::OpenUIAnimTime, GC::isOpenUIAnimation,
                                                std::move(continuation));
  } else if (continuation) {
    continuation();
  }
  return true;
}

void SystemBase::ClosePopup(std::function<void()> action, bool resume) {
  // isShow marks a close in progress, so a second tap during the fade is ignored. It is cleared
  // after the action, which means a ClosePopup called from inside the action is ignored too.
  if (isShow) return;
  isShow = true;
  auto completion = [this, action = std::move(action), resume] {
    if (baseView) baseView->Hide();
    if (uiPanel) uiPanel->setActive(false);
    // Colours return only after the panel is inactive; otherwise the faded pictures would flash
    // back at full strength.
    PanelManager::Instance().RestartUIColor();
    if (resume) GameContext::current().service<PanelClock>().ReflushPausedState();
    if (action) action();
    isShow = false;
  };
  PanelManager::Instance().UIHideFadeIn(uiPanel, completion);
}

void SystemBase::CloseFullScreen(bool resume) {
  if (baseView) baseView->Hide();
  if (uiPanel) uiPanel->setActive(false);
  if (resume) GameContext::current().service<PanelClock>().ReflushPausedState();
}

}  // namespace hl
