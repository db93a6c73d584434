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
  return rules::IsFixedEvent(data, &LoadGameCfg::Instance());
}

void EventCenter::AddEventTrigger(std::shared_ptr<TriggerEventData> data) {
  if (!data) return;
  PlayerPrefsMgr& prefs = PlayerPrefsMgr::Instance();
  rules::AddEventTrigger(*this, prefs.roleSaveData.get(), &LoadGameCfg::Instance(), data);
}

bool EventCenter::WhethertoIncludeEventID(int eventId) const {
  return rules::WhethertoIncludeEventID(*this, eventId);
}

void EventCenter::ClearAllEventData() {
  newgame::ClearQueue(GameContext::current().state());
  PlayerPrefsMgr& prefs = PlayerPrefsMgr::Instance();
  if (prefs.roleSaveData) prefs.SaveTreeJsonToFile();
}

void EventCenter::RegistEvent() {
  Calendar& c = GameContext::current().calendar();
  c.Register(ClockPeriod::Year, clock_order::QueueNewYear, "ReflushRestartGameEvent",
             [] { EventCenter::Instance().ReflushRestartGameEvent(); });
  c.Register(ClockPeriod::Day, clock_order::QueueDaily, "ChackEventTimeIsSure",
             [] { EventCenter::Instance().ChackEventTimeIsSure(); });
}

void EventCenter::ReflushRestartGameEvent() {}
void EventCenter::ChackEventTimeIsSure() {}
void EventCenter::StopEventTimeIsSure() {}

}  // namespace hl
