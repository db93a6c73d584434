/*
 * Passes a change of the family's hearts or money on to GiveCounter under the label "HoseSystem".
 */
#include "game/rules/buildings/FamilyCounters.h"

#include "game/rules/CounterGifts.h"

namespace hl::buildings {

void AddFamilyCounter(GameState& s, int stats, int addnum) { GiveCounter(s, stats, addnum, "HoseSystem"); }

}  // namespace hl::buildings
