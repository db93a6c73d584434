#pragma once
// The family's buildings in the save: kinds, capacities and ownership. A
// record's kind is always read through its slot in the tables.
#include <memory>

#include "game/rules/GameState.h"

namespace hl::buildings {

using HoseList = NullableList<std::shared_ptr<HoseData>>;

// The current save's own list; null when there is no save.
HoseList* FamilyHoses(const GameState& s);

// The slot's kind (HoseUnitType as int); 0 when the slot is not in the table.
int KindOf(const ConfigTables& t, const HoseData& hose);
inline bool IsHome(const ConfigTables& t, const HoseData& hose) {
  return KindOf(t, hose) == static_cast<int>(HoseUnitType::Hose);
}
inline bool IsBusiness(const ConfigTables& t, const HoseData& hose) {
  return KindOf(t, hose) > static_cast<int>(HoseUnitType::Hose);
}

// Does the record list this person (as a resident or at a post)?
bool ListsRole(const HoseData& hose, int roleID);

// UtilOccp of the slot's kind at level `lv` (a home's room, a business's
// number of posts); 0 for a slot or level the tables do not have.
int GetMaxRoleInUnit(const ConfigTables& t, int unitID, int lv);

// More residents than the home has room for at its level.
bool IsCrowded(const ConfigTables& t, const HoseData& home);
// The first home (list order) that lists the person, or null.
std::shared_ptr<HoseData> HomeOf(const GameState& s, int roleID);

// The first record of this slot (the one acquired first), or null.
std::shared_ptr<HoseData> GetLockHose(const GameState& s, int unitID);
inline bool BLockUnit(const GameState& s, int unitID) { return GetLockHose(s, unitID) != nullptr; }

// Removes the first record of this slot; false when the family has none.
bool SellUnitData(GameState& s, int unitID);
// Puts `hose` in place of every record of its slot; how many were replaced.
int ReplaceHoseData(GameState& s, const std::shared_ptr<HoseData>& hose);

}  // namespace hl::buildings
