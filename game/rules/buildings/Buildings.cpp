/*
 * Answers questions about the family's building records by joining two sources: the save's list,
 * which tells what is owned and who is in it, and the tables, which tell what a slot is and how
 * many it holds. Searches walk the list from the front and step over null entries, and a missing
 * save is treated like a family without buildings.
 */
#include "game/rules/buildings/Buildings.h"

#include <algorithm>

namespace hl::buildings {

// The state is const but the list is not, so callers can change the save's records through this
// pointer.
HoseList* FamilyHoses(const GameState& s) { return s.save ? &s.save->hoseDatas : nullptr; }

int KindOf(const ConfigTables& t, const HoseData& hose) {
  const GameHose* slot = t.GetHoseConfig(hose.mUnitID);
  return slot ? slot->UnitID : 0;
}

bool ListsRole(const HoseData& hose, int roleID) {
  return std::find(hose.mRoleID.begin(), hose.mRoleID.end(), roleID) != hose.mRoleID.end();
}

int GetMaxRoleInUnit(const ConfigTables& t, int unitID, int lv) {
  const GameHose* slot = t.GetHoseConfig(unitID);
  if (!slot) return 0;
  const GameHoseConfig* c = t.GetHomeConfigData(slot->UnitID, lv);
  return c ? c->UtilOccp : 0;
}

bool IsCrowded(const ConfigTables& t, const HoseData& home) {
  // With room for 4, four residents are not crowded and five are. A level without a row has room
  // 0, so a single resident crowds it.
  return static_cast<int>(home.mRoleID.size()) > GetMaxRoleInUnit(t, home.mUnitID, home.mLeve);
}

std::shared_ptr<HoseData> HomeOf(const GameState& s, int roleID) {
  if (HoseList* list = FamilyHoses(s))
    for (const auto& h : *list)
      if (h && IsHome(s.tables, *h) && ListsRole(*h, roleID)) return h;
  return nullptr;
}

std::shared_ptr<HoseData> GetLockHose(const GameState& s, int unitID) {
  if (HoseList* list = FamilyHoses(s))
    for (const auto& h : *list)
      if (h && h->mUnitID == unitID) return h;
  return nullptr;
}

bool SellUnitData(GameState& s, int unitID) {
  HoseList* list = FamilyHoses(s);
  if (!list) return false;
  auto it =
      std::find_if(list->begin(), list->end(), [&](const auto& h) { return h && h->mUnitID == unitID; });
  if (it == list->end()) return false;
  // Only the list's entry goes; a caller that still holds the shared_ptr keeps the record alive.
  list->erase(it);
  return true;
}

int ReplaceHoseData(GameState& s, const std::shared_ptr<HoseData>& hose) {
  HoseList* list = FamilyHoses(s);
  if (!list || !hose) return 0;
  int replaced = 0;
  for (auto& h : *list) {
    if (h && h->mUnitID == hose->mUnitID) {
      // Every replaced entry now points to the same record, so a later change to it shows in all
      // of them.
      h = hose;
      ++replaced;
    }
  }
  return replaced;
}

}  // namespace hl::buildings
