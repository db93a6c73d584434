#pragma once
// What confirming an event's result dialog does to the family: a fixed event
// is remembered, a marriage candidate leaves again, newborns are queued for
// their names, and a family in debt gets its follow-up.
#include "game/model/EventIds.h"
#include "game/rules/outcomes/EventResult.h"
#include "game/rules/outcomes/OutcomeState.h"

namespace hl {

void ConfirmEventResult(const EventResult& r, OutcomeState& st);

}  // namespace hl
