/*
 * Passes the outcome rules' save and queue requests on to the running game's PlayerPrefsMgr and
 * EventCenter, and keeps no state of its own.
 */
#include "game/ui/events/GameOutcomeServices.h"

#include <memory>

#include "game/scene/GameContext.h"
#include "game/scene/services/EventCenter.h"
#include "game/scene/services/PlayerPrefsMgr.h"

namespace hl {

void GameOutcomeServices::WriteSave() { PlayerPrefsMgr::Instance().SaveTreeJsonToFile(); }

void GameOutcomeServices::WriteAcheve() { PlayerPrefsMgr::Instance().SaveAcheveJsonToFile(); }

void GameOutcomeServices::QueueEvent(const TriggerEventData& entry) {
  // The queue takes a shared pointer, so it gets its own copy; the caller's entry may go away
  // afterwards.
  EventCenter::Instance().AddEventTrigger(std::make_shared<TriggerEventData>(entry));
}

bool GameOutcomeServices::HasPendingEvent(int eventId) const {
  EventCenter& queue = EventCenter::Instance();
  return queue.WhethertoIncludeEventID(eventId);
}

}  // namespace hl
