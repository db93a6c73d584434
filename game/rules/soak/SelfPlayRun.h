#pragma once
// One self-played run: whole years on the rules, the family's checks after
// every year, and the balance report's row of each year.
#include <string>
#include <vector>

#include "game/rules/GameState.h"
#include "game/rules/report/BalanceYear.h"
#include "game/rules/soak/RulesPlay.h"

namespace hl::soak {

struct SelfPlayResult {
  std::vector<report::BalanceYear> years;  // one per year played
  int failedYear = 0;                      // the first year whose checks failed; 0: none
  std::vector<std::string> problems;       // what they found
  bool ok() const { return failedYear == 0; }
};

// Plays up to `years` game years, stopping after the first whose checks fail.
SelfPlayResult PlaySelf(GameState& s, int years, EventPlayer player = FinishUnplayed);

}  // namespace hl::soak
