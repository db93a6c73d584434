#pragma once
// The family's monthly income: the earners' pay and rewards, the businesses'
// income, less the loan's instalment. The main screen shows it and the
// monthly settlement pays it.
#include "game/rules/GameState.h"

namespace hl::buildings {

struct MonthIncome {
  int income = 0;
  bool saveChanged = false;  // a loan without a schedule was given its 24 instalments
};

// Sets up a new loan's schedule first (the one change it makes).
MonthIncome GetCurrentAllIncome(GameState& s);
// The same income with the loan's schedule as it stands; changes nothing (the report reads it).
int IncomeAsScheduled(const GameState& s);

}  // namespace hl::buildings
