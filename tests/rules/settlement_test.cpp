// The monthly settlement on a game state of its own: no engine, no scene.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/model/EventIds.h"
#include "game/rules/FamilyIncome.h"
#include "game/rules/economy/MonthlySettlement.h"

namespace hl {
namespace {

// Reduces a list to its event ids in order, so a comparison covers count and order but not the
// dates.
std::vector<int> Ids(const std::vector<std::shared_ptr<TriggerEventData>>& list) {
  std::vector<int> out;
  for (const auto& e : list) out.push_back(e->EventID);
  return out;
}

// One month's input and result. The list queued is compared with the queue's triggerEventDatas,
// fixed with its _GuDingEvent, and saved with the list in the save data.
struct Case {
  const char* name;
  int balance, income;
  int loanGold, loanMonths, monthGold;
  int living;
  int expectBalance;
  std::vector<int> queued, fixed, saved;
  bool loanRepaid, saveChanged;
};

class SettlementTest : public ::testing::TestWithParam<Case> {};

TEST_P(SettlementTest, SettlesOneMonth) {
  const Case& c = GetParam();
  ConfigTables tables;
  StandaloneGameState g(tables);
  g.values.gold = c.balance;
  g.save->loanMoney->LoanGold = c.loanGold;
  g.save->loanMoney->LoadMonth = c.loanMonths;
  g.save->loanMoney->MonthGold = c.monthGold;
  eng::setLogEcho(false);
  // The capture has to exist before SettleMonth runs, since the line checked below is logged
  // during that call.
  eng::LogCapture log;
  // Income comes in as a callback, so each case sets it directly and needs no family members with
  // earnings.
  SettlementOutcome out = SettleMonth(g.state, {2003, 4, 1}, [&] { return c.income; }, {11, 12, c.living});
  EXPECT_EQ(g.values.gold, c.expectBalance);
  EXPECT_EQ(Ids(g.queue.triggerEventDatas), c.queued);
  EXPECT_EQ(Ids(g.queue._GuDingEvent), c.fixed);
  EXPECT_EQ(Ids({g.save->triggerEventDatas.begin(), g.save->triggerEventDatas.end()}), c.saved);
  EXPECT_EQ(out.loanRepaid, c.loanRepaid);
  EXPECT_EQ(out.saveChanged, c.saveChanged);
  // The total in this line is the balance before the income is added: 1000 in the first case,
  // though the month ends at 1250.
  EXPECT_TRUE(log.contains(eng::LogLevel::Info, "刷新 月：" + std::to_string(c.income) + " ,总: " +
                                                    std::to_string(c.balance) + " ,时间: 20030401"));
  // Queued entries carry 20030101 and not the day of the settlement, 1 April. The loop passes
  // trivially for the cases that queue nothing.
  for (const auto& e : g.queue.triggerEventDatas) EXPECT_EQ(e->EventYMD, 20030101);
}

// The balance is the old one plus the income: 100 - 300 = -200 without a loan queues Bankruptcy,
// while 100 - 500 = -400 with a loan still running queues GameOver. At 200 - 50 = 150 there is no
// debt yet, so LoanPressure goes to the fixed list instead, and this is the one case that reports
// saveChanged. The last instalment of 41 is not taken off here: 5000 + 959 gives 5959.
INSTANTIATE_TEST_SUITE_P(
    Rules, SettlementTest,
    ::testing::Values(
        Case{"IncomeIsAdded", 1000, 250, 0, 0, 0, 3, 1250, {}, {}, {}, false, false},
        Case{"LastInstalmentRepaysTheLoan", 5000, 959, 41, 1, 41, 3, 5959, {}, {}, {}, true, false},
        Case{"DebtWithoutLoanQueuesBankruptcy",
             100,
             -300,
             0,
             0,
             0,
             3,
             -200,
             {event_id::Bankruptcy},
             {},
             {event_id::Bankruptcy},
             false,
             false},
        Case{"DebtWithARunningLoanEndsTheFamily",
             100,
             -500,
             2400,
             24,
             100,
             3,
             -400,
             {event_id::GameOver},
             {},
             {event_id::GameOver},
             false,
             false},
        Case{"LowMoneyWithALoanAsksAboutTheLoanOnce",
             200,
             -50,
             2400,
             24,
             100,
             3,
             150,
             {},
             {event_id::LoanPressure},
             {event_id::LoanPressure},
             false,
             true},
        Case{"NobodyLeftEndsTheFamily",
             100,
             0,
             0,
             0,
             0,
             0,
             100,
             {event_id::GameOver},
             {},
             {event_id::GameOver},
             false,
             false}),
    [](const auto& info) { return std::string(info.param.name); });

// The limit is eight times the monthly loss and belongs to the range: a loss of 100 makes 800 true
// and 900 false. Without a loss the answer is false even at a balance of 0.
TEST(Liquidation, EightMonthsOfLossOrLess) {
  struct {
    int income, balance;
    bool liquid;
  } cases[] = {{-100, 900, false}, {-100, 800, true}, {-100, 0, true}, {-100, -50, true}, {0, 0, false}};
  for (auto c : cases) EXPECT_EQ(IsLiquidation(c.income, c.balance), c.liquid) << c.balance;
}

}  // namespace
}  // namespace hl

namespace hl {
namespace {

// Income from the records alone: living members and current spouses; an old
// spouse record (RoleMate 0) and the dead bring nothing; only earners count
// for the family's income.
TEST(FamilyIncome, ReadFromTheRecords) {
  auto person = [](int economy, int reward, int creater, int dead) {
    auto n = std::make_shared<TreeNode>();
    n->familyData->RoleEconomy = economy;
    n->familyData->RoleRewardMoney = reward;
    n->familyData->RoleCreater = creater;
    n->familyData->RoleDead = dead;
    return n;
  };
  PlayerSaveData save;
  save.roleTreeNode = person(100, 5, 1, 0);
  FamilyData& root = *save.roleTreeNode->familyData;
  root.RoleMate = 1;
  root.mateData->RoleEconomy = 40;
  root.mateData->RoleCreater = 0;  // a spouse who does not count as an earner yet
  auto widow = person(1000, 0, 1, 1);  // dead
  auto single = person(30, 0, 1, 0);
  single->familyData->mateData->RoleEconomy = 500;  // an old spouse record
  save.roleTreeNode->Children = {widow, single};
  // The root brings 100 + 5 and the single child 30, which makes 135. The spouse's 40 waits for
  // RoleCreater, so it appears only in everyone's income, 175.
  EXPECT_EQ(economy::EarnersIncome(save), 135);
  EXPECT_EQ(economy::EveryonesIncome(save), 175);
  // Root, its spouse and the single child; the dead child and the old spouse record are left out.
  EXPECT_EQ(economy::LivingCount(save), 3);
}

}  // namespace
}  // namespace hl
