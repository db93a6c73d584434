#include "game/scene/services/SaveLink.h"

#include "game/scene/services/PlayerPrefsMgr.h"

namespace hl::savelink {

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

std::optional<int> FamilyTime(int slot) {
  auto* prefs = PlayerPrefsMgr::Instance();
  if (!prefs) return std::nullopt;
  return prefs->GetRoleFamilyTime(slot);
}

}  // namespace hl::savelink
