#include "game/rules/buildings/Residents.h"

#include <algorithm>

#include "game/rules/buildings/Buildings.h"

namespace hl::buildings {

void HoseAddHomeRoleID(GameState& s, int roleID, bool isAdd) {
  HoseList* list = FamilyHoses(s);
  if (!list) return;
  const ConfigTables& t = s.tables;
  if (!isAdd) {
    for (const auto& h : *list) {
      if (!h || !IsHome(t, *h)) continue;
      auto it = std::find(h->mRoleID.begin(), h->mRoleID.end(), roleID);
      if (it != h->mRoleID.end()) h->mRoleID.erase(it);
    }
    return;
  }
  if (roleID == 0) return;  // homes hold people, never a vacant 0
  // Everyone is housed again at each load: someone in a later home must not
  // be added to an earlier one that has room.
  for (const auto& h : *list)
    if (h && IsHome(t, *h) && ListsRole(*h, roleID)) return;
  std::shared_ptr<HoseData> firstFull;
  for (const auto& h : *list) {
    if (!h || !IsHome(t, *h)) continue;
    if (static_cast<int>(h->mRoleID.size()) < GetMaxRoleInUnit(t, h->mUnitID, h->mLeve)) {
      h->mRoleID.push_back(roleID);
      return;
    }
    if (!firstFull) firstFull = h;
  }
  if (firstFull) firstFull->mRoleID.push_back(roleID);
}

}  // namespace hl::buildings
