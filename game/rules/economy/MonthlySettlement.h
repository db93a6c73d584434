#pragma once
// The family's money at the start of each month: the month's income, the loan
// instalment, the loan prompt, bankruptcy and the end of the family.
#include <functional>

#include "game/rules/GameState.h"
#include "game/model/GameDate.h"
#include "game/rules/events/FamilyRoster.h"

namespace hl {

// Who the settlement's queue entries are for, from the family tree.
struct FamilyCensus {
  int firstLiving = 0;   // FamilyRoster::GetFirstLivingRole
  int oldestLiving = 0;  // FamilyRoster::GetRoleToMaxYearLiving
  int living = 0;        // FamilyRoster::GetLivingPersonCount
};
// Counted in the family's order, as every rule counts (ties go to the first in
// it): the same whether a scene registered the nodes or not.
FamilyCensus CensusOf(const rules::FamilyRoster& family);

struct SettlementOutcome {
  bool loanRepaid = false;  // the last instalment was paid: the result dialog tells the player
  bool saveChanged = false; // the loan prompt was queued: the save is written now
};

// Is the family within OpenLiquidation months of running out of money?
bool IsLiquidation(int income, int balance);

// Settles one month. `income` is asked again where the rule needs the income
// after the instalment (a loan's schedule may be set up anew).
SettlementOutcome SettleMonth(GameState& state, const GameDate& date, const std::function<int()>& income,
                              const FamilyCensus& census);

}  // namespace hl
