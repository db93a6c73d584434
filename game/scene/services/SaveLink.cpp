/*
 * Forwards each call to the save service's single instance, so callers need not include its
 * header.
 */
#include "game/scene/services/SaveLink.h"

#include "game/scene/services/PlayerPrefsMgr.h"

namespace hl::savelink {

void HandOver(int slot) {
  PlayerPrefsMgr& prefs = PlayerPrefsMgr::Instance();
  // Set before the load, which builds the save's file name from it.
  prefs.ReadSaveID = slot;
  prefs.LoadGameSaveFile();
}

int BuildBaby() {
  PlayerPrefsMgr& prefs = PlayerPrefsMgr::Instance();
  return prefs.roleSaveAcheve ? prefs.roleSaveAcheve->BuildBaby : 0;
}

std::optional<int> FamilyTime(int slot) {
  PlayerPrefsMgr& prefs = PlayerPrefsMgr::Instance();
  return prefs.GetRoleFamilyTime(slot);
}

}  // namespace hl::savelink
