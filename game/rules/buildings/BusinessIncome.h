#pragma once
// What the family's businesses earn a month: from MinGold with every post
// vacant to about MaxGold with every post held at stat 100.
#include "game/rules/GameState.h"

namespace hl::buildings {

class PeopleIndex;

// Recomputes RiesGold of every business record of this slot (homes are left alone).
void ReflushUnitGold(GameState& s, int unitID);
// The same, finding the workers in a pass's index.
void ReflushUnitGold(GameState& s, int unitID, const PeopleIndex& people);
// The sum of RiesGold over the businesses; homes do not count.
int GetNoHoseUnitGold(const GameState& s);

}  // namespace hl::buildings
