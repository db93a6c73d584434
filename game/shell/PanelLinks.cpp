#include "game/shell/PanelLinks.h"

#include "game/ui/family/FamilyInfoTipSystem.h"
#include "game/ui/panels/PanelManager.h"
#include "game/ui/save/CreaterFamilySystem.h"
#include "game/ui/save/SaveNoticeSystem.h"

namespace hl {

bool PanelLinks::DialogOpen() { return PanelManager::Instance().ShowOtherUI(); }

void PanelLinks::ShowMemberInfo(eng::Node* memberNode) { FamilyInfoTipSystem::Instance().Show(memberNode); }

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
