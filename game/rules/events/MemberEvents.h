#pragma once
// What a member's yearly and monthly routines queue for them: fixed entries
// dated the first day of the current year, so the daily check starts them at once.
#include "game/rules/GameState.h"

namespace hl::family_rules {

void QueueMemberEvent(GameState& s, int roleId, int eventId);

// A worker under 60 whose proficiency reached a new level is promoted: the
// level is recorded and the promotion notice queued. True when it was.
bool CheckPromotion(GameState& s, RoleBaseData& member);

}  // namespace hl::family_rules
