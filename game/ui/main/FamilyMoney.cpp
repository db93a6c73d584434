// The family's income and the money rules of the main system.
#include <cstdlib>

#include "engine/core/Log.h"
#include "game/model/Enums.h"
#include "game/model/GameConfigSetting.h"
#include "game/model/Saturate.h"
#include "game/model/SaveRecords.h"
#include "game/rules/buildings/FamilyMonthIncome.h"
#include "game/rules/FamilyIncome.h"
#include "game/rules/economy/MonthlySettlement.h"
#include "game/scene/tree/FamilyMgr.h"
#include "game/scene/services/PlayerPrefsMgr.h"
#include "game/ui/main/MainSystem.h"

namespace hl {

namespace {

constexpr const char* kNoMembers = "Current Being Alive role number is 0 !";

// The save whose family the income is read from; none before a family exists.
const PlayerSaveData* familySave() {
  // Both the save and its family tree must exist. The pointer is borrowed from the preferences
  // manager, which keeps ownership.
  PlayerPrefsMgr& prefs = PlayerPrefsMgr::Instance();
  if (!prefs.roleSaveData || !prefs.roleSaveData->roleTreeNode) return nullptr;
  return prefs.roleSaveData.get();
}

}  // namespace

// More than a getter: working out the month's income can change the save, and then it is written
// to file at once. Without a family it logs and returns 0 before any of that.
int MainSystem::GetCurrentAllIncome() {
  if (!familySave()) {
    eng::logError(kNoMembers);
    return 0;
  }
  buildings::MonthIncome m = buildings::GetCurrentAllIncome(GameContext::current().state());
  if (m.saveChanged)
    PlayerPrefsMgr::Instance().SaveTreeJsonToFile();
  return m.income;
}

int MainSystem::GetCurrentFirmAllIncome() const {
  const PlayerSaveData* save = familySave();
  // No family is logged as an error, yet the caller still gets a plain 0.
  if (!save) eng::logError(kNoMembers);
  return save ? economy::EveryonesIncome(*save) : 0;
}

int MainSystem::GetCurrentBeingAliveNumber() const {
  const PlayerSaveData* save = familySave();
  if (!save) eng::logError(kNoMembers);
  return save ? economy::LivingCount(*save) : 0;
}

bool MainSystem::IsLiquidation() {
  // Income comes first because computing it may alter the save; the gold is read after that.
  int income = GetCurrentAllIncome();
  PlayerPrefsMgr& prefs = PlayerPrefsMgr::Instance();
  return hl::IsLiquidation(income, prefs.ResertRoleFamilyGold());
}

void MainSystem::ReflushStatsInfo(int stats, int addnum) {
  // The change itself is left to the action, which carries stats and then addnum.
  GameContext::current().Apply(PlayerAction::Of(ActionKind::AdReward, stats, addnum));
}

}  // namespace hl
