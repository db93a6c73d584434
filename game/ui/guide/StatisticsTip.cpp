/*
 * Fills the statistics panel from texts made in one call at each opening, so its six labels
 * describe the same state. Both buttons lead to the same close, which goes through the panel's
 * system.
 */
#include "game/ui/guide/StatisticsTip.h"

#include "game/ui/guide/StatisticsLines.h"
#include "game/ui/guide/StatisticsTipSystem.h"
#include "game/ui/parts/DialogParts.h"

namespace hl {

void StatisticsTip::onCreate() {
  ui::OnTap(*node(), "roleback/btnClose", [this] { OnBtnClose(); });
  ui::OnTap(*node(), "roleback/btnOk", [this] { OnBtnClose(); });
}

void StatisticsTip::InitPanel() {
  const StatisticsLines l = MakeStatisticsLines(GameContext::current().state(), ui::Lang);
  const eng::Node& root = *node();
  ui::SetText(root, "roleback/uiMembersRow/uiMembers", l.members);
  ui::SetText(root, "roleback/uiFamilyIncomeRow/uiFamilyIncome", l.familyIncome);
  ui::SetText(root, "roleback/uiHoseIncomeRow/uiHoseIncome", l.buildingIncome);
  ui::SetText(root, "roleback/uiDebtRow/uiDebt", l.debt);
  ui::SetText(root, "roleback/uiRepaymentRow/uiRepayment", l.repayment);
  ui::SetText(root, "roleback/uiTotalIncomeRow/uiTotalIncome", l.totalIncome);
}

void StatisticsTip::OnBtnClose() {
  ui::Click();
  // The braces make an empty callback, choosing the Hide overload that takes one: nothing is to
  // run afterwards.
  StatisticsTipSystem::Instance().Hide({});
}

}  // namespace hl
