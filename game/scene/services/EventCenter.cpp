#include "game/scene/services/EventCenter.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/scene/services/LoadGameCfg.h"
#include "game/model/Enums.h"
#include "game/scene/services/GameMgr.h"
#include "game/scene/services/PlayerPrefsMgr.h"
#include "game/rules/events/DailyCheck.h"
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

namespace {

void writeSave() {
  PlayerPrefsMgr& prefs = PlayerPrefsMgr::Instance();
  if (prefs.roleSaveData) prefs.SaveTreeJsonToFile();
}

}  // namespace

void EventCenter::ReflushRestartGameEvent() {
  PlayerPrefsMgr& prefs = PlayerPrefsMgr::Instance();
  LoadGameCfg& cfg = LoadGameCfg::Instance();
  if (!prefs.roleSaveData) return;
  GameContext& g = GameContext::current();
  GameMgr& gm = GameMgr::Instance();
  rules::ReflushRestartGameEvent(*this, *prefs.roleSaveData, cfg, g.links().Today() / 10000, g.engine().random(),
                                 gm.isTestEvent, GameContext::current().state().log);
  writeSave();
}

void EventCenter::Dispatch(bool resume) {
  PlayerPrefsMgr& prefs = PlayerPrefsMgr::Instance();
  LoadGameCfg& cfg = LoadGameCfg::Instance();
  if (!prefs.roleSaveData) return;
  SceneLinks& links = GameContext::current().links();
  GameMgr& gm = GameMgr::Instance();
  rules::FamilyRoster roster = rules::FamilyRoster::FromTree(prefs.roleSaveData->roleTreeNode);
  rules::QueueView view{*this, *prefs.roleSaveData, cfg, roster, GameContext::current().state().log};
  rules::Dispatch d = resume ? rules::StopEventTimeIsSure(view)
                             : rules::ChackEventTimeIsSure(view, links.Today(), links.DialogOpen(),
                                                           gm.isTestEvent);
  Carry(d);
}

void EventCenter::ChackEventTimeIsSure() { Dispatch(false); }
void EventCenter::StopEventTimeIsSure() { Dispatch(true); }

void EventCenter::RemoveTriggerEvent() {
  PlayerPrefsMgr& prefs = PlayerPrefsMgr::Instance();
  LoadGameCfg& cfg = LoadGameCfg::Instance();
  if (!prefs.roleSaveData) return;
  rules::RemoveTriggerEvent(*this, *prefs.roleSaveData, cfg, GameContext::current().state().log);
  writeSave();
  ChackEventTimeIsSure();
}

void EventCenter::Discard(const std::shared_ptr<TriggerEventData>& entry) {
  PlayerPrefsMgr& prefs = PlayerPrefsMgr::Instance();
  LoadGameCfg& cfg = LoadGameCfg::Instance();
  if (triggerEvent) rules::RemoveTriggerEvent(*this, *prefs.roleSaveData, cfg, GameContext::current().state().log);
  // The object itself leaves every list, whatever the rule matched by value:
  // the next check must not take it again.
  auto drop = [&entry](std::vector<std::shared_ptr<TriggerEventData>>& list) { std::erase(list, entry); };
  drop(triggerEventDatas);
  drop(_GuDingEvent);
  drop(prefs.roleSaveData->triggerEventDatas);
  triggerEvent = nullptr;
  prefs.roleSaveData->RunEventID = 0;
  writeSave();
  ChackEventTimeIsSure();
}

void EventCenter::Carry(const rules::Dispatch& d) {
  using K = rules::Dispatch::Kind;
  SceneLinks& links = GameContext::current().links();
  switch (d.kind) {
    case K::Nothing:
    case K::Hold:
      break;
    case K::Drop:
      // Its member has no node, so it can never start: a saved game must not
      // come back with its clock stopped for good.
      eng::logWarning("事件丢弃: " + std::to_string(d.entry ? d.entry->EventID : 0));
      Discard(d.entry);
      return;
    default:
      if (!links.StartEvent(d)) {
        Discard(d.entry);
        return;
      }
      break;
  }
  links.EventStop(triggerEvent != nullptr);
  writeSave();
}

}  // namespace hl
