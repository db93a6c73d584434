/*
 * Joins the event-queue rules to the running game: it supplies the tables, the save record and the
 * log, while the queue is this object's own EventQueueState base. Finishing an entry keeps a fixed
 * order: the rules take it out, the save is written, then the clock hooks look for the next due
 * entry.
 */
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
  // The save record is passed as a plain pointer and may be null here, unlike in
  // RemoveTriggerEvent, which returns without one.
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

namespace {

void writeSave() {
  PlayerPrefsMgr& prefs = PlayerPrefsMgr::Instance();
  if (prefs.roleSaveData) prefs.SaveTreeJsonToFile();
}

}  // namespace

void EventCenter::ChackEventTimeIsSure() { GameContext::current().clockHooks().ChackEventTimeIsSure(); }
void EventCenter::StopEventTimeIsSure() { GameContext::current().clockHooks().StopEventTimeIsSure(); }

void EventCenter::RemoveTriggerEvent() {
  PlayerPrefsMgr& prefs = PlayerPrefsMgr::Instance();
  LoadGameCfg& cfg = LoadGameCfg::Instance();
  if (!prefs.roleSaveData) return;
  rules::RemoveTriggerEvent(*this, *prefs.roleSaveData, cfg, GameContext::current().state().log);
  // Written before the check, so whatever the check starts is not part of this write.
  writeSave();
  ChackEventTimeIsSure();
}

}  // namespace hl
