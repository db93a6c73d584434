/*
 * Redraws the love offers for the current game year in the loaded state and writes the save at
 * once, or does nothing without a save.
 */
#include "game/ui/love/LoveSystem.h"

#include "game/rules/love/YearlyOffers.h"
#include "game/scene/services/PlayerPrefsMgr.h"
#include "game/ui/main/MainSystem.h"

namespace hl {

void LoveSystem::ReflushLoveEvent() {
  PlayerPrefsMgr& prefs = PlayerPrefsMgr::Instance();
  if (!prefs.roleSaveData) return;
  // The hl:: prefix selects the rule function; the bare name would mean this method.
  hl::ReflushLoveEvent(GameContext::current().state(), MainSystem::Instance().Timeyear);
  prefs.SaveTreeJsonToFile();
}

}  // namespace hl
