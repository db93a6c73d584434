#pragma once
// The event queue's data: the dated entries, the fixed-age entries, and the
// entry being played. EventCenter is the entry point that operates on it.
#include <memory>
#include <vector>

#include "game/model/SaveRecords.h"

namespace hl {

struct EventQueueState {
  std::vector<std::shared_ptr<TriggerEventData>> triggerEventDatas;
  std::vector<std::shared_ptr<TriggerEventData>> _GuDingEvent;
  std::shared_ptr<TriggerEventData> triggerEvent;
  // Jumps started one after the other with no other event between (not saved).
  int jumpChain = 0;
};

}  // namespace hl
