// Ownership and capacity, who lives in which home, who holds which post.
#include "game/rules/buildings/Buildings.h"
#include "game/rules/buildings/Posts.h"
#include "game/rules/buildings/Residents.h"
#include "tests/rules/buildings/BuildingsFixture.h"

namespace hl::test {
namespace {

using namespace buildings;
using eng::LogLevel;

class BuildingRules : public BuildingsFixture {};

TEST_F(BuildingRules, OwnershipAndCapacityLookUps) {
  Own({Hose(kHomeA, 2, {}), Hose(kDining, 1, {0, 0, 0}), Hose(kDining, 1, {})});
  EXPECT_TRUE(BLockUnit(s(), kDining));
  EXPECT_FALSE(BLockUnit(s(), kShop));
  EXPECT_EQ(GetLockHose(s(), kDining), save().hoseDatas[1]);  // the first acquired wins

  struct {
    int unit, lv, capacity;
  } cases[] = {{kHomeA, 1, 2}, {kHomeA, 2, 3}, {kDining, 1, 3}, {99, 1, 0}};
  for (auto c : cases)
    EXPECT_EQ(GetMaxRoleInUnit(*tables, c.unit, c.lv), c.capacity) << c.unit << "/" << c.lv;

  EXPECT_EQ(GetMaxRoleInUnit(*tables, kHomeA, 7), 0);
  EXPECT_TRUE(log.contains(LogLevel::Error, "未找到建筑类型：Hose,等级：7"));

  g->save.reset();  // no game yet: nothing is owned, nothing breaks
  EXPECT_FALSE(BLockUnit(s(), kHomeA));
  HoseAddHomeRoleID(s(), 1, true);
  EXPECT_FALSE(BOtherUnitWork(s(), 1));
}

TEST_F(BuildingRules, NewcomersFillHomesInOrderAndCrowdTheFirstFullOne) {
  // A business with room comes first: it is no home.
  Own({Hose(kDining, 1, {0, 0, 0}), Hose(kHomeA, 1, {1, 2}), Hose(kHomeB, 1, {3})});
  HoseAddHomeRoleID(s(), 4, true);
  EXPECT_EQ(Residents(2), (Ids{3, 4}));
  HoseAddHomeRoleID(s(), 5, true);
  EXPECT_EQ(Residents(1), (Ids{1, 2, 5}));
  EXPECT_EQ(Residents(0), (Ids{0, 0, 0}));

  HoseAddHomeRoleID(s(), 1, true);   // already lives in the first home
  HoseAddHomeRoleID(s(), 9, false);  // lives nowhere
  HoseAddHomeRoleID(s(), 0, true);   // a vacant post's 0 is nobody
  EXPECT_EQ(Residents(1), (Ids{1, 2, 5}));
  EXPECT_EQ(Residents(2), (Ids{3, 4}));

  HoseAddHomeRoleID(s(), 2, false);
  EXPECT_EQ(Residents(1), (Ids{1, 5}));
}

// Each load houses every member again: someone living in a later home must not
// be added to an earlier home that has room.
TEST_F(BuildingRules, SomeoneInALaterHomeIsNotHousedAgainInAnEarlierOne) {
  Own({Hose(kHomeA, 2, {1}), Hose(kHomeB, 1, {3})});
  HoseAddHomeRoleID(s(), 3, true);
  EXPECT_EQ(Residents(0), Ids{1});
  EXPECT_EQ(Residents(1), Ids{3});
}

TEST_F(BuildingRules, LeavingHomesTakesThePersonOutOfEveryHomeButNotItsPost) {
  Own({Hose(kHomeA, 1, {1, 2}), Hose(kHomeB, 1, {2}), Hose(kDining, 1, {2, 0, 0})});
  HoseAddHomeRoleID(s(), 2, false);
  EXPECT_EQ(Residents(0), Ids{1});
  EXPECT_TRUE(Residents(1).empty());
  EXPECT_EQ(Residents(2), (Ids{2, 0, 0}));
}

TEST_F(BuildingRules, PostsAreFilledAndVacatedInPlace) {
  Own({Hose(kHomeA, 1, {2}), Hose(kDining, 1, {1, 0, 2}), Hose(kShop, 1, {0, 0})});
  UnitRemoveRole(s(), 2);
  EXPECT_EQ(Residents(1), (Ids{1, 0, 0}));  // keeps its length
  EXPECT_EQ(Residents(0), Ids{2});          // homes are not posts

  UnitAddRole(s(), kShop, 5, 1);
  UnitAddRole(s(), kShop, 6, 1);  // replaces whoever held it
  UnitAddRole(s(), kShop, 6, 0);  // already listed there: nothing
  EXPECT_EQ(Residents(2), (Ids{0, 6}));
  UnitAddRole(s(), kHomeA, 7, -1);  // a move into a chosen home appends
  EXPECT_EQ(Residents(0), (Ids{2, 7}));

  UnitAddRole(s(), kShop, 8, 2);  // a post the business does not have
  EXPECT_EQ(Residents(2), (Ids{0, 6}));
  EXPECT_EQ(log.count(LogLevel::Error), 1);
  EXPECT_TRUE(log.contains(LogLevel::Error, "建筑岗位不存在 ID:4 ,岗位:2"));
}

TEST_F(BuildingRules, WorkLookUpsSeeBusinessesOnly) {
  // 1 lives in a home and works in the shop; 2 only lives in a home.
  Own({Hose(kHomeA, 1, {1, 2}), Hose(kDining, 1, {0, 3, 0}), Hose(kShop, 1, {0, 1})});
  struct {
    int role, unit, indexInDining, indexInShop;
  } cases[] = {{1, kShop, -1, 1}, {2, -1, -1, -1}, {3, kDining, 1, -1}, {0, -1, -1, -1}, {42, -1, -1, -1}};
  for (auto c : cases) {
    EXPECT_EQ(GetUnitID(s(), c.role), c.unit) << c.role;
    EXPECT_EQ(BOtherUnitWork(s(), c.role), c.unit != -1) << c.role;
    EXPECT_EQ(GetRoleIndexWork(s(), kDining, c.role), c.indexInDining) << c.role;
    EXPECT_EQ(GetRoleIndexWork(s(), kShop, c.role), c.indexInShop) << c.role;
    auto unit = GetRoleWorkUnit(s(), c.role);
    EXPECT_EQ(unit ? unit->mUnitID : -1, c.unit) << c.role;
  }
  EXPECT_EQ(GetRoleIndexWork(s(), kHomeA, 2), -1);
}

TEST_F(BuildingRules, SellingAndRewritingRecords) {
  Own({Hose(kDining, 1, {0, 0, 0}), Hose(kShop, 1, {0, 0}), Hose(kDining, 2, {})});
  EXPECT_FALSE(SellUnitData(s(), kCafe));
  EXPECT_EQ(save().hoseDatas.size(), 3u);
  EXPECT_TRUE(SellUnitData(s(), kDining));  // the first record of the slot only
  ASSERT_EQ(save().hoseDatas.size(), 2u);
  EXPECT_EQ(save().hoseDatas[0]->mUnitID, kShop);
  EXPECT_EQ(save().hoseDatas[1]->mUnitID, kDining);

  auto raised = Hose(kShop, 2, {0, 0, 0});
  EXPECT_EQ(ReplaceHoseData(s(), raised), 1);
  EXPECT_EQ(save().hoseDatas[0], raised);
  EXPECT_EQ(ReplaceHoseData(s(), Hose(kMall, 1, {})), 0);
}

}  // namespace
}  // namespace hl::test
