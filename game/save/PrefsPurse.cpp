/*
 * Passes gold and hearts straight through to prefs_ in both directions, keeping no copy and
 * applying no limits of its own.
 */
#include "game/save/PrefsPurse.h"

#include "game/save/PlayerPrefsMgr.h"

namespace hl {

int PrefsPurse::Gold() const { return prefs_.ResertRoleFamilyGold(); }
void PrefsPurse::SetGold(int gold) { prefs_.SetResertRoleFamilyGold(gold); }
int PrefsPurse::Hearts() const { return prefs_.ResertRoleFamilyLove(); }
void PrefsPurse::SetHearts(int hearts) { prefs_.SetResertRoleFamilyLove(hearts); }

}  // namespace hl
