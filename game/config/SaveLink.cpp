/*
 * Passes a save slot to the save service and reads one number back from the loaded save. Where the
 * service's header is absent at build time, the same functions only log a warning or return 0.
 */
#include "game/config/SaveLink.h"

#if __has_include("game/save/PlayerPrefsMgr.h")
#include "game/save/PlayerPrefsMgr.h"
#define HL_HAVE_SAVE 1
#else
#include "engine/core/Log.h"
#endif

namespace hl::savelink {

#ifdef HL_HAVE_SAVE
void HandOver(int slot) {
  if (auto* prefs = PlayerPrefsMgr::Instance()) {
    prefs->ReadSaveID = slot;
    prefs->LoadGameSaveFile();
  }
}
int BuildBaby() {
  auto* prefs = PlayerPrefsMgr::Instance();
  return prefs && prefs->roleSaveAcheve ? prefs->roleSaveAcheve->BuildBaby : 0;
}
#else
void HandOver(int) { eng::logWarning("save service not built: no save is loaded"); }
int BuildBaby() { return 0; }
#endif

}  // namespace hl::savelink
