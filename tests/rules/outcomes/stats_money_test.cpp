// Stat changes and clamps, deaths, income and money, the routes without effects.
#include <climits>

#include "game/model/EventIds.h"
#include "game/rules/outcomes/StatRules.h"
#include "tests/rules/outcomes/OutcomeTest.h"

namespace hl::test {
namespace {

// One result list of event 20001 and the state expected after it. The father starts with
// intelligence 100, charm 195, health 4 and income 120, the mother with happiness 43 and income
// 120; a field equal to its start means no change.
struct StatCase {
  const char* name;
  int ri;
  int plannedCost;  // the draw of cost row 1002, -1 for none
  int fatherInt, fatherCharm, fatherHealth, fatherEconomy;
  bool fatherDead;
  int motherHappy, motherEconomy;
  // The amount the result shows: the income change if the list has one, else the money. List 2
  // shows -300 although the purse pays the option's 50.
  int golde;
  NextDialog next;
};

TEST_F(OutcomeTest, StatsIncomeAndDeaths) {
  const StatCase cases[] = {
      // +10 on charm 195 stops at 200, -10 on health 4 at 0; the mother's [0] list is no change.
      {"clamps", 1, -1, 105, 200, 0, 120, false, 43, 120, -50, NextDialog::ResultPanel},
      {"income written out", 2, -1, 100, 195, 4, -180, false, 43, -180, -300, NextDialog::ResultPanel},
      {"income from a cost row", 7, 250, 100, 195, 4, 370, false, 43, 370, 250, NextDialog::ResultPanel},
      // [0, 5] kills and ignores the +5; the money comes from the cost row.
      {"a death", 3, 150, 100, 195, 4, 120, true, 40, 120, 150, NextDialog::EndNotice},
  };
  for (const StatCase& c : cases) {
    SCOPED_TRACE(c.name);
    BuildFamily();
    // Planned just for the lists that name cost row 1002; a plan nobody used would be caught by
    // the plannedLeft check below.
    if (c.plannedCost >= 0) rng.planInt(c.plannedCost);
    values.SetResertRoleFamilyGold(1000);
    EventResult r = Apply(20001, c.ri, {kFather, kMother}, {-50, "", ""});
    EXPECT_EQ(P(kFather).RoleIntelligence, c.fatherInt);
    EXPECT_EQ(P(kFather).RoleCharm, c.fatherCharm);
    EXPECT_EQ(P(kFather).RoleHealth, c.fatherHealth);
    // The income change reaches both participants, and one draw serves them: 120 + 250 = 370 for
    // each. A death from a stats list leaves the income at 120, unlike the old-age death further
    // down.
    EXPECT_EQ(P(kFather).RoleEconomy, c.fatherEconomy);
    EXPECT_EQ(P(kFather).RoleDead == 1, c.fatherDead);
    EXPECT_EQ(r.isDead, c.fatherDead);
    EXPECT_EQ(P(kMother).RoleHappy, c.motherHappy);
    EXPECT_EQ(P(kMother).RoleEconomy, c.motherEconomy);
    EXPECT_EQ(r.Golde, c.golde);
    EXPECT_EQ(r.next, c.next);
    EXPECT_FALSE(r.eventFinished);  // the next dialog's confirmation finishes it
    EXPECT_EQ(rng.plannedLeft(), 0u);
    // Income changes do not pay; a money element replaces the option's cost.
    EXPECT_EQ(values.ResertRoleFamilyGold(), 1000 + (c.ri == 3 ? 150 : -50));
  }
}

TEST_F(OutcomeTest, SixthAndSeventhParticipantsUseTheirOwnListsAndAnEighthNone) {
  // Children 4..8 beside the first: eight participants in all.
  std::vector<int> ids{kFather, kMother, kChild};
  // The last digit of each id is also the person's place among the participants, and that place
  // picks the stats list.
  for (int id = 10000004; id <= 10000008; ++id) {
    auto child = std::make_shared<TreeNode>();
    Person(*child->familyData, id, 4, 0);
    // Far enough below the stop at 200 for the seventh's +7 to show in full; from 195 it would be
    // cut to +5.
    child->familyData->RoleCharm = 100;
    save.roleTreeNode->Children.push_back(child);
    ids.push_back(id);
  }
  // The eighth person serves as the baseline for the sixth and seventh, since all the added
  // children are built alike.
  const int charm = P(10000008).RoleCharm, intelligence = P(10000008).RoleIntelligence;
  Apply(20001, 8, ids);
  EXPECT_EQ(P(10000006).RoleIntelligence, intelligence + 6) << "the sixth: RoleStatsSix";
  EXPECT_EQ(P(10000006).RoleCharm, charm);
  EXPECT_EQ(P(10000007).RoleCharm, charm + 7) << "the seventh: RoleStatsSeven";
  EXPECT_EQ(P(10000007).RoleIntelligence, intelligence);
  EXPECT_EQ(P(10000008).RoleCharm, charm) << "after the seventh nobody changes";
  EXPECT_EQ(P(10000008).RoleIntelligence, intelligence);
}

TEST_F(OutcomeTest, OldAgeDeathKillsTheParticipantAndTheFamilyMourns) {
  EventResult r = Apply(event_id::OldAgeDeath, 1, {kFather});
  EXPECT_EQ(P(kFather).RoleDead, 1);
  EXPECT_EQ(P(kFather).RoleEconomy, 0);
  EXPECT_EQ(P(kFather).RoleHappy, 43);
  // In this event the -10 of the first stats list goes to the rest of the family, 43 to 33, and
  // not to the one who dies.
  EXPECT_EQ(P(kMother).RoleHappy, 33);
  EXPECT_EQ(P(kChild).RoleHappy, 33);
  EXPECT_TRUE(r.isDead);
  EXPECT_EQ(r.next, NextDialog::DeathNotice);
  // Drawn from cost row 1003, whose range holds this single value, so no plan is needed.
  EXPECT_EQ(r.Golde, -1500);
  EXPECT_EQ(values.ResertRoleFamilyGold(), 1000 - 1500);
  EXPECT_EQ(world.died, std::vector<int>{kFather});
}

TEST_F(OutcomeTest, ResultWithoutEffectsPaysAndQueuesBankruptcyOnce) {
  EventResult r = Apply(20001, 4, {kFather}, {-2000, "", ""});
  EXPECT_EQ(r.next, NextDialog::Closed);
  EXPECT_EQ(values.ResertRoleFamilyGold(), -1000);
  ASSERT_EQ(world.queuedCount(event_id::Bankruptcy), 1);
  EXPECT_EQ(world.queued[0].RoleID, kFather);  // the oldest living
  EXPECT_EQ(world.queued[0].EventYMD, 20260101);
  // The purse is still below zero, but with a bankruptcy already queued no second one may join it.
  Apply(20001, 4, {kFather}, {-10, "", ""});
  EXPECT_EQ(world.queuedCount(event_id::Bankruptcy), 1);

  // With a loan outstanding the same debt ends the game instead of queuing a bankruptcy.
  save.loanMoney->LoanGold = 5000;
  Apply(20001, 4, {kFather}, {-10, "", ""});
  EXPECT_EQ(world.queuedCount(event_id::GameOver), 1);
}

// A purse, a heart count or a stat at the end of the int range stops there: a
// full purse plus a payout must not wrap into debt and end the family.
TEST_F(OutcomeTest, SumsStopAtTheEndsOfTheIntRange) {
  const struct {
    const char* name;
    int gold, cost, expected;
  } purses[] = {
      {"a full purse and a payout", INT_MAX - 10, 1000, INT_MAX},
      {"a purse at its lowest and a cost", INT_MIN + 10, -1000, INT_MIN},
  };
  for (const auto& c : purses) {
    SCOPED_TRACE(c.name);
    BuildFamily();
    // Each case counts its own bankruptcies, so events left from the case before must go.
    world.queued.clear();
    values.SetResertRoleFamilyGold(c.gold);
    Apply(20001, 4, {kFather}, {c.cost, "", ""});
    EXPECT_EQ(values.ResertRoleFamilyGold(), c.expected);
    // A payout that wrapped round would turn the full purse negative and queue a bankruptcy here.
    EXPECT_EQ(world.queuedCount(event_id::Bankruptcy), c.expected > 0 ? 0 : 1);
  }

  BuildFamily();
  values.SetResertRoleFamilyLove(INT_MAX);
  // A birth adds one heart per baby; at the top of the range the count has to stay put.
  Apply(event_id::BabyBorn, 1, {kMother, kFather});
  EXPECT_EQ(values.ResertRoleFamilyLove(), INT_MAX);

  P(kFather).RoleIntelligence = 150;
  // 150 + INT_MAX does not fit an int, so the sum must be bounded before the clamp to 0..200 can
  // work on it.
  AddStat(P(kFather), 1, INT_MAX);
  EXPECT_EQ(P(kFather).RoleIntelligence, 200);
  AddStat(P(kFather), 1, INT_MIN);
  EXPECT_EQ(P(kFather).RoleIntelligence, 0);
}

TEST_F(OutcomeTest, JumpPaysThenQueuesItsTarget) {
  // List 5 starts with 10150 instead of "1", which makes it a jump: the option's 100 is paid, then
  // that event is queued for the same people in the same order.
  EventResult r = Apply(20001, 5, {kFather, kMother}, {-100, "", ""});
  EXPECT_EQ(r.next, NextDialog::Closed);
  EXPECT_EQ(values.ResertRoleFamilyGold(), 900);
  ASSERT_EQ(world.queued.size(), 1u);
  EXPECT_EQ(world.queued[0].EventID, 10150);
  EXPECT_EQ(world.queued[0].EventYMD, 20260101);
  EXPECT_EQ(std::vector<int>(world.queued[0].RoleList), (std::vector<int>{kFather, kMother}));
}

TEST_F(OutcomeTest, MissingStatsRowLeavesEverythingAsItWas) {
  // List 6 also names an income and the option has a cost, yet none of it may be applied: the
  // stats row has to be found before anything is paid, changed or saved.
  EventResult r = Apply(20001, 6, {kFather}, {-100, "", ""});
  EXPECT_EQ(r.next, NextDialog::StayOpen);
  EXPECT_EQ(values.ResertRoleFamilyGold(), 1000);
  EXPECT_EQ(P(kFather).RoleEconomy, 120);
  EXPECT_EQ(world.saves, 0);
}

TEST_F(OutcomeTest, InvestmentReturnsOrLosesAPartOfItsShownCost) {
  // The first result gives 1.3 times the cost as a gain, the second loses 0.3 of it: 1000 becomes
  // +1300 or -300.
  const struct {
    int ri, cost, golde;
    NextDialog next;
  } cases[] = {
      {1, -1000, 1300, NextDialog::ResultPanel},
      {2, -1000, -300, NextDialog::ResultPanel},
      {5, -1000, -1000, NextDialog::Closed},  // not a result of the first two options: nothing paid
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ri);
    values.SetResertRoleFamilyGold(0);
    EventResult r = Apply(20011, c.ri, {kFather}, {c.cost, "", ""});
    EXPECT_EQ(r.Golde, c.golde);
    EXPECT_EQ(r.next, c.next);
    // The purse starts at 0, so it ends at exactly what was paid; the closed case reports a Golde
    // of -1000 without taking it.
    EXPECT_EQ(values.ResertRoleFamilyGold(), c.next == NextDialog::Closed ? 0 : c.golde);
  }
}

TEST_F(OutcomeTest, EveryAmountPaidIsLoggedWithTheShortFormat) {
  values.SetResertRoleFamilyGold(1500000);
  Apply(20001, 1, {kFather}, {-50, "", ""});
  ASSERT_FALSE(world.log.lines().empty());
  // The total is the purse before the payment, 1500000 and not 1499950, so the line has to be
  // written before the money moves.
  EXPECT_EQ(world.log.lines().front(), "事件5id:20001 ,金币 -50 ,总: 1500000 ,简化: 1.5M");
}

}  // namespace
}  // namespace hl::test
