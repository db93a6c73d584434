/*
 * Passes the rules' purse calls straight to the save service, which reads or writes the current
 * slot; nothing is cached here.
 */
#include "game/scene/services/PrefsPurse.h"

#include "game/scene/services/PlayerPrefsMgr.h"

namespace hl {

int PrefsPurse::Gold() const { return prefs_.ResertRoleFamilyGold(); }
void PrefsPurse::SetGold(int gold) { prefs_.SetResertRoleFamilyGold(gold); }
int PrefsPurse::Hearts() const { return prefs_.ResertRoleFamilyLove(); }
void PrefsPurse::SetHearts(int hearts) { prefs_.SetResertRoleFamilyLove(hearts); }

}  // namespace hl
