/*
 * Builds the statistics texts from one game state: the rules compute the figures, ShortMoneyText
 * shortens the money amounts, and the caller's lang supplies the wording around them. It touches
 * no panel.
 */
#include "game/ui/guide/StatisticsLines.h"

#include <cstdlib>

#include "game/model/MoneyText.h"
#include "game/rules/FamilyIncome.h"
#include "game/rules/buildings/BusinessIncome.h"
#include "game/rules/buildings/FamilyMonthIncome.h"
#include "game/ui/parts/DialogParts.h"

namespace hl {

using ui::WithArg;

StatisticsLines MakeStatisticsLines(const GameState& s,
                                    const std::function<std::string(const std::string&)>& lang) {
  // The sign picks the text ("+$" or "-$"); the figure is the amount without it.
  auto signedLine = [&](long long amount, const char* gain, const char* loss) {
    // Zero counts as a gain. An amount of -1500 picks the loss text and passes 1500 on.
    return WithArg(lang(amount >= 0 ? gain : loss), ShortMoneyText(std::llabs(amount)));
  };
  const PlayerSaveData* save = s.save.get();
  // Without a family, members, family income and total are 0, while building income is still asked
  // of the rules.
  const bool family = save && save->roleTreeNode;
  StatisticsLines out;
  out.members = WithArg(lang("jiazuchengyuan"), std::to_string(family ? economy::LivingCount(*save) : 0));
  out.familyIncome = signedLine(family ? economy::EveryonesIncome(*save) : 0, "jiazushouru", "jiazushourufu");
  out.buildingIncome = signedLine(buildings::GetNoHoseUnitGold(s), "jianzhushouru", "jianzhushourufu");
  out.totalIncome = signedLine(family ? buildings::IncomeAsScheduled(s) : 0, "zongshouru", "zongshouru2");
  const LoanMoney* loan = save ? save->loanMoney.get() : nullptr;
  // A loan record with 0 left still shows figures; a negative LoanGold reads as no loan.
  if (loan && loan->LoanGold >= 0) {
    out.debt = WithArg(lang("zhaiwu"), ShortMoneyText(loan->LoanGold));
    out.repayment = WithArg(lang("huankuan1"), ShortMoneyText(loan->MonthGold));
  } else {
    out.debt = lang("zhaiwu2");
    out.repayment = lang("huankuan2");
  }
  return out;
}

}  // namespace hl
