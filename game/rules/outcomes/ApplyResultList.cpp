/*
 * Runs the matching handlers of the outcome table in table order over one shared context, until
 * one of them sets done.
 */
#include "game/rules/outcomes/ApplyResultList.h"

#include "game/rules/outcomes/OutcomeTable.h"

namespace hl {

EventResult ApplyResultList(const GameEvent& event, int resultIndex, std::vector<int>& participants,
                            const ChosenOption& option, OutcomeState& state) {
  OutcomeContext c(event, resultIndex, state, option);
  c.result.RoleID = participants;
  for (const OutcomeHandler& h : OutcomeHandlers()) {
    if (!h.applies(c)) continue;
    h.apply(c);
    if (c.done) break;
  }
  // The handlers worked on a copy of the list; ids they added reach the caller only through this
  // assignment.
  participants = c.result.RoleID;
  return c.result;
}

}  // namespace hl
