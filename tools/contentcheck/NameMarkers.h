#pragma once
// How many participants' names an event's texts may carry ("xx", "po", "mz"):
// the most participants the event can have, by the rules that list them.
#include <algorithm>

#include "game/model/Enums.h"
#include "game/model/EventIds.h"
#include "game/model/TableRecords.h"

namespace hl::content {

inline int NameMarkersOf(const GameEvent& e) {
  if (e.EventType == int(EventType::EventHose)) return 0;
  if (e.Conditions != 2) return 1;
  if (e.ID == event_id::NameTheBaby) return 3;
  if (e.EventType == int(EventType::EventBirth) || e.ID == event_id::BabyBorn ||
      e.EventType == int(EventType::EventSingle))
    return 2;
  return std::max(1, e.ConditionsTow);
}

}  // namespace hl::content
