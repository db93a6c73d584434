#include "game/scene/services/EventCenter.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/scene/services/LoadGameCfg.h"
#include "game/model/Enums.h"
#include "game/scene/services/PlayerPrefsMgr.h"
#include "game/model/SaveRecords.h"
#include "game/rules/newgame/NewGame.h"
#include "game/rules/queue/QueueRules.h"

namespace hl {

bool EventCenter::IsFixedEvent(const TriggerEventData& data) {
  auto* cfg = LoadGameCfg::Instance();
  return cfg ? queue_rules::IsFixedEvent(data, *cfg) : data.EventID != 0 && data.BGUDing;
}

void EventCenter::AddEventTrigger(std::shared_ptr<TriggerEventData> data) {
  if (!data) return;
  auto* prefs = PlayerPrefsMgr::Instance();
  queue_rules::AddEventTrigger(*this, prefs ? prefs->roleSaveData.get() : nullptr, data, IsFixedEvent(*data));
}

bool EventCenter::WhethertoIncludeEventID(int eventId) const {
  return queue_rules::WhethertoIncludeEventID(*this, eventId);
}

void EventCenter::ClearAllEventData() {
  newgame::ClearQueue(GameContext::current().state());
  auto* prefs = PlayerPrefsMgr::Instance();
  if (prefs && prefs->roleSaveData) prefs->SaveTreeJsonToFile();
}

void EventCenter::RegistEvent() {
  Calendar& c = GameContext::current().calendar();
  c.Register(ClockPeriod::Year, clock_order::QueueNewYear, "ReflushRestartGameEvent", [] {
    if (auto* ec = EventCenter::Instance()) ec->ReflushRestartGameEvent();
  });
  c.Register(ClockPeriod::Day, clock_order::QueueDaily, "ChackEventTimeIsSure", [] {
    if (auto* ec = EventCenter::Instance()) ec->ChackEventTimeIsSure();
  });
}

void EventCenter::ReflushRestartGameEvent() {}
void EventCenter::ChackEventTimeIsSure() {}
void EventCenter::StopEventTimeIsSure() {}

}  // namespace hl
