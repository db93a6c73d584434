#pragma once
// Watches a self-played run and closes one BalanceYear per game year. Births
// and deaths are found by comparing the tree with what was seen before, so the
// collector needs no hook inside the rules; a death is put down to the event
// being played when it happened.
#include <map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "game/rules/GameState.h"
#include "game/rules/report/BalanceYear.h"

namespace hl::report {

class BalanceCollector {
 public:
  // The family as it starts: nobody in it counts as born.
  explicit BalanceCollector(const GameState& s);

  // An event was played on `roleId` (0 when nobody): counted, and whoever died
  // meanwhile died of its kind.
  void EventPlayed(const GameState& s, int eventId, int roleId = 0);
  // The year ended: its row, from the state and what was counted since.
  const BalanceYear& CloseYear(const GameState& s, int year);

  const std::vector<BalanceYear>& years() const { return years_; }

 private:
  void noteDeaths(const GameState& s, DeathCause cause);
  void noteLoan(const GameState& s);

  std::unordered_set<int> seen_, dead_;
  std::map<std::pair<int, int>, int> lastPlayed_;  // (person, event) -> the game year it last came
  bool owed_ = false;
  BalanceYear open_;
  std::vector<BalanceYear> years_;
};

// The cause of a death in an event of this type.
DeathCause CauseOf(EventType type);

}  // namespace hl::report
