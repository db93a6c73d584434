#pragma once
// The event queue's entry point: the queue rules decide, this carries out what
// they return (the event's screens start through the scene links).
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

  // Registers the queue's clock hooks: the new year's draw slots and the daily check.
  void RegistEvent();
  // Queues an entry, skipping one that is already queued, and mirrors it into the save.
  void AddEventTrigger(std::shared_ptr<TriggerEventData> data);
  bool WhethertoIncludeEventID(int eventId) const;
  // Empties the queue for a new game.
  void ClearAllEventData();
  // An entry is fixed when its event is tied to an age or it is marked so.
  static bool IsFixedEvent(const TriggerEventData& data);

  // The yearly rebuild of the queue.
  void ReflushRestartGameEvent();
  // The daily check for a due entry; also run after every finished entry.
  void ChackEventTimeIsSure();
  // Resumes the event that was running when the game was saved.
  void StopEventTimeIsSure();
  // Finishes the current entry, writes the save and looks for the next.
  void RemoveTriggerEvent();

 private:
  // The daily check or the resume, carried out.
  void Dispatch(bool resume);
  void Carry(const rules::Dispatch& d);
  // Ends an entry that cannot be played and looks for the next.
  void Discard(const std::shared_ptr<TriggerEventData>& entry);
};

}  // namespace hl
