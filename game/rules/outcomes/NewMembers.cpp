#include "game/rules/outcomes/NewMembers.h"

#include "game/model/EventIds.h"

namespace hl {

namespace {
// Only the first list of the first two options: their second lists are never real.
bool firstTwoOptions(int ri) { return ri == 1 || ri == 3; }
}  // namespace

bool BringsBirths(int eventId, int resultIndex) {
  return (eventId == event_id::BabyBorn || eventId == event_id::EarlyBirth) && firstTwoOptions(resultIndex);
}

bool KeepsSpouse(int eventId, int resultIndex) {
  return eventId == event_id::SharedInvestment && firstTwoOptions(resultIndex);
}

}  // namespace hl
