/*
 * Tests how money amounts are shown, how a family's monthly income is added up, and what a month's
 * settlement does to the balance, the loan and the event lists. MoneyTest holds the clock, writes
 * pay, balance and loan straight into the family records and the save, and then runs single
 * settlements through the clock hooks. Results are read back from the preferences, the save, the
 * event queue and the labels. LaunchTest leaves the clock running, to show that opening the game
 * pays nothing and the next month pays once.
 */
#include <gtest/gtest.h>

#include <climits>

#include "game/model/Enums.h"
#include "game/model/EventIds.h"
#include "game/model/SaveRecords.h"
#include "game/scene/tree/FamilyMgr.h"
#include "game/scene/services/EventCenter.h"
#include "game/scene/services/PlayerPrefsMgr.h"
#include "game/ui/guide/SettingSystem.h"
#include "game/ui/main/MainSystem.h"
#include "game/ui/main/ViewMain.h"
#include "tests/support/GameFixture.h"

namespace hl::test {
namespace {

// Digits past the second decimal are cut off, not rounded: 999999 gives 999.99K and not 1000K, and
// 1234567 gives 1.23M. Trailing zeros go too, so 1500 is 1.5K.
TEST(MoneyFormat, ShortFormsOfAmounts) {
  struct Case {
    long long amount;
    const char* text;
  } cases[] = {
      {0, "0"},          {999, "999"},          {1000, "1K"},           {1050, "1.05K"},
      {1500, "1.5K"},    {12050, "12.05K"},     {999999, "999.99K"},    {1234567, "1.23M"},
      {1000000, "1M"},   {2500000000LL, "2.5B"},
  };
  for (const Case& c : cases) EXPECT_EQ(MainSystem::GetCurrentAllIncomeToString(c.amount), c.text) << c.amount;
}

class MoneyTest : public GameFixture {
 protected:
  void SetUp() override {
    startToMain();
    // The helpers below spread pay over the family, so an empty one would make the tests
    // meaningless. A fatal failure in SetUp keeps the test body from running.
    ASSERT_FALSE(FamilyMgr::Instance()._DicFamily.empty());
    // Hold the clock: each test drives the settlement itself.
    main().isPaused = true;
  }
  MainSystem& main() { return MainSystem::Instance(); }
  ViewMain& view() { return *main().view(); }
  PlayerPrefsMgr& prefs() { return PlayerPrefsMgr::Instance(); }
  PlayerSaveData& save() { return *prefs().roleSaveData; }

