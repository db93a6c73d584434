// A rewarded advertisement's boost through the member panel: the stat within
// its range, the family's hearts and money, a worker's pay after the change.
#include "game/model/Enums.h"
#include "game/rules/buildings/BusinessIncome.h"
#include "game/rules/economy/StatBoost.h"
#include "tests/rules/buildings/BuildingsFixture.h"

namespace hl::test {
namespace {

using economy::BoostPersonStat;

class StatBoost : public BuildingsFixture {};

int& StatOf(RoleBaseData& p, AdsAddStats kind) {
  switch (kind) {
    case AdsAddStats::Intelligence:
      return p.RoleIntelligence;
    case AdsAddStats::Charm:
      return p.RoleCharm;
    case AdsAddStats::Health:
      return p.RoleHealth;
    case AdsAddStats::Happy:
      return p.RoleHappy;
    default:
      return p.RoleProficiency;
  }
}

TEST_F(StatBoost, AStatGrowsWithinItsRange) {
  struct {
    AdsAddStats kind;
    int before, amount, after;
  } cases[] = {
      {AdsAddStats::Charm, 48, 5, 53},
      {AdsAddStats::Happy, 98, 5, 100},         // happiness stops at 100
      {AdsAddStats::Intelligence, 198, 5, 200}, // intelligence and charm at 200
      {AdsAddStats::Intelligence, 120, 5, 125},
      {AdsAddStats::Health, 99, 5, 100},
      {AdsAddStats::Health, 3, -5, 0},
      {AdsAddStats::Proficiency, 97, 5, 100},
  };
  for (auto c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    Reset();
    RoleBaseData& me = Member(1);
    StatOf(me, c.kind) = c.before;
    EXPECT_TRUE(BoostPersonStat(s(), 1, static_cast<int>(c.kind), c.amount));
    EXPECT_EQ(StatOf(me, c.kind), c.after);
    EXPECT_EQ(seen.changed, Ids{1}) << "the node is redrawn";
  }
}

TEST_F(StatBoost, HeartsAndMoneyGoToTheFamily) {
  Member(1);
  g->values.gold = 1200;
  EXPECT_TRUE(BoostPersonStat(s(), 1, static_cast<int>(AdsAddStats::Love), 5));
  EXPECT_EQ(g->values.love, 5);
  EXPECT_TRUE(BoostPersonStat(s(), 1, static_cast<int>(AdsAddStats::Gold), 5));
  EXPECT_EQ(g->values.gold, 1205);
  EXPECT_TRUE(Logged("事件 FamilyInfo ,金币 5 ,总: 1200 ,简化: 1.2K")) << ::testing::PrintToString(g->log.lines());
}

TEST_F(StatBoost, AWorkersPayAndItsBusinessIncomeFollow) {
  Member(1).RoleCharm = 70;  // the dining's first post pays 4 a point of charm
  Mate(1, 2).RoleIntelligence = 5;
  Own({Hose(kDining, 1, {1, 2, 0}, 0)});
  ASSERT_TRUE(BoostPersonStat(s(), 2, static_cast<int>(AdsAddStats::Intelligence), 5));
  EXPECT_EQ(Person(2).RoleEconomy, 50) << "10 points stay below the floor";
  ASSERT_TRUE(BoostPersonStat(s(), 1, static_cast<int>(AdsAddStats::Charm), 5));
  EXPECT_EQ(Person(1).RoleEconomy, 300);
  EXPECT_TRUE(Logged("属性刷新职位:0,1"));
  const int income = save().hoseDatas[0]->RiesGold;
  EXPECT_GT(income, 0) << "the business's income was recomputed";
  buildings::ReflushUnitGold(s(), kDining);
  EXPECT_EQ(save().hoseDatas[0]->RiesGold, income) << "and with the new pay";
}

TEST_F(StatBoost, SomebodyNotInTheTreeChangesNothing) {
  Member(1).RoleCharm = 40;
  g->values.love = 3;
  for (AdsAddStats kind : {AdsAddStats::Charm, AdsAddStats::Love}) {
    EXPECT_FALSE(BoostPersonStat(s(), 77, static_cast<int>(kind), 5));
    EXPECT_TRUE(log.contains(eng::LogLevel::Error, "not find treenode , role id : 77"));
  }
  EXPECT_EQ(Person(1).RoleCharm, 40);
  EXPECT_EQ(g->values.love, 3);
  EXPECT_TRUE(seen.changed.empty());
}

}  // namespace
}  // namespace hl::test
