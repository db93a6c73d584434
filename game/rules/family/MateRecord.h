#pragma once
// The records of a joining member (a founder or a spouse), drawn the same way
// whether a screen shows the tree or not.
#include <array>
#include <memory>
#include <vector>

#include "game/model/SaveRecords.h"
#include "game/rules/GameState.h"

namespace hl::family_rules {

NullableList<std::shared_ptr<RoleLogData>> ToLog(const std::vector<SchoolLogEntry>& entries);
NullableList<int> ToList(const std::array<int, 4>& a);
int ProficiencyLevel(int proficiency);

// Marries the member to a newly drawn spouse of the other sex with id `mateId`.
// The draws come in a fixed order: changing it changes every seeded game.
void AddMainRoleEmptyFamily(GameState& s, FamilyData& member, int mateId, LanguageType language);

}  // namespace hl::family_rules
