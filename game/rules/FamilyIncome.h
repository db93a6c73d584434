#pragma once
// The family's monthly income, read from the save's records.
#include "game/rules/GameState.h"

namespace hl::economy {

// What the living members and spouses who count as the family's earners
// (RoleCreater 1) bring in a month: their pay and their rewards.
int EarnersIncome(const PlayerSaveData& save);
// The same over every living person, earners or not.
int EveryonesIncome(const PlayerSaveData& save);
int LivingCount(const PlayerSaveData& save);

}  // namespace hl::economy
