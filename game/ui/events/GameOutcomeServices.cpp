#include "game/ui/events/GameOutcomeServices.h"

#include <memory>

#include "game/ui/main/MainSystem.h"
#include "game/scene/services/EventCenter.h"
#include "game/scene/services/PlayerPrefsMgr.h"

namespace hl {

void GameOutcomeServices::Log(const std::string& line) { MainSystem::Instance().SetMainGoldTxt(line); }

void GameOutcomeServices::WriteSave() {
  if (auto* prefs = PlayerPrefsMgr::Instance()) prefs->SaveTreeJsonToFile();
}

void GameOutcomeServices::WriteAcheve() {
  if (auto* prefs = PlayerPrefsMgr::Instance()) prefs->SaveAcheveJsonToFile();
}

void GameOutcomeServices::QueueEvent(const TriggerEventData& entry) {
  if (auto* queue = EventCenter::Instance()) queue->AddEventTrigger(std::make_shared<TriggerEventData>(entry));
}

bool GameOutcomeServices::HasPendingEvent(int eventId) const {
  auto* queue = EventCenter::Instance();
  return queue && queue->WhethertoIncludeEventID(eventId);
}

}  // namespace hl
