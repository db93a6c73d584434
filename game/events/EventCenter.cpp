#include "game/events/EventCenter.h"

#include <algorithm>

#include "game/save/SaveRecords.h"

namespace hl {

void EventCenter::AddEventTrigger(std::shared_ptr<TriggerEventData> data) {
  if (data) triggerEventDatas.push_back(std::move(data));
}

bool EventCenter::WhethertoIncludeEventID(int eventId) const {
  return std::any_of(triggerEventDatas.begin(), triggerEventDatas.end(),
                     [&](const auto& d) { return d && d->EventID == eventId; });
}

void EventCenter::ClearAllEventData() {
  triggerEventDatas.clear();
  triggerEvent.reset();
}

void EventCenter::ReflushRestartGameEvent() {}
void EventCenter::ChackEventTimeIsSure() {}
void EventCenter::StopEventTimeIsSure() {}

}  // namespace hl
