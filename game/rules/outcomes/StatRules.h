#pragma once
// The five personal stats by number, their limits and how a row of changes
// lands on a person.
#include "game/model/TableRecords.h"
#include "game/model/SaveRecords.h"

namespace hl {

// 1 intelligence, 2 charm, 3 health, 4 happiness, 5 proficiency.
int& StatOf(RoleBaseData& person, int statType);
int StatMax(int statType);
// Adds `delta` and keeps the stat in [0, max].
void AddStat(RoleBaseData& person, int statType, int delta);
// Elements 1..5 of a stats list (element 0 is survival, read by the caller).
void ApplyStatsList(RoleBaseData& person, const IntList& list);

}  // namespace hl
