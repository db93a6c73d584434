#pragma once
// The record of a session, as a player attaches it to a bug report: the game
// version and seed it was played with, and every player action with the game
// day it was made on and its order within that day. Plain text, one line each,
// closed by a checksum so a damaged or cut-off file is refused rather than
// replayed into a different game.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/rules/actions/PlayerAction.h"

namespace hl {

// Changes whenever a change to the rules could play the same actions differently.
inline constexpr std::string_view kGameVersion = "1.0.0";

struct RecordedAction {
  int day = 0;    // packed game date when it was made
  int order = 0;  // 1 for the day's first action, 2 for the next ...
  PlayerAction action;
  bool operator==(const RecordedAction&) const = default;
};

struct ActionRecord {
  std::string version{kGameVersion};
  uint64_t seed = 0;
  std::string lang;        // the language it was played in (names are drawn from its tables)
  bool freshStart = true;  // started from a data folder without a family
  std::vector<RecordedAction> actions;
  int endDay = 0;  // the game day the session ended on (0: it did not say)

  // Adds an action made on `day`, numbered within the day.
  void Add(int day, const PlayerAction& a);
};

std::string WriteActionRecord(const ActionRecord& r);
// False with a message naming the line at fault for a damaged file, and the
// two versions for a file written by another version of the game.
bool ReadActionRecord(std::string_view text, ActionRecord& out, std::string& error);

}  // namespace hl
