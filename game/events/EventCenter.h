#pragma once
// The event queue. For now only the operations start-up and the clock call;
// the daily check, dispatch and queue rebuild come with the life-events work.
#include <memory>
#include <vector>

#include "game/core/Game.h"

namespace hl {

struct TriggerEventData;

class EventCenter : public Singleton<EventCenter> {
 public:
  const char* typeName() const override { return "EventCenter"; }

  // The entry being played, if any: the clock stays paused while it is set.
  std::shared_ptr<TriggerEventData> triggerEvent;
  std::vector<std::shared_ptr<TriggerEventData>> triggerEventDatas;

  void RegistEvent() {}
  // Seam: queues an entry (de-duplication and save mirroring come later).
  void AddEventTrigger(std::shared_ptr<TriggerEventData> data);
  bool WhethertoIncludeEventID(int eventId) const;
  void ClearAllEventData();
  // Seam: the yearly rebuild of the queue.
  void ReflushRestartGameEvent();
  // Seam: the daily check for a due entry.
  void ChackEventTimeIsSure();
  // Seam: resumes the event that was running when the game was saved.
  void StopEventTimeIsSure();
};

}  // namespace hl
