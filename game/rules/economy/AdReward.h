#pragma once
// A rewarded advertisement's gift from the main screen: hearts or money.
#include "game/rules/GameState.h"

namespace hl::economy {

// AdsAddStats::Love: the hearts grow by `addnum`; AdsAddStats::Gold: the money
// does, with a line in the message log. Other stats change nothing.
void ReflushStatsInfo(GameState& s, int stats, int addnum);

}  // namespace hl::economy
