/*
 * Replaces the save's whole list of love offers with a new draw, so offers left unbought are
 * dropped too.
 */
#include "game/rules/love/YearlyOffers.h"

#include "game/rules/love/LoveOffers.h"

namespace hl {

void ReflushLoveEvent(GameState& s, int year) {
  if (!s.save) return;
  LoveOffers offers = DrawLoveOffers(s.tables, s.random, s.save->roleTreeNode, year);
  s.save->loveEvent = NullableList<std::shared_ptr<LoveEvent>>(offers.begin(), offers.end());
}

}  // namespace hl
