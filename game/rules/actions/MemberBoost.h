#pragma once
// A rewarded advertisement's boost of one stat of a living person (the member
// panel's "+" buttons): the stat rises by the amount, kept within its limit.
#include "game/rules/GameState.h"

namespace hl {

// `kind` is an AdsAddStats stat (intelligence, charm, health, happiness or
// proficiency); false, changing nothing, for another kind, a stranger or the dead.
bool BoostMemberStat(GameState& s, int roleId, int kind, int amount);

}  // namespace hl
