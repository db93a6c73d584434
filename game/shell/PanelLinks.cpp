#include "game/shell/PanelLinks.h"

#include "engine/core/Log.h"
#include "game/scene/MemberNode.h"
#include "game/ui/family/FamilyInfoTipSystem.h"
#include "game/ui/panels/PanelManager.h"
#include "game/ui/save/CreaterFamilySystem.h"
#include "game/ui/save/SaveNoticeSystem.h"

namespace hl {

bool PanelLinks::DialogOpen() { return PanelManager::Instance().ShowOtherUI(); }

// Seam: the member info screen is still to be built, and its panel has no way
// to close yet, so opening it would hold the clock for good. Until that screen
// comes the tap ends here, said in the log with the member it asked for.
void PanelLinks::ShowMemberInfo(eng::Node* memberNode) {
  const MemberNode* member = memberNode ? memberNode->getComponent<MemberNode>() : nullptr;
  const RoleBaseData* person = member ? member->record() : nullptr;
  eng::logInfo("member info panel not built yet: asked for member " + std::to_string(person ? person->RoleID : 0));
}

bool PanelLinks::MemberInfoOpen() { return FamilyInfoTipSystem::Instance().panelActive(); }

void PanelLinks::RecordsReady() { PanelManager::Instance().InitPanelMgr(); }

bool PanelLinks::FirstScreenShown() {
  PanelManager& pm = PanelManager::Instance();
  bool loading = pm.uiLoading && pm.uiLoading->activeSelf();
  bool shown = (pm.uiMain && pm.uiMain->activeSelf()) || (pm.uiCreaterFamily && pm.uiCreaterFamily->activeSelf());
  return !loading && shown;
}

void PanelLinks::AskNewFamily() {
  CreaterFamilySystem& panel = CreaterFamilySystem::Instance();
  if (panel.uiPanel) panel.Show();
}

bool PanelLinks::PanelsReady() { return PanelManager::Instance().initDone; }

void PanelLinks::Notice(const std::string& text) { SaveNoticeSystem::Instance().ShowMessage(text); }

}  // namespace hl
