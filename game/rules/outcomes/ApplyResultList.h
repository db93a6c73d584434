#pragma once
// The outcome of a rolled option: applies result list `resultIndex` (1..8) of
// `event` to the participants and the family, and says which dialog follows.
// Births append the babies' ids to `participants` (the event's shared list).
#include <vector>

#include "game/rules/outcomes/EventResult.h"
#include "game/rules/outcomes/OutcomeContext.h"

namespace hl {

EventResult ApplyResultList(const GameEvent& event, int resultIndex, std::vector<int>& participants,
                            const ChosenOption& option, OutcomeState& state);

}  // namespace hl
