/*
 * Fills the achievements list from the save, or from the table when the saved list is empty, then
 * opens the panel and lets ViewAch build the cards. The list must be ready before the panel opens,
 * because the view reads it from here.
 */
#include "game/ui/achievements/AchSystem.h"

#include "game/rules/achievements/Achievements.h"
#include "game/scene/services/LoadGameCfg.h"
#include "game/scene/services/PlayerPrefsMgr.h"
#include "game/ui/achievements/ViewAch.h"

namespace hl {

void AchSystem::InitData(eng::Node* panel) {
  if (!BindPanel(panel, "roleback")) return;
  acheveDatas.clear();
}

void AchSystem::InitAcheveData() { acheveDatas = rules::InitAcheveData(LoadGameCfg::Instance()); }

void AchSystem::Show() {
  PlayerPrefsMgr& prefs = PlayerPrefsMgr::Instance();
  if (prefs.roleSaveAcheve) {
    acheveDatas = prefs.roleSaveAcheve->acheveDatas;
    if (acheveDatas.empty()) {
      InitAcheveData();
      // Copying the vector copies shared pointers, so both lists hold the same records and a
      // change to one record shows in both.
      prefs.roleSaveAcheve->acheveDatas = acheveDatas;
      prefs.SaveAcheveJsonToFile();
    }
  }
  auto* view = uiPanel ? uiPanel->getComponent<ViewAch>() : nullptr;
  OpenPanel(true, [view] {
    if (view) view->CreaterScollViewChild();
  });
}

}  // namespace hl
