/*
 * Lets game outcome code log, save and queue events by forwarding to the singletons that do the
 * work; if the save manager or event queue is absent, the request is dropped.
 */
#include "game/events/GameOutcomeServices.h"

#include <memory>

#include "game/core/MainSystem.h"
#include "game/events/EventCenter.h"
#include "game/save/PlayerPrefsMgr.h"

namespace hl {

void GameOutcomeServices::Log(const std::string& line) { MainSystem::Instance().SetMainGoldTxt(line); }

void GameOutcomeServices::WriteSave() {
  if (auto* prefs = PlayerPrefsMgr::Instance()) prefs->SaveTreeJsonToFile();
}

void GameOutcomeServices::WriteAcheve() {
  if (auto* prefs = PlayerPrefsMgr::Instance()) prefs->SaveAcheveJsonToFile();
}

void GameOutcomeServices::QueueEvent(const TriggerEventData& entry) {
  // The queue shares ownership of its entries, so it gets its own copy; later changes to the
  // caller's entry do not reach it.
  if (auto* queue = EventCenter::Instance()) queue->AddEventTrigger(std::make_shared<TriggerEventData>(entry));
}

bool GameOutcomeServices::HasPendingEvent(int eventId) const {
  auto* queue = EventCenter::Instance();
  // Without a queue nothing counts as pending.
  return queue && queue->WhethertoIncludeEventID(eventId);
}

}  // namespace hl
