#pragma once
// A rewarded advertisement's gift through the member panel: one person's stat,
// or the family's hearts or money.
#include "game/rules/GameState.h"

namespace hl::economy {

// `kind` is an AdsAddStats value. Intelligence, charm, health, happiness and
// proficiency grow by `amount` within 0 … their maximum; hearts and money go to
// the family. A worker's pay and its business's income follow the new stats.
// False, logged, with nothing changed, when the person is not in the tree.
bool BoostPersonStat(GameState& s, int roleId, int kind, int amount);

}  // namespace hl::economy
