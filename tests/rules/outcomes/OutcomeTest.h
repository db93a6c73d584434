/*
 * Gives the outcome suites a fixture with these tables loaded and one call that looks up an event
 * and applies one of its result lists.
 */
#pragma once
#include "game/rules/outcomes/ApplyResultList.h"
#include "tests/rules/RulesFixture.h"
#include "tests/rules/outcomes/OutcomeTables.h"

namespace hl::test {

class OutcomeTest : public RulesFixture {
 protected:
  std::map<std::string, std::string> Tables() const override { return OutcomeTables(); }

  EventResult Apply(int eventId, int ri, std::vector<int> ids, ChosenOption option = {}) {
    // The inner lookup turns the ID into the event type that the outer one needs.
    const GameEvent* e = cfg.GetEventTypeToConfig(static_cast<EventType>(cfg.GetEventTypeToConfig(eventId)), eventId);
    if (!e) throw std::runtime_error("no event " + std::to_string(eventId));
    participants = std::move(ids);
    return ApplyResultList(*e, ri, participants, option, state);
  }

  // Births append the newborns' IDs here, so tests read it after Apply.
  std::vector<int> participants;
};

}  // namespace hl::test
