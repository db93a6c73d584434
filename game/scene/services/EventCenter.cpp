#include "game/scene/services/EventCenter.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/scene/services/LoadGameCfg.h"
#include "game/model/Enums.h"
#include "game/scene/services/PlayerPrefsMgr.h"
#include "game/model/SaveRecords.h"
#include "game/rules/newgame/NewGame.h"
#include "game/rules/events/EventQueue.h"

namespace hl {

bool EventCenter::IsFixedEvent(const TriggerEventData& data) {
  return rules::IsFixedEvent(data, LoadGameCfg::Instance());
}

void EventCenter::AddEventTrigger(std::shared_ptr<TriggerEventData> data) {
  if (!data) return;
  auto* prefs = PlayerPrefsMgr::Instance();
  rules::AddEventTrigger(*this, prefs ? prefs->roleSaveData.get() : nullptr, LoadGameCfg::Instance(), data);
}

bool EventCenter::WhethertoIncludeEventID(int eventId) const {
  return rules::WhethertoIncludeEventID(*this, eventId);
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
