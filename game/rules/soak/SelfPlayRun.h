#pragma once
// One self-played run: whole years on the rules, the family's checks after
// every year, and the balance report's row of each year.
#include <string>
#include <vector>

#include "game/rules/GameState.h"
#include "game/rules/events/OptionChoice.h"
#include "game/rules/report/BalanceYear.h"
#include "game/rules/soak/RulesPlay.h"

namespace hl::soak {

struct SelfPlayResult {
  std::vector<report::BalanceYear> years;  // one per year played
  int failedYear = 0;                      // the first year whose checks failed; 0: none
  std::vector<std::string> problems;       // what they found
  int endedYear = 0;                       // the year nobody was left (the run stops there); 0: none
  bool ok() const { return failedYear == 0; }
};

// What the check after every year covers beyond the family itself.
struct YearlyChecks {
  bool saveRoundTrip = true;  // the save written, read back and written again
};

// Plays up to `years` game years, stopping after the first whose checks fail
// or once `ended` says the family is over.
SelfPlayResult PlaySelf(GameState& s, int years, EventPlayer player, const std::function<bool()>& ended = {},
                        YearlyChecks checks = {});
// The events played through their run, options picked by `choice` (its own generator seeded with `seed`).
SelfPlayResult PlaySelf(GameState& s, int years, rules::AutoChoice choice, uint64_t seed, YearlyChecks checks = {});

}  // namespace hl::soak
