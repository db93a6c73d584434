#pragma once
// The event queue's rules over its data and the save's mirror of it.
#include <memory>

#include "game/model/EventQueueState.h"
#include "game/model/SaveRecords.h"
#include "game/rules/tables/ConfigTables.h"

namespace hl::queue_rules {

// An entry is fixed when its event is tied to an age or it is marked so.
bool IsFixedEvent(const TriggerEventData& data, const ConfigTables& tables);

// Queues an entry (fixed or dated, each list sorted by date), skipping one that
// is already queued, and mirrors it into the save's list (when there is a save).
void AddEventTrigger(EventQueueState& queue, PlayerSaveData* save, const std::shared_ptr<TriggerEventData>& data,
                     bool fixed);

bool WhethertoIncludeEventID(const EventQueueState& queue, int eventId);

}  // namespace hl::queue_rules
