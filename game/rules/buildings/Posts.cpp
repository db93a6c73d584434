/*
 * Edits and searches the id lists of the family's buildings, which are the single record of who
 * works where. A business list is indexed by post, so a worker is replaced or zeroed in place, and
 * the look-ups scan the same lists. GetUnitID rests on GetRoleWorkUnit, which takes the first
 * match in list order.
 */
#include "game/rules/buildings/Posts.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "game/rules/buildings/Buildings.h"

namespace hl::buildings {

void UnitAddRole(GameState& s, int unitID, int roleID, int index) {
  HoseList* list = FamilyHoses(s);
  if (!list) return;
  for (const auto& h : *list) {
    // A record that already lists the person is skipped, so a repeated call adds no second entry.
    if (!h || h->mUnitID != unitID || ListsRole(*h, roleID)) continue;
    if (index == -1) {
      h->mRoleID.push_back(roleID);
    } else if (index >= 0 && index < static_cast<int>(h->mRoleID.size())) {
      h->mRoleID[index] = roleID;
    } else {
      eng::logError("建筑岗位不存在 ID:" + std::to_string(unitID) + " ,岗位:" + std::to_string(index));
    }
  }
}

void UnitRemoveRole(GameState& s, int roleID) {
  HoseList* list = FamilyHoses(s);
  if (!list || roleID == 0) return;  // 0 marks a vacant post, not a person
  for (const auto& h : *list) {
    if (!h || !IsBusiness(s.tables, *h)) continue;
    // Zeroed, not erased: erasing would shift the later workers to other posts and so to other pay
    // rows.
    for (int& id : h->mRoleID)
      if (id == roleID) id = 0;
  }
}

int GetRoleIndexWork(const GameState& s, int unitID, int roleID) {
  HoseList* list = FamilyHoses(s);
  if (!list || roleID == 0) return -1;
  for (const auto& h : *list) {
    if (!h || h->mUnitID != unitID || !IsBusiness(s.tables, *h)) continue;
    auto it = std::find(h->mRoleID.begin(), h->mRoleID.end(), roleID);
    if (it != h->mRoleID.end()) return static_cast<int>(it - h->mRoleID.begin());
  }
  return -1;
}

std::shared_ptr<HoseData> GetRoleWorkUnit(const GameState& s, int roleID) {
  HoseList* list = FamilyHoses(s);
  if (!list || roleID == 0) return nullptr;
  for (const auto& h : *list)
    if (h && IsBusiness(s.tables, *h) && ListsRole(*h, roleID)) return h;
  return nullptr;
}

int GetUnitID(const GameState& s, int roleID) {
  auto h = GetRoleWorkUnit(s, roleID);
  return h ? h->mUnitID : -1;
}

}  // namespace hl::buildings
