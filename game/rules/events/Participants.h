#pragma once
// Who takes part in an event started on a person: the person first (for a
// couple's events the woman first), then the others the event calls for.
#include <vector>

#include "engine/core/Random.h"
#include "game/rules/tables/ConfigTables.h"
#include "game/model/EventQueueState.h"
#include "game/rules/events/FamilyRoster.h"

namespace hl::rules {

// A marriage on an unmarried member needs its spouse created first; the list
// then holds the spouse record's id as it stands (the caller creates it first).
std::vector<int> GetEventRoleList(const GameEvent& ev, const Person& member, const FamilyRoster& roster,
                                  eng::Random& rng);

// An event started on a person completes the current queue entry (one dated
// `today` is made when none is current), registers it with the queue and
// returns its participants: those it was queued with, else computed (and kept
// on the entry for a group event). The in-debt event always recomputes them.
std::vector<int> ExecuteRoleEvent(EventQueueState& q, PlayerSaveData& save, const GameEvent& ev,
                                  const Person& p, const FamilyRoster& roster, int today, eng::Random& rng);

}  // namespace hl::rules