  // Gives the first living earner `income` a month and everyone else nothing.
  void setFamilyIncome(int income) {
    // Stays true past dead members, so the pay goes to the first living one. If nobody is alive,
    // nobody earns.
    bool first = true;
    for (const auto& e : FamilyMgr::Instance()._DicFamily) {
      RoleBaseData* r = FamilyRegistry::RecordOf(e);
      if (!r) continue;
      r->RoleRewardMoney = 0;
      // With 0 here the pay would be left out of GetCurrentAllIncome, as the spouse test below
      // shows.
      r->RoleCreater = 1;
      r->RoleEconomy = (first && r->RoleDead == 0) ? income : 0;
      if (r->RoleDead == 0) first = false;
    }
  }
  // Only the flag changes; the members stay in the family map, so the settlement still meets their
  // records.
  void killEveryone() {
    for (const auto& e : FamilyMgr::Instance()._DicFamily)
      if (RoleBaseData* r = FamilyRegistry::RecordOf(e)) r->RoleDead = 1;
  }
  // One settlement at the start of a new month, clock running.
  void settleNextMonth() {
    // A month is settled just once, so each call has to move on to another one. December wraps
    // round: 12 % 12 + 1 is 1.
    main().Timemonst = main().Timemonst % 12 + 1;
    // A settlement waits while the clock is held, so the hold is lifted for this one call and then
    // put back.
    main().isPaused = false;
    GameContext::current().clockHooks().SettleMonth();
    main().isPaused = true;
  }
  // Looks in the save's own event list, which is separate from the queue that EventCenter keeps.
  // Null entries are skipped.
  bool saved(int eventId) {
    for (const auto& e : save().triggerEventDatas)
      if (e && e->EventID == eventId) return true;
    return false;
  }
};

TEST_F(MoneyTest, NewLoanIsSplitIntoTwentyFourInstalments) {
  setFamilyIncome(500);
  save().loanMoney->LoanGold = 1000;
  save().loanMoney->LoadMonth = 0;
  // Asking for the income is what splits the loan: LoadMonth 0 marks it as new, and 1000 / 24 is
  // cut to 41 a month. The two checks below therefore depend on this call coming first.
  EXPECT_EQ(main().GetCurrentAllIncome(), 500 - 41);
  EXPECT_EQ(save().loanMoney->LoadMonth, 24);
  EXPECT_EQ(save().loanMoney->MonthGold, 41);
}

TEST_F(MoneyTest, RunningOutOfMoneyIsEightMonthsOfLoss) {
  setFamilyIncome(-100);
  struct Case {
    int balance;
    bool liquid;
  } cases[] = {{900, false}, {800, true}, {0, true}, {-50, true}};
  // A loss of 100 a month makes the limit 8 * 100 = 800. A balance of exactly 800 already counts
  // as running out, 900 does not.
  for (const Case& c : cases) {
    prefs().SetResertRoleFamilyGold(c.balance);
    EXPECT_EQ(main().IsLiquidation(), c.liquid) << c.balance;
  }
  // The balance is still -50 from the last case, so without a monthly loss even a debt does not
  // count.
  setFamilyIncome(0);
  EXPECT_FALSE(main().IsLiquidation());
}

TEST_F(MoneyTest, SpouseWhoDoesNotEarnYetCountsOnlyInTheFirmIncome) {
  setFamilyIncome(0);
  for (const auto& e : FamilyMgr::Instance()._DicFamily) {
    RoleBaseData* r = FamilyRegistry::RecordOf(e);
    if (r && r->RoleDead == 0) {
      r->RoleEconomy = 70;
      r->RoleCreater = 0;
      break;
    }
  }
  EXPECT_EQ(main().GetCurrentAllIncome(), 0);
  EXPECT_EQ(main().GetCurrentFirmAllIncome(), 70);
}

TEST_F(MoneyTest, MonthIsSettledOnceWhateverClosesInIt) {
  setFamilyIncome(250);
  prefs().SetResertRoleFamilyGold(1000);
  // Month 3 begins with the clock held: its settlement waits for the resume
  // that follows the day's check.
  EventCenter::Instance().ClearAllEventData();
  // Day 30 of month 2, so the next AdvanceDay starts month 3.
  main().Timeday = 30;
  main().Timemonst = 2;
  main().AdvanceDay();
  for (int close = 0; close < 2; ++close) {
    SettingSystem::Instance().Show();
    step(13);
    SettingSystem::Instance().Hide();
    step(13);
    ASSERT_FALSE(active("uiSetting"));
    ASSERT_FALSE(main().isPaused) << "closing the dialog resumes the clock and settles";
  }
  // Had the clock run into month 4, a second payment would be right and the check below would
  // prove nothing. Within month 3, 1000 + 250 gives 1250, and a repeated settlement would give
  // 1500.
  ASSERT_EQ(main().Timemonst, 3) << "still the same month";
  EXPECT_EQ(prefs().ResertRoleFamilyGold(), 1250) << "a resume and two closes, one settlement";
}

TEST_F(MoneyTest, MoneyStopsAtTheLimitsOfAnIntInsteadOfWrapping) {
  struct Case {
    int balance, income, after;
  } cases[] = {
      {INT_MAX, 500, INT_MAX},
      {INT_MAX - 100, 500, INT_MAX},
      {INT_MIN + 100, -500, INT_MIN},
      {1000, 250, 1250},
  };
  for (const Case& c : cases) {
    setFamilyIncome(c.income);
    // Set anew for each case, because the settlement changes the balance. INT_MAX - 100 plus 500
    // would pass the limit by 400 and has to stop at INT_MAX; 1000 + 250 shows that ordinary sums
    // are not touched.
    prefs().SetResertRoleFamilyGold(c.balance);
    settleNextMonth();
    EXPECT_EQ(prefs().ResertRoleFamilyGold(), c.after) << c.balance << " + " << c.income;
  }
  // Earners whose pay together passes the limit, and a stat boost on a full purse.
  setFamilyIncome(INT_MAX);
  for (const auto& e : FamilyMgr::Instance()._DicFamily)
    if (RoleBaseData* r = FamilyRegistry::RecordOf(e)) r->RoleRewardMoney = INT_MAX;
  EXPECT_EQ(main().GetCurrentAllIncome(), INT_MAX);
  EXPECT_EQ(main().GetCurrentFirmAllIncome(), INT_MAX);
  prefs().SetResertRoleFamilyGold(INT_MAX);
  prefs().SetResertRoleFamilyLove(INT_MAX);
  main().ReflushStatsInfo(static_cast<int>(AdsAddStats::Gold), 1000);
  main().ReflushStatsInfo(static_cast<int>(AdsAddStats::Love), 5);
  EXPECT_EQ(prefs().ResertRoleFamilyGold(), INT_MAX);
  EXPECT_EQ(prefs().ResertRoleFamilyLove(), INT_MAX);
}

// The balance goes from 100 to -200, and with no loan running this queues the bankruptcy event.
// The second month is still in debt but must not add another event to the queue.
TEST_F(MoneyTest, DebtWithoutLoanQueuesBankruptcyOnce) {
  setFamilyIncome(-300);
  prefs().SetResertRoleFamilyGold(100);
  settleNextMonth();
  EXPECT_EQ(prefs().ResertRoleFamilyGold(), -200);
  EXPECT_TRUE(EventCenter::Instance().WhethertoIncludeEventID(event_id::Bankruptcy));
  size_t queued = EventCenter::Instance().triggerEventDatas.size();
  settleNextMonth();
  EXPECT_EQ(EventCenter::Instance().triggerEventDatas.size(), queued) << "already queued";
}

// The instalment is taken even in the month that ends the family: 2400 - 100 leaves 2300.
TEST_F(MoneyTest, DebtWithARunningLoanEndsTheFamily) {
  setFamilyIncome(-500);
  prefs().SetResertRoleFamilyGold(100);
  save().loanMoney->LoanGold = 2400;
  save().loanMoney->LoadMonth = 24;
  save().loanMoney->MonthGold = 100;
  settleNextMonth();
  EXPECT_TRUE(saved(event_id::GameOver));
  EXPECT_EQ(save().loanMoney->LoanGold, 2300);
}

// The loss of 50 and the instalment of 100 bring 200 down to 50. That is still above zero, so the
// family is asked about the loan and does not end. PopUpGold then holds 1 as the mark that it was
// asked.
TEST_F(MoneyTest, LowMoneyWithALoanAsksOnceAboutTheLoan) {
  setFamilyIncome(-50);
  prefs().SetResertRoleFamilyGold(200);
  save().loanMoney->LoanGold = 2400;
  save().loanMoney->LoadMonth = 24;
  save().loanMoney->MonthGold = 100;
  settleNextMonth();
  EXPECT_TRUE(saved(event_id::LoanPressure));
  EXPECT_EQ(save().loanMoney->PopUpGold, 1);
}

// The last instalment is still charged, giving 5959, and the loan fields drop to 0 in the same
// settlement.
TEST_F(MoneyTest, LastInstalmentClearsTheLoan) {
  setFamilyIncome(1000);
  prefs().SetResertRoleFamilyGold(5000);
  save().loanMoney->LoanGold = 41;
  save().loanMoney->LoadMonth = 1;
  save().loanMoney->MonthGold = 41;
  settleNextMonth();
  EXPECT_EQ(save().loanMoney->LoanGold, 0);
  EXPECT_EQ(save().loanMoney->LoadMonth, 0);
  EXPECT_EQ(prefs().ResertRoleFamilyGold(), 5000 + 1000 - 41);
}

TEST_F(MoneyTest, NobodyLeftEndsTheFamily) {
  // A positive balance, so that debt cannot be what ends the family here.
  prefs().SetResertRoleFamilyGold(100);
  killEveryone();
  settleNextMonth();
  EXPECT_TRUE(saved(event_id::GameOver));
  EXPECT_TRUE(EventCenter::Instance().WhethertoIncludeEventID(event_id::GameOver));
}

TEST_F(MoneyTest, LabelsShowBalanceIncomeAndLog) {
  setFamilyIncome(-1500);
  prefs().SetResertRoleFamilyGold(-2000);
  view().ReflushAddFamilyMoney();
  EXPECT_EQ(label("uiMain/top/txtGold"), "<color=#D71100> -2K</color>");
  EXPECT_EQ(label("uiMain/top/monIncome"), "<color=#FF7F7F>-$1.5K/s</color>");
  // The newest line goes to the front and the log holds 21, so the oldest of the 25 lines drop
  // out.
  for (int i = 0; i < 25; ++i) main().SetMainGoldTxt("line " + std::to_string(i));
  const auto& lines = GameContext::current().state().log.lines();
  EXPECT_EQ(lines.size(), 21u);
  EXPECT_EQ(lines.front(), "line 24");
  EXPECT_EQ(label("uiMain/txtLog").substr(0, 8), "line 24\n");
}

class LaunchTest : public GameFixture {};

// The month the game opens in was settled when it began: opening the main
// screen pays nothing, and the next month's start settles once.
TEST_F(LaunchTest, OpeningTheMainScreenSettlesNothing) {
  startToMain();
  MainSystem& m = MainSystem::Instance();
  EXPECT_FALSE(log().contains(eng::LogLevel::Info, "刷新 月")) << "settled at launch";
  // Balance, income and month are read before the clock moves on, since the sum below is built
  // from them.
  int gold = PlayerPrefsMgr::Instance().ResertRoleFamilyGold();
  int income = m.GetCurrentAllIncome();
  int month = m.Timemonst;
  // The wait is bounded, so a clock that stands still fails the test instead of hanging it.
  ASSERT_TRUE(stepUntil([&] { return m.Timemonst != month; }, 40));
  EXPECT_EQ(PlayerPrefsMgr::Instance().ResertRoleFamilyGold(), gold + income);
  EXPECT_TRUE(log().contains(eng::LogLevel::Info, "刷新 月"));
}

}  // namespace
}  // namespace hl::test
