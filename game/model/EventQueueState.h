#pragma once
// The event queue's lists and the entry being played, as the rules see them.
#include <memory>
#include <vector>

#include "game/save/SaveRecords.h"

namespace hl {
struct EventQueueState {
  std::vector<std::shared_ptr<TriggerEventData>> triggerEventDatas;
  std::vector<std::shared_ptr<TriggerEventData>> _GuDingEvent;
  std::shared_ptr<TriggerEventData> triggerEvent;
};
}  // namespace hl
