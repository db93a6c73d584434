#pragma once
// Choosing a member's event from its trigger row.
#include <vector>

#include "engine/core/Random.h"
#include "game/rules/tables/ConfigTables.h"
#include "game/rules/events/FamilyRoster.h"
#include "game/rules/MessageLog.h"
#include "game/model/SaveRecords.h"

namespace hl::rules {

// What the event filters read besides the member itself.
struct TriggerContext {
  const ConfigTables& cfg;
  eng::Random& rng;
  PlayerSaveData& save;  // YearEventRole grows with each birth event handed out
  const FamilyRoster& roster;
  MessageLog& log;
  int livingCount = 0;  // counted once per draw: the filters ask for every candidate event
};

// Attempts before the search gives up. Rejected events count too, so a row
// whose every event the member is refused ends instead of searching forever.
inline constexpr int kMaxTriggerAttempts = 500;

// First index whose cumulative percentage reaches a draw in [1, 100]; 0 if none.
int GetRandomTriggerType(const std::vector<int>& chance, eng::Random& rng, MessageLog& log);
// A uniformly chosen event of the type whose Conditions is the occupation; null if none.
const GameEvent* GetGameEventConfig(const ConfigTables& cfg, int gameType, int professionID,
                                    eng::Random& rng);
// An event for the person from the row, or null after kMaxTriggerAttempts.
const GameEvent* GetEventTrigger(const GameTriggerChance& row, const Person& member, TriggerContext& ctx);

}  // namespace hl::rules
