#pragma once
// What must hold of a game at any quiet moment (between events, at a year's
// end): a self-playing run checks it after every year and stops at the first
// problem, so a fault shows in the year it happened rather than as a crash later.
#include <optional>
#include <string>
#include <vector>

#include "game/rules/GameState.h"

namespace hl::soak {

struct InvariantInputs {
  // Whether an event dialog is showing. An entry current without one is a
  // stuck queue: the clock stays paused for ever.
  bool dialogOpen = false;
  // The monthly income the caller settles with or shows, when it keeps its own.
  std::optional<int> reportedIncome;
  // Whether the save and achievements are written, read back and written again
  // (the soak asks; a long balance run leaves it out, as it costs most of a year).
  bool saveRoundTrip = true;
};

// Empty when all holds; otherwise one line per problem, naming the person,
// building or field.
std::vector<std::string> CheckFamilyInvariants(const GameState& state, const InvariantInputs& in = {});

}  // namespace hl::soak
