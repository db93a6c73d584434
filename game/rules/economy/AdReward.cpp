/*
 * Hands the whole gift to GiveCounter under the fixed label Main 1.
 */
#include "game/rules/economy/AdReward.h"

#include "game/rules/CounterGifts.h"

namespace hl::economy {

void ReflushStatsInfo(GameState& s, int stats, int addnum) { GiveCounter(s, stats, addnum, "Main 1"); }

}  // namespace hl::economy
