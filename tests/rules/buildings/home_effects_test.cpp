// The homes' yearly effect on their residents.
#include "game/rules/buildings/HomeEffects.h"
#include "tests/rules/buildings/BuildingsFixture.h"

namespace hl::test {
namespace {

using namespace buildings;
using eng::LogLevel;

class HomeEffects : public BuildingsFixture {};

TEST_F(HomeEffects, HomesRaiseOrLowerTheirResidentsHappiness) {
  struct {
    Ids happiness;  // of the residents of a home with room for 3, in order
    Ids after;
    bool crowded;
  } cases[] = {
      {{50, 50, 50}, {51, 51, 51}, false},  // exactly at capacity
      {{50, 50, 50, 50}, {49, 49, 49, 49}, true},
      {{0, 10, 20, 30}, {0, 9, 19, 29}, true},
      {{100, 99}, {100, 100}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.happiness));
    Reset();
    Ids ids;
    for (size_t i = 0; i < c.happiness.size(); ++i) {
      Member(static_cast<int>(i) + 1, c.happiness[i]);
      ids.push_back(static_cast<int>(i) + 1);
    }
    Own({Hose(kHomeA, 2, ids)});
    EXPECT_TRUE(ReflushFamilyStats(s()));
    for (size_t i = 0; i < ids.size(); ++i) EXPECT_EQ(Person(ids[i]).RoleHappy, c.after[i]) << ids[i];
    EXPECT_EQ(Logged("年 建筑ID:1拥挤"), c.crowded);
    EXPECT_TRUE(Logged(c.crowded ? "年 建筑 属性减少:-1" : "年 建筑 属性增加:1"));
    EXPECT_EQ(seen.changed, ids);  // the scene hears of every resident
  }
}

TEST_F(HomeEffects, TheDeadLeaveTheirHomeBeforeItIsCounted) {
  Member(1, 50);
  Member(2, 50).RoleDead = 1;
  Member(3, 50);
  Mate(3, 4, 50).RoleDead = 1;
  Own({Hose(kHomeA, 1, {1, 2, 4, 3})});
  ReflushFamilyStats(s());
  EXPECT_EQ(Residents(0), (Ids{1, 3}));
  EXPECT_FALSE(Logged("年 建筑ID:1拥挤"));
  EXPECT_EQ(Person(1).RoleHappy, 51);
  EXPECT_EQ(Person(2).RoleHappy, 50);
  EXPECT_EQ(Person(3).RoleHappy, 51);
  EXPECT_EQ(seen.changed, (Ids{1, 3}));
}

TEST_F(HomeEffects, AWorkersPayAndItsBusinessFollowTheNewHappiness) {
  Member(1, 60);
  Member(2).RoleCharm = 80;
  Own({Hose(kHomeA, 1, {1}), Hose(kHomeB, 1, {}), Hose(kDining, 1, {2, 0, 1})});
  ReflushFamilyStats(s());
  EXPECT_EQ(Person(1).RoleHappy, 61);
  EXPECT_EQ(Person(1).RoleEconomy, 122);  // step 2 times 61
  EXPECT_TRUE(Logged("属性刷新职位:2,1"));
  EXPECT_EQ(save().hoseDatas[2]->RiesGold, 100 + 2 * (80 + 61));
  EXPECT_EQ(Person(2).RoleEconomy, 0);  // lives in no home: nothing recomputed
}

TEST_F(HomeEffects, ResidentsWithoutRecordsArePassedOver) {
  Member(1, 50);
  Mate(1, 2, 50);
  Member(3, 50);
  MateData& former = Mate(3, 6, 50);
  tree::FindNode(3, save().roleTreeNode)->familyData->RoleMate =
      0;  // the marriage ended: 6's record stays behind, 6 is nobody now
  // 5 is in no record of the tree.
  Own({Hose(kHomeA, 2, {5, 2, 0, 1, 6})});
  ReflushFamilyStats(s());
  EXPECT_TRUE(log.contains(LogLevel::Error, "角色id 错误：5"));
  EXPECT_TRUE(log.contains(LogLevel::Error, "角色id 错误：6"));
  EXPECT_EQ(log.count(LogLevel::Error), 2);
  EXPECT_EQ(former.RoleHappy, 50);
  EXPECT_EQ(Person(1).RoleHappy, 49);  // five listed: crowded
  EXPECT_EQ(Person(2).RoleHappy, 49);
  EXPECT_EQ(seen.changed, (Ids{2, 1}));

  // The dead are passed over too, logged by whether they were a spouse.
  Person(1).RoleDead = 1;
  Person(2).RoleDead = 1;
  ConsumptionOrGrowthFamilyHapply(s(), 1, {2, 1});
  EXPECT_TRUE(log.contains(LogLevel::Error, "角色异常id：2"));
  EXPECT_TRUE(log.contains(LogLevel::Error, "角色id 错误：1"));
  EXPECT_EQ(Person(1).RoleHappy, 49);
}

TEST_F(HomeEffects, NothingToDoWithoutBuildingsOrResidents) {
  Member(1, 50);
  EXPECT_FALSE(ReflushFamilyStats(s()));
  Own({Hose(kDining, 1, {1, 0, 0}), Hose(kHomeA, 1, {})});
  EXPECT_TRUE(ReflushFamilyStats(s()));
  EXPECT_EQ(Person(1).RoleHappy, 50);  // a post is no home
  EXPECT_TRUE(g->log.lines().empty());
  EXPECT_TRUE(seen.changed.empty());
}

}  // namespace
}  // namespace hl::test
