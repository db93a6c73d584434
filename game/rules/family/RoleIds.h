#pragma once
// Person ids: one source for the window and the self-played years, so the
// same game hands out the same ids whoever plays it. An id is never issued
// twice in a run, also after its holder left the tree.
#include "game/rules/GameState.h"

namespace hl::family_rules {

int IssueRoleID(GameState& s);

}  // namespace hl::family_rules
