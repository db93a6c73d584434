/*
 * Shows a message in a popup whose panel is instantiated under the canvas on first use, and writes
 * the text to the error log when there is no panel.
 */
#include "game/ui/save/SaveNoticeSystem.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/scene/services/AudioManager.h"

namespace hl {

void SaveNoticeSystem::InitData(eng::Node* panel) {
  if (!BindPanel(panel, "roleback")) return;
  if (eng::Node* n = panel->find("roleback/btnConfirm"))
    if (auto* b = n->getComponent<eng::Button>())
      b->onClick.push_back([this] {
        AudioManager::Instance().PlayEffectAudio();
        Hide();
      });
}

bool SaveNoticeSystem::ShowMessage(const std::string& text) {
  message_ = text;
  if (!uiPanel) {
    eng::Engine& e = GameContext::current().engine();
    InitData(e.scenes().instantiate("panels/uiSaveNotice", &e.canvas()));
  }
  // Tested again because loading or binding the panel just above can fail; once uiPanel is set,
  // later notices skip the load.
  if (!uiPanel) {
    // Without its panel the notice still reaches the log.
    eng::logError(text);
    return false;
  }
  if (eng::Node* n = uiPanel->find("roleback/txtMessage"))
    if (auto* t = n->getComponent<eng::Text>()) t->text = text;
  return OpenPanel(true);
}

}  // namespace hl
