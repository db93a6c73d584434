#pragma once
// Who lives in which home: a person lives in at most one.
#include "game/rules/GameState.h"

namespace hl::buildings {

// Adding: a person already housed anywhere stays where they are; otherwise the
// first home with room takes them, and when every home is full the first one
// does and becomes crowded. Removing: out of every home that lists them.
void HoseAddHomeRoleID(GameState& s, int roleID, bool isAdd);

}  // namespace hl::buildings
