// Worker pay and business income.
#include "game/rules/buildings/BusinessIncome.h"
#include "game/rules/buildings/WorkerPay.h"
#include "tests/rules/buildings/BuildingsFixture.h"

namespace hl::test {
namespace {

using namespace buildings;

class PayAndIncome : public BuildingsFixture {};

GameHoseGold Post(int stat, int floor, int top) {
  GameHoseGold g;
  g.OccpStats = stat;
  g.OccpGold = {floor, top};
  return g;
}

TEST_F(PayAndIncome, WorkerPayFollowsThePostsStat) {
  struct {
    int stat, floor, top;
    int intelligence, charm, health, happy;
    int pay;
  } cases[] = {
      {2, 50, 480, 0, 70, 0, 0, 280},   // step 4
      {2, 50, 480, 0, 10, 0, 0, 50},    // 40 is below the floor
      {2, 50, 480, 0, 150, 0, 0, 400},  // charm above 100 counts as 100
      {1, 50, 480, 130, 0, 0, 0, 400},
      {3, 20, 90, 0, 0, 100, 0, 20},  // top below 100: step 0, always the floor
      {4, 30, 200, 0, 0, 0, 61, 122},
      {9, 40, 300, 100, 100, 100, 100, 40},  // no stat
  };
  for (auto c : cases) {
    RoleBaseData p;
    p.RoleIntelligence = c.intelligence;
    p.RoleCharm = c.charm;
    p.RoleHealth = c.health;
    p.RoleHappy = c.happy;
    EXPECT_EQ(WorkerPay(Post(c.stat, c.floor, c.top), p), c.pay) << c.stat << " " << c.pay;
  }
}

TEST_F(PayAndIncome, APostsPayRowIsItsByIndexAtTheCurrentLevel) {
  auto dining = Hose(kDining, 1, {0, 0, 0});
  RoleBaseData p;
  p.RoleIntelligence = 90;
  p.RoleCharm = 20;
  EXPECT_TRUE(ApplyWorkerPay(*tables, *dining, 1, p));
  EXPECT_EQ(p.RoleEconomy, 360);
  EXPECT_FALSE(ApplyWorkerPay(*tables, *dining, 3, p));               // no such post: pay kept
  EXPECT_FALSE(ApplyWorkerPay(*tables, *Hose(kCafe, 1, {0}), 0, p));  // no rows for the kind
  EXPECT_EQ(p.RoleEconomy, 360);
}

TEST_F(PayAndIncome, BusinessIncomeGrowsWithItsWorkersStats) {
  Member(1).RoleCharm = 80;
  Member(2).RoleIntelligence = 55;
  Mate(2, 3).RoleHappy = 100;  // a spouse is found through its partner's node
  Member(4).RoleCharm = 180;
  Member(5, 100).RoleIntelligence = 100;
  const int gone = 77;  // a mate whose marriage ended: not in the tree any more

  struct {
    Ids posts;
    int gold;
  } cases[] = {
      {{0, 0, 0}, 100},     // all vacant: MinGold
      {{1, 2, 0}, 370},     // d 200, a 135
      {{4, 5, 3}, 700},     // every post at 100 (charm 180 counts as 100)
      {{gone, 0, 0}, 100},  // a post of somebody gone is passed over
      {{1, gone, 0}, 260}, {{0, 0, 3}, 300},
  };
  for (const auto& c : cases) {
    Own({Hose(kHomeA, 1, {1}, 55), Hose(kDining, 1, c.posts, -1)});
    ReflushUnitGold(s(), kDining);
    EXPECT_EQ(save().hoseDatas[1]->RiesGold, c.gold) << ::testing::PrintToString(c.posts);
    ReflushUnitGold(s(), kHomeA);
    EXPECT_EQ(save().hoseDatas[0]->RiesGold, 55);  // homes are not recomputed
  }
}

TEST_F(PayAndIncome, IncomeTruncatesAndCoversEveryRecordOfTheSlot) {
  Member(1).RoleCharm = 55;
  Own({Hose(kMall, 1, {1, 0, 0}), Hose(kMall, 1, {0, 0, 0}, -1)});
  ReflushUnitGold(s(), kMall);
  EXPECT_EQ(save().hoseDatas[0]->RiesGold, 183);  // 333 / 100 * 55 = 183.15
  EXPECT_EQ(save().hoseDatas[1]->RiesGold, 0);
}

TEST_F(PayAndIncome, FamilyBusinessIncomeSumsBusinessesOnly) {
  Own({Hose(kHomeA, 1, {}, 500), Hose(kDining, 1, {0, 0, 0}, 370), Hose(kShop, 1, {0, 0}, 50)});
  EXPECT_EQ(GetNoHoseUnitGold(s()), 420);
  save().hoseDatas.clear();
  EXPECT_EQ(GetNoHoseUnitGold(s()), 0);
}

}  // namespace
}  // namespace hl::test
