// The balance report's figures: what the collector counts over a run, and the
// CSV text and the spread over seeds it is written as.
#include <gtest/gtest.h>

#include "game/model/EventIds.h"
#include "game/rules/report/BalanceCollector.h"
#include "game/rules/report/BalanceCsv.h"
#include "tests/rules/support/RuleTables.h"

namespace hl::report {
namespace {

constexpr int kOldAgeEvent = event_id::OldAgeDeath;  // of the old-age death type in the fixture tables

std::shared_ptr<TreeNode> Member(int id, int occupation = 0) {
  auto n = std::make_shared<TreeNode>();
  n->familyData->RoleID = id;
  n->familyData->RoleOccupation = occupation;
  n->familyData->RoleWork = occupation ? 1 : 0;
  n->familyData->RoleCreater = 1;
  n->familyData->RoleEconomy = 10;
  return n;
}

void Marry(TreeNode& n, int spouseId) {
  n.familyData->RoleMate = 1;
  n.familyData->mateData->RoleID = spouseId;
}

class CollectorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::LoadTables(tables, {});
    g = std::make_unique<StandaloneGameState>(tables);
    g->save->roleTreeNode = Member(1, 3);
    Marry(*g->save->roleTreeNode, 2);
    g->save->roleTreeNode->Children = {Member(3)};
  }
  TreeNode& root() { return *g->save->roleTreeNode; }
  TreeNode& child() { return *root().Children[0]; }

  ConfigTables tables;
  std::unique_ptr<StandaloneGameState> g;
};

TEST_F(CollectorTest, AYearsBirthsDeathsByCauseMoneyAndEvents) {
  BalanceCollector c(g->state);
  // The child marries (not a birth) and has a child of its own (a birth).
  Marry(child(), 4);
  child().Children = {Member(5)};
  // The founder dies in an old-age event; the family goes bankrupt and borrows.
  root().familyData->RoleDead = 1;
  c.EventPlayed(g->state, kOldAgeEvent);
  g->save->loanMoney->LoanGold = 900;
  c.EventPlayed(g->state, event_id::Bankruptcy);
  c.EventPlayed(g->state, event_id::Bankruptcy);
  g->values.gold = -40;
  g->values.love = 3;
  const BalanceYear& y = c.CloseYear(g->state, 1991);

  EXPECT_EQ(y.year, 1991);
  EXPECT_EQ(y.living, 4);       // spouse, child, its spouse, grandchild
  EXPECT_EQ(y.generations, 3);  // the founder's spouse keeps the first alive
  EXPECT_EQ(y.births, 1);
  EXPECT_EQ(y.deaths, (std::map<DeathCause, int>{{DeathCause::OldAge, 1}}));
  EXPECT_EQ(y.money, -40);
  EXPECT_EQ(y.hearts, 3);
  EXPECT_EQ(y.income, 20);  // the living members earn 10 each; the dead founder no longer counts
  EXPECT_EQ(y.loan, 900);
  EXPECT_EQ(y.loansTaken, 1);
  EXPECT_EQ(y.bankruptcies, 2);
  EXPECT_EQ(y.events, (std::map<int, int>{{kOldAgeEvent, 1}, {event_id::Bankruptcy, 2}}));
  EXPECT_TRUE(y.jobs.empty()) << "the only worker died";

  // The next year starts from nothing: a death outside any event is "other",
  // the running loan is no new loan, and the ones seen before are no births.
  child().familyData->RoleOccupation = 7;
  child().familyData->RoleWork = 1;
  root().familyData->mateData->RoleDead = 1;
  const BalanceYear& next = c.CloseYear(g->state, 1992);
  EXPECT_EQ(next.births, 0);
  EXPECT_EQ(next.deaths, (std::map<DeathCause, int>{{DeathCause::Other, 1}}));
  EXPECT_EQ(next.generations, 2);
  EXPECT_EQ(next.loansTaken, 0);
  EXPECT_TRUE(next.events.empty());
  EXPECT_EQ(next.jobs, (std::map<int, int>{{7, 1}}));
  EXPECT_EQ(c.years().size(), 2u);
}

TEST_F(CollectorTest, AnEventBackOnTheSamePersonWithinThreeYearsIsARepeat) {
  BalanceCollector c(g->state);
  const struct {
    int date, event, member;
  } played[] = {
      {19900301, 20001, 1}, {19900601, 20001, 1},  // four months later: a repeat
      {19900601, 20001, 3},                        // someone else: none
      {19900601, 20002, 1},                        // another event: none
      {19921201, 20001, 1},                        // two years on from the last: a repeat
      {19951201, 20001, 1},                        // three years on: none
      {19960101, 20001, 0},                        // nobody named: not counted
  };
  for (const auto& p : played) {
    g->values.SetResertRoleFamilyTime(p.date);
    c.EventPlayed(g->state, p.event, p.member);
  }
  EXPECT_EQ(c.CloseYear(g->state, 1996).repeats, 2);
}

