/*
 * Joins the buildings screen to the building rules: most operations pass the current GameState to
 * a function in buildings and then save or redraw as needed. listHose is a view into the current
 * save, not a copy, and TakeSaveList binds it anew when the save object has been replaced. Some
 * operations write the file at once, while others change only memory, so check which kind a caller
 * relies on.
 */
#include "game/ui/buildings/HoseSystem.h"

#include <string>

#include "engine/core/Log.h"
#include "game/rules/buildings/Buildings.h"
#include "game/rules/buildings/BusinessIncome.h"
#include "game/rules/buildings/FamilyCounters.h"
#include "game/rules/buildings/HomeEffects.h"
#include "game/rules/buildings/Posts.h"
#include "game/rules/buildings/Residents.h"
#include "game/scene/services/PlayerPrefsMgr.h"
#include "game/ui/buildings/HoseFamilyTipSystem.h"

namespace hl {

GameState& HoseSystem::State() { return GameContext::current().state(); }

void HoseSystem::TakeSaveList() {
  auto& save = State().save;
  if (!save) return;
  // When neither pointer orders before the other by owner, both share one control block, so
  // listHose already belongs to this save. A new save object has another owner and leads to a new
  // binding.
  bool sameSave = listHose && !listHose.owner_before(save) && !save.owner_before(listHose);
  // The aliasing constructor points at hoseDatas but shares ownership of the whole save, so the
  // list cannot outlive its memory.
  if (!sameSave) listHose = std::shared_ptr<HoseList>(save, &save->hoseDatas);
}

void HoseSystem::SaveHoseList() {
  // listHose is the save's own list, so the save already holds every change;
  // only the file needs writing.
  PlayerPrefsMgr::Instance().SaveTreeJsonToFile();
}

// ---------------------------------------------------------------- panel

void HoseSystem::InitData(eng::Node* panel) { BindPanel(panel); }

void HoseSystem::Show() {
  TakeSaveList();
  // Opening initialises the panel's view (the map) once it is in front.
  OpenPanel(false);
}

void HoseSystem::Hide() { CloseFullScreen(); }

void HoseSystem::ShowChild(int unitID) {
  if (unitID < 0) {
    eng::logError("打开建筑失败");
    return;
  }
  // A null result means the family does not have the building, so the dialog is opened only with a
  // real record.
  auto hose = GetLockHose(unitID);
  if (!hose) {
    eng::logError("建筑未解锁 ID:" + std::to_string(unitID));
    return;
  }
  HoseFamilyTipSystem::Instance().Show(hose);
}

eng::Node* HoseSystem::GetChildObj() {
  // Null while the screen is closed or has no first tile, so callers must be ready for no target.
  if (!panelActive()) return nullptr;
  eng::Node* tile = ViewHoseFirstTile();
  return tile ? tile->find("Btn") : nullptr;
}

// ---------------------------------------------------------------- ownership

bool HoseSystem::BLockUnit(int unitID) { return GetLockHose(unitID) != nullptr; }

// Despite the name, a non-null result means the building is unlocked; BLockUnit returns true on
// the same condition.
std::shared_ptr<HoseData> HoseSystem::GetLockHose(int unitID) {
  TakeSaveList();
  return buildings::GetLockHose(State(), unitID);
}

const GameHose* HoseSystem::GetHoseConfig(int unitID) const { return State().tables.GetHoseConfig(unitID); }

int HoseSystem::GetMaxRoleInUnit(int unitID, int lv) const {
  return buildings::GetMaxRoleInUnit(State().tables, unitID, lv);
}

// ---------------------------------------------------------------- homes

void HoseSystem::HoseAddHomeRoleID(int roleID, bool isAdd) {
  // Moves a person in or out in memory only; no file write follows here, unlike in SellUnitData.
  TakeSaveList();
  buildings::HoseAddHomeRoleID(State(), roleID, isAdd);
}

// ---------------------------------------------------------------- posts

void HoseSystem::UnitAddRole(int unitID, int roleID, int index) {
  // Works on the state directly, without binding listHose or writing the file; UnitRemoveRole does
  // the same.
  buildings::UnitAddRole(State(), unitID, roleID, index);
}

void HoseSystem::UnitRemoveRole(int roleID) { buildings::UnitRemoveRole(State(), roleID); }

int HoseSystem::GetRoleIndexWork(int UnitID, int roleID) {
  return buildings::GetRoleIndexWork(State(), UnitID, roleID);
}

int HoseSystem::GetUnitID(int roleID) { return buildings::GetUnitID(State(), roleID); }

bool HoseSystem::BOtherUnitWork(int roleID) { return buildings::BOtherUnitWork(State(), roleID); }

std::shared_ptr<HoseData> HoseSystem::GetRoleWorkUnit(int roleID) {
  TakeSaveList();
  return buildings::GetRoleWorkUnit(State(), roleID);
}

// ---------------------------------------------------------------- economy

void HoseSystem::ReflushUnitGold(int unitID) { buildings::ReflushUnitGold(State(), unitID); }

int HoseSystem::GetNoHoseUnitGold() {
  TakeSaveList();
  return buildings::GetNoHoseUnitGold(State());
}

void HoseSystem::ReflushFamilyStats() {
  TakeSaveList();
  // One write for the whole pass, not one per home: the file ends the same.
  if (buildings::ReflushFamilyStats(State())) SaveHoseList();
}

void HoseSystem::ConsumptionOrGrowthFamilyHapply(int costStats, const std::vector<int>& roleID) {
  // An empty list ends here, before both the rule and the file write; any other list leads to a
  // write.
  if (roleID.empty()) return;
  buildings::ConsumptionOrGrowthFamilyHapply(State(), costStats, roleID);
  SaveHoseList();
}

void HoseSystem::SellUnitData(int unitID) {
  TakeSaveList();
  // The file is written only when the rule returns true.
  if (buildings::SellUnitData(State(), unitID)) SaveHoseList();
}

void HoseSystem::ReflushHoseData(const std::shared_ptr<HoseData>& hoseData) {
  if (!hoseData) {
    if (baseView) baseView->InitPanel();
    return;
  }
  if (!State().save) return;
  // The rule returns how many entries it replaced. The file is written even for 0, but the redraw
  // below runs once per entry: two entries redraw twice, none leaves the map as it is.
  int replaced = buildings::ReplaceHoseData(State(), hoseData);
  SaveHoseList();
  for (int i = 0; i < replaced; ++i)
    if (baseView) baseView->InitPanel();
}

void HoseSystem::ReflushHoseView(int stats, int addnum) {
  // The counter changes even while the screen is closed; only the redraw depends on an open panel.
  buildings::AddFamilyCounter(State(), stats, addnum);
  if (panelActive()) ViewHoseReflush();
}

}  // namespace hl
