/*
 * Opens and closes the loading screen and holds the progress value that ViewLoad raises step by
 * step; when it reaches 1, the view calls LoadSuccess, which shows the main screen and hides this
 * one.
 */
#include "game/ui/main/LoadSystem.h"

#include "game/scene/services/AudioManager.h"
#include "game/ui/main/MainSystem.h"
#include "game/ui/main/ViewLoad.h"

namespace hl {

void LoadSystem::InitData(eng::Node* panel) {
  if (!BindPanel(panel, "roleback")) return;
  paneProgress = 0;
}

void LoadSystem::Show() {
  // Zeroed before InitPanel runs, because the view fills its bar from this value.
  paneProgress = 0;
  if (!uiPanel) return;
  uiPanel->setActive(true);
  if (baseView) baseView->InitPanel();
  AudioManager::Instance().PlayBackgroundMusic();
}

void LoadSystem::Hide() {
  if (!uiPanel) return;
  if (baseView) baseView->Hide();
  uiPanel->setActive(false);
}

void LoadSystem::LoadSuccess() {
  MainSystem::Instance().Show();
  Hide();
}

void LoadSystem::ReflushLogin() {
  if (!uiPanel) return;
  if (auto* v = uiPanel->getComponent<ViewLoad>()) v->RestartLogin();
}

void LoadSystem::ShowPlaytimeNotice(const std::string& text) {
  if (!uiPanel) return;
  if (auto* v = uiPanel->getComponent<ViewLoad>()) v->ShowNotice(text);
}

}  // namespace hl