TEST(BalanceCsvTest, HeaderAndRowsWithTheColumnsOfAnyYear) {
  BalanceYear a;
  a.year = 1991;
  a.living = 3;
  a.generations = 2;
  a.births = 1;
  a.deaths = {{DeathCause::Accident, 2}};
  a.money = -5;
  a.jobs = {{4, 2}};
  a.events = {{event_id::OldAgeDeath, 1}};
  BalanceYear b;
  b.year = 1992;
  b.income = 70;
  b.hearts = 1;
  b.loan = 9;
  b.loansTaken = 1;
  b.bankruptcies = 1;
  b.repeats = 4;
  b.jobs = {{2, 1}};
  EXPECT_EQ(RunCsv({a, b}),
            "year,living,generations,births,deaths,deaths_old_age,deaths_accident,deaths_illness,deaths_"
            "unhappiness,"
            "deaths_other,money,income,hearts,loan,loans_taken,bankruptcies,repeats,job_2,job_4,event_10121\n"
            "1991,3,2,1,2,0,2,0,0,0,-5,0,0,0,0,0,0,0,2,1\n"
            "1992,0,0,0,0,0,0,0,0,0,0,70,1,9,1,1,4,1,0,0\n");
}

TEST(BalanceCsvTest, SpreadOverSeedsCountsTheRunsThatReachedEachYear) {
  EXPECT_EQ(SpreadOf({}).median, 0);
  const Spread ten = SpreadOf({10, 1, 9, 2, 8, 3, 7, 4, 6, 5});
  EXPECT_EQ(ten.low, 1);
  EXPECT_EQ(ten.median, 5);
  EXPECT_EQ(ten.high, 9);

  auto year = [](int y, int living, int money) {
    BalanceYear r;
    r.year = y;
    r.living = living;
    r.money = money;
    return r;
  };
  // The third run died out after its first year.
  const std::vector<std::vector<BalanceYear>> runs = {
      {year(1, 2, 100), year(2, 4, 300)}, {year(1, 4, 50), year(2, 6, 100)}, {year(1, 3, -10)}};
  const std::vector<SeedSummaryYear> s = SummarizeSeeds(runs);
  ASSERT_EQ(s.size(), 2u);
  EXPECT_EQ(s[0].seeds, 3);
  EXPECT_EQ(s[0].living.median, 3);
  EXPECT_EQ(s[0].money.low, -10);
  EXPECT_EQ(s[1].seeds, 2);
  EXPECT_EQ(s[1].living.low, 0) << "the family that ended counts as nobody living";
  EXPECT_EQ(s[1].living.median, 4);
  EXPECT_EQ(s[1].living.high, 6);
  EXPECT_EQ(s[1].money.low, 100) << "money is over the families still going";
  EXPECT_EQ(SummaryCsv(s).substr(0, SummaryCsv(s).find('\n', 0) + 1),
            "year,seeds,living_p10,living_median,living_p90,money_p10,money_median,money_p90,"
            "repeats_per_member_p10,repeats_per_member_median,repeats_per_member_p90\n");
  EXPECT_NE(SummaryCsv(s).find("\n2,2,0,4,6,100,100,300,0,0,0\n"), std::string::npos) << SummaryCsv(s);
}

TEST(BalanceCsvTest, TotalsOverRunsPutTheMostPlayedEventFirst) {
  BalanceYear a, b;
  a.events = {{1, 2}, {2, 5}};
  a.deaths = {{DeathCause::Illness, 1}};
  b.events = {{1, 4}, {3, 1}};
  b.deaths = {{DeathCause::Illness, 2}, {DeathCause::OldAge, 1}};
  EXPECT_EQ(EventTotals({{a}, {b}}), (std::vector<std::pair<int, int>>{{1, 6}, {2, 5}, {3, 1}}));
  const auto deaths = DeathTotals({{a, b}});
  EXPECT_EQ(deaths[0], (std::pair<DeathCause, int>{DeathCause::OldAge, 1}));
  EXPECT_EQ(deaths[2], (std::pair<DeathCause, int>{DeathCause::Illness, 3}));
}

}  // namespace
}  // namespace hl::report
