#pragma once
// A family left in debt is sent the bankruptcy event (no loan) or the
// game-over event (a loan already taken), dated January 1 of this year.
#include "game/model/EventIds.h"
#include "game/rules/outcomes/OutcomeState.h"

namespace hl {

// Nothing when the balance is not below 0. Bankruptcy is queued once only,
// however many results leave the family in debt before it runs.
void QueueDebtFollowUp(OutcomeState& st);
// An entry for `eventId` on the oldest living person, dated January 1.
TriggerEventData FollowUpEntry(int eventId, int roleId, std::vector<int> roleList, int year);

}  // namespace hl
