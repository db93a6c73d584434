#pragma once
// The family's hearts and money as the building map changes them: a purchase
// pays its price, an advertisement on the map brings hearts.
#include "game/rules/GameState.h"

namespace hl::buildings {

// AdsAddStats::Love: the hearts grow by `addnum`; AdsAddStats::Gold: the money
// does, with a line in the message log. Other stats change nothing.
void AddFamilyCounter(GameState& s, int stats, int addnum);

}  // namespace hl::buildings
