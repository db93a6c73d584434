// Whole years on the rules alone: what a year does to a small family, and a
// run that stops at the first year whose checks fail.
#include <gtest/gtest.h>

#include "game/model/EventIds.h"
#include "game/rules/events/EventQueue.h"
#include "game/rules/family/FamilyRules.h"
#include "game/rules/soak/FamilyInvariants.h"
#include "game/rules/soak/RoadPlayer.h"
#include "game/rules/soak/RulesPlay.h"
#include "game/rules/soak/SelfPlayRun.h"
#include "tests/rules/support/RuleTables.h"

namespace hl {
namespace {

constexpr int kFounder = 10000001, kSpouse = 10000002;

class RulesPlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::LoadTables(tables, {});
    g = std::make_unique<StandaloneGameState>(tables, 3);
    FamilyData& f = *g->save->roleTreeNode->familyData;
    g->save->roleTreeNode->BRoot = 1;
    adult(f, kFounder);
    f.RoleMate = 1;
    adult(*f.mateData, kSpouse);
    g->values.time = 19900101;
    g->values.gold = 1000;
    // The first year's draw slots, as a new family has them.
    rules::ReflushRestartGameEvent(g->queue, *g->save, tables, 1990, g->random, false, g->log);
    ASSERT_FALSE(g->queue.triggerEventDatas.empty());
  }
  static void adult(RoleBaseData& r, int id) {
    r.RoleID = id;
    r.Name = "P";
    r.RoleYear = 30;
    r.RoleCreater = 1;
    r.RoleEconomy = 50;
    r.RoleHealth = r.RoleHappy = 50;
    r.RoleSchoolID = {0, 0, 0, 0};
  }
  ConfigTables tables;
  std::unique_ptr<StandaloneGameState> g;
};

TEST_F(RulesPlayTest, AYearAgesTheFamilySettlesTwelveMonthsAndEmptiesItsDueEntries) {
  soak::RoadPlayer player(g->state, rules::AutoChoice::First, 1);
  soak::RulesPlay play(g->state, [&](GameState&, const rules::Dispatch& d) { return player.Play(d); });
  play.PlayYear();

  EXPECT_EQ(g->values.time, 19910101);
  EXPECT_EQ(play.date().Packed(), 19910101);
  EXPECT_EQ(g->save->roleTreeNode->familyData->RoleYear, 31);
  EXPECT_EQ(g->save->roleTreeNode->familyData->mateData->RoleYear, 31);
  EXPECT_EQ(g->values.gold, 1000 + 12 * 100) << "two earners of 50, every month";
  // The draw slots of 1990 all came due and left; 1991's wait.
  ASSERT_FALSE(g->queue.triggerEventDatas.empty());
  for (const auto& e : g->queue.triggerEventDatas) EXPECT_GE(e->EventYMD, 19910000) << e->EventID;
  EXPECT_FALSE(g->queue.triggerEvent);
  EXPECT_EQ(soak::CheckFamilyInvariants(g->state), std::vector<std::string>{});
}

TEST_F(RulesPlayTest, ABirthDuringTheYearIsSeenByTheDailyCheck) {
  // A player that brings a child on the first event: entries of the child must
  // then find it in the family (or they would be dropped as unknown).
  int calls = 0;
  soak::RoadPlayer player(g->state, rules::AutoChoice::First, 1);
  soak::RulesPlay play(g->state, [&](GameState& s, const rules::Dispatch& d) {
    if (calls++ == 0) {
      auto child = std::make_shared<TreeNode>();
      adult(*child->familyData, 10000003);
      family_rules::AddChild(s, kFounder, child);
      auto e = std::make_shared<TriggerEventData>();
      e->RoleID = 10000003;
      e->EventID = event_id::OldAgeDeath;
      e->EventYMD = s.values.ResertRoleFamilyTime();
      e->BGUDing = true;
      s.queue._GuDingEvent.push_back(e);
    }
    return player.Play(d);
  });
  std::vector<int> played;
  play.eventPlayed = [&](int id) { played.push_back(id); };
  play.PlayYear();
  EXPECT_NE(std::find(played.begin(), played.end(), event_id::OldAgeDeath), played.end())
      << "the child's entry was started, not dropped";
}

TEST_F(RulesPlayTest, ARunStopsAtTheFirstYearWhoseChecksFail) {
  // An event player that leaves the entry current: the queue is stuck.
  const soak::SelfPlayResult stuck =
      soak::PlaySelf(g->state, 5, [](GameState&, const rules::Dispatch&) { return 0; });
  EXPECT_EQ(stuck.failedYear, 1);
  ASSERT_EQ(stuck.problems.size(), 1u);
  EXPECT_NE(stuck.problems[0].find("current with no dialog"), std::string::npos) << stuck.problems[0];
  EXPECT_EQ(stuck.years.size(), 1u);

  SetUp();
  const soak::SelfPlayResult fine = soak::PlaySelf(g->state, 5, rules::AutoChoice::First, 1);
  EXPECT_TRUE(fine.ok()) << ::testing::PrintToString(fine.problems);
  ASSERT_EQ(fine.years.size(), 5u);
  EXPECT_EQ(fine.years.front().year, 1990);
  EXPECT_EQ(fine.years.back().year, 1994);
  EXPECT_EQ(fine.years.back().money, 1000 + 5 * 12 * 100);
}

TEST_F(RulesPlayTest, AFamilyThatEndsWithinAYearClosesThatYear) {
  g->save->roleTreeNode->familyData->RoleDead = 1;
  g->save->roleTreeNode->familyData->mateData->RoleDead = 1;
  const soak::SelfPlayResult r = soak::PlaySelf(g->state, 5, rules::AutoChoice::First, 1);
  EXPECT_EQ(r.endedYear, 1990);
  ASSERT_EQ(r.years.size(), 1u);
  EXPECT_EQ(r.years.back().year, 1990) << "not the year before, a second time";
}

}  // namespace
}  // namespace hl
