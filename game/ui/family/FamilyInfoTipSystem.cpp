/*
 * Keeps track of whose details the member panel shows, from opening to the end of closing. Show
 * takes the person from the tapped node and stores node and id, which the view then reads through
 * ShownRoleID. Boost rewards leave as a player action for that id, and ReflushStats repaints an
 * open panel.
 */
#include "game/ui/family/FamilyInfoTipSystem.h"

#include "engine/core/Log.h"
#include "game/scene/MemberNode.h"
#include "game/ui/parts/DialogParts.h"
#include "game/ui/parts/StatBar.h"
#include "game/ui/family/FamilyInfoTip.h"
#include "game/ui/family/MemberInfoModel.h"

namespace hl {

FamilyInfoTip* FamilyInfoTipSystem::view() const {
  return uiPanel ? uiPanel->getComponent<FamilyInfoTip>() : nullptr;
}

void FamilyInfoTipSystem::Show(eng::Node* memberNode) {
  const MemberNode* member = memberNode ? memberNode->getComponent<MemberNode>() : nullptr;
  const RoleBaseData* person = member ? member->record() : nullptr;
  if (!person) {
    eng::logError("Show role info is null !");
    return;
  }
  if (!uiPanel) {
    eng::logError("FamilyInfoTip Init Panel is null!");
    return;
  }
  // Both are set before the panel opens, because the view asks for the id when it fills.
  family = memberNode;
  shownRoleId_ = person->RoleID;
  OpenPanel(true);
}

void FamilyInfoTipSystem::Hide() {
  if (!panelActive()) return;
  ClosePopup([this] {
    // Cleared in the closing callback, not before it, so the person stays known until then.
    family = nullptr;
    shownRoleId_ = 0;
  });
}

void FamilyInfoTipSystem::ReflushStatsInfo(int showID, int addStats) {
  if (!family) {
    eng::logError("family is null !");
    return;
  }
  // Changes no record and no widget here; the id travels with the action.
  GameContext::current().Apply(PlayerAction::Of(ActionKind::BoostStat, showID, addStats, shownRoleId_));
}

void FamilyInfoTipSystem::ReflushStats() {
  if (panelActive())
    if (FamilyInfoTip* v = view()) v->ReflushStats();
}

eng::Color FamilyInfoTipSystem::GetStatsColor(int num) { return StatsColor(num); }

std::string FamilyInfoTipSystem::GetPetText(int rolePet) { return PetText(rolePet, ui::Lang); }

std::string FamilyInfoTipSystem::GetOccupationText(int roleOccupation) {
  return OccupationText(GameContext::current().state().tables, roleOccupation, ui::Lang);
}

std::string FamilyInfoTipSystem::GetLogTypeText(int logType) { return LogTypeText(logType, ui::Lang); }

}  // namespace hl
