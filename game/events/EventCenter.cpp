/*
 * Connects the event queue to the rule functions that work on it: each call passes this object
 * along with whatever save and configuration exist at that moment. Clearing the queue also writes
 * the save to disk, whereas adding an entry leaves that to others.
 */
#include "game/events/EventCenter.h"

#include "game/config/LoadGameCfg.h"
#include "game/rules/events/EventQueue.h"
#include "game/save/PlayerPrefsMgr.h"
#include "game/save/SaveRecords.h"

namespace hl {

namespace {
// Borrowed pointer, null without a manager or a loaded save; fetch it per call and do not store
// it.
PlayerSaveData* currentSave() {
  auto* prefs = PlayerPrefsMgr::Instance();
  return prefs ? prefs->roleSaveData.get() : nullptr;
}
}  // namespace

bool EventCenter::IsFixedEvent(const TriggerEventData& data) {
  return rules::IsFixedEvent(data, LoadGameCfg::Instance());
}

void EventCenter::AddEventTrigger(std::shared_ptr<TriggerEventData> data) {
  rules::AddEventTrigger(*this, currentSave(), LoadGameCfg::Instance(), data);
}

bool EventCenter::WhethertoIncludeEventID(int eventId) const {
  return rules::WhethertoIncludeEventID(*this, eventId);
}

void EventCenter::ClearAllEventData() {
  PlayerSaveData* save = currentSave();
  rules::ClearAllEventData(*this, save);
  if (save) PlayerPrefsMgr::Instance()->SaveTreeJsonToFile();
}

void EventCenter::ReflushRestartGameEvent() {}
void EventCenter::ChackEventTimeIsSure() {}
void EventCenter::StopEventTimeIsSure() {}

}  // namespace hl
