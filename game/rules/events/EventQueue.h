#pragma once
// The event queue's bookkeeping over its lists and the save's mirror: queueing
// (de-duplicated), finishing the current entry, registering a started one, the
// new-year rebuild and emptying for a new game. The caller writes the save.
#include <memory>

#include "engine/core/Random.h"
#include "game/rules/tables/ConfigTables.h"
#include "game/model/EventQueueState.h"
#include "game/rules/MessageLog.h"
#include "game/model/SaveRecords.h"

namespace hl::rules {

using Entry = std::shared_ptr<TriggerEventData>;

// Fixed: the event is tied to an age, or the entry is marked so. Draw slots never
// are. Without tables only the mark counts.
bool IsFixedEvent(const TriggerEventData& e, const ConfigTables* cfg);
EventType TypeOf(int eventId, const ConfigTables& cfg);

// Queues an entry into its list (sorted by date) unless an equal one is there,
// and mirrors it into the save's list when one is given.
void AddEventTrigger(EventQueueState& q, PlayerSaveData* save, const ConfigTables* cfg, const Entry& e);
bool WhethertoIncludeEventID(const EventQueueState& q, int eventId);

// Removes the current entry from every list and clears it; RunEventID goes to 0.
// The caller then writes the save and runs the daily check.
void RemoveTriggerEvent(EventQueueState& q, PlayerSaveData& save, const ConfigTables& cfg, MessageLog& log);

// A started entry joins the random list, which the save then shares.
void ReflushTriggerEvent(EventQueueState& q, PlayerSaveData& save);

// The new year: the lists are emptied and refilled with the year's draw slots,
// plus the crowded-home notice when a home holds more than it has room for.
void ReflushRestartGameEvent(EventQueueState& q, PlayerSaveData& save, const ConfigTables& cfg, int year,
                             eng::Random& rng, bool testMode, MessageLog& log);

void ClearAllEventData(EventQueueState& q, PlayerSaveData* save);

}  // namespace hl::rules
