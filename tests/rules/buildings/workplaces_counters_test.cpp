// The buildings as the outcome rules see them, and the map's money and hearts.
#include "game/rules/buildings/FamilyCounters.h"
#include "game/rules/buildings/FamilyWorkplaces.h"
#include "tests/rules/buildings/BuildingsFixture.h"

namespace hl::test {
namespace {

using namespace buildings;

class OutcomeWorkplaces : public BuildingsFixture {};

TEST_F(OutcomeWorkplaces, PostsAreLeftAndFilledInPlace) {
  Member(1);
  Member(2).RoleHappy = 90;
  FamilyData& newcomer = Member(5, 61);
  Own({Hose(kHomeA, 1, {1, 2}), Hose(kDining, 1, {1, 0, 2}, 100)});
  FamilyWorkplaces w(s());
  EXPECT_TRUE(w.WorksInBusiness(2));
  WorkPost left = w.LeavePost(2);
  EXPECT_EQ(left.unitID, kDining);
  EXPECT_EQ(left.post, 2);
  // The vacated post becomes 0 and the list keeps its length, so the index in left still points at
  // the same post.
  EXPECT_EQ(Residents(1), (Ids{1, 0, 0}));
  EXPECT_EQ(save().hoseDatas[1]->RiesGold, 100);  // recomputed: 1's charm is 0
  EXPECT_EQ(w.PostStat(left), 4);                 // the third post pays by happiness
  // The café's kind has no rows, so there is no stat to report.
  EXPECT_EQ(w.PostStat({kCafe, 0}), 0);

  w.FillPost(left, newcomer);
  EXPECT_EQ(Residents(1), (Ids{1, 0, 5}));
  // The post's top of 200 gives a step of 2, and 2 times happiness 61 is 122.
  EXPECT_EQ(newcomer.RoleEconomy, 122);
  w.RefreshUnit(kDining);
  EXPECT_EQ(save().hoseDatas[1]->RiesGold, 100 + 2 * 61);

  newcomer.RoleHappy = 80;
  w.RefreshPay(newcomer);
  EXPECT_EQ(newcomer.RoleEconomy, 160);
  // RefreshPay updates the worker's pay and the income of the business too: 100 + 160 = 260.
  EXPECT_EQ(save().hoseDatas[1]->RiesGold, 100 + 2 * 80);

  EXPECT_EQ(w.LeavePost(42).unitID, 0);  // holds no post
  w.LeaveHome(2);
  EXPECT_EQ(Residents(0), Ids{1});
  w.JoinHome(5);
  EXPECT_EQ(Residents(0), (Ids{1, 5}));
}

TEST_F(OutcomeWorkplaces, MapCountersChangeMoneyOrHearts) {
  g->values.gold = 12050;
  g->values.love = 3;
  AddFamilyCounter(s(), static_cast<int>(AdsAddStats::Gold), -2000);
  EXPECT_EQ(g->values.gold, 10050);
  // The total in the log line is the balance before the change, 12050, not the 10050 left after
  // it.
  EXPECT_TRUE(Logged("事件 HoseSystem  ,金币 -2000 ,总: 12050 ,简化: 12.05K"));
  AddFamilyCounter(s(), static_cast<int>(AdsAddStats::Love), 2);
  EXPECT_EQ(g->values.love, 5);
  // A stat that is neither money nor hearts leaves both counters as they were.
  AddFamilyCounter(s(), static_cast<int>(AdsAddStats::Charm), 9);
  EXPECT_EQ(g->values.gold, 10050);
  EXPECT_EQ(g->values.love, 5);
}

}  // namespace
}  // namespace hl::test
