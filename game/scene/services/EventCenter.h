#pragma once
// The event queue's entry point: the queue rules decide; the clock's hooks
// carry out the daily check and the resume.
#include <memory>
#include <vector>

#include "game/model/EventQueueState.h"
#include "game/scene/GameContext.h"

namespace hl {

// The queue's data (the random list of draw slots and dated entries and the
// fixed list, both sorted by date; the entry being played) is the EventQueueState
// this entry point operates on through the queue rules.
class EventCenter : public Singleton<EventCenter>, public EventQueueState {
 public:
  const char* typeName() const override { return "EventCenter"; }
  EventQueueState& queue() { return *this; }

  // Queues an entry, skipping one that is already queued, and mirrors it into the save.
  void AddEventTrigger(std::shared_ptr<TriggerEventData> data);
  bool WhethertoIncludeEventID(int eventId) const;
  // Empties the queue for a new game.
  void ClearAllEventData();
  // An entry is fixed when its event is tied to an age or it is marked so.
  static bool IsFixedEvent(const TriggerEventData& data);

  // The daily check for a due entry; also run after every finished entry.
  void ChackEventTimeIsSure();
  // Resumes the event that was running when the game was saved.
  void StopEventTimeIsSure();
  // Finishes the current entry, writes the save and looks for the next.
  void RemoveTriggerEvent();
};

}  // namespace hl
