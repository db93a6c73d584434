#pragma once
// The homes' yearly effect: residents of a home with room gain happiness,
// residents of a crowded one lose it, and a working resident's pay and its
// business's income follow the new happiness. Every changed resident is
// reported to the observer.
#include <vector>

#include "game/rules/GameState.h"

namespace hl::buildings {

// The yearly pass over every home, in list order: the dead move out first,
// then the home's effect. False when the family owns no building (nothing to save).
bool ReflushFamilyStats(GameState& s);
// One home's effect on its residents (`roleID`): `costStats` happiness each,
// kept within 0..MaxHappy.
void ConsumptionOrGrowthFamilyHapply(GameState& s, int costStats, const std::vector<int>& roleID);

}  // namespace hl::buildings
