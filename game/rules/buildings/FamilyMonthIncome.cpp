/*
 * Adds the earners' and the businesses' income and takes off the loan's instalment; a loan without
 * a schedule gets one before the sum, so its first instalment already counts.
 */
#include "game/rules/buildings/FamilyMonthIncome.h"

#include "game/model/Saturate.h"
#include "game/rules/buildings/BusinessIncome.h"
#include "game/rules/FamilyIncome.h"

namespace hl::buildings {

int IncomeAsScheduled(const GameState& s) {
  if (!s.save) return 0;
  int income = SatAdd(economy::EarnersIncome(*s.save), GetNoHoseUnitGold(s));
  const auto& loan = s.save->loanMoney;
  // Widened before the minus sign, because negating the lowest int would overflow.
  if (loan && loan->LoadMonth > 0) income = SatAdd(income, -static_cast<long long>(loan->MonthGold));
  return income;
}

MonthIncome GetCurrentAllIncome(GameState& s) {
  MonthIncome out;
  if (!s.save) return out;
  if (LoanMoney* loan = s.save->loanMoney.get(); loan && loan->LoadMonth == 0 && loan->LoanGold > 0) {
    loan->LoadMonth = 24;
    // Integer division drops the rest: a loan of 1000 gives 41 a month.
    loan->MonthGold = loan->LoanGold / 24;
    out.saveChanged = true;
  }
  out.income = IncomeAsScheduled(s);
  return out;
}

}  // namespace hl::buildings
