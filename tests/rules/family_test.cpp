// A birth and a year of life on the save's records: no engine, no scene.
#include <gtest/gtest.h>

#include "game/model/EventIds.h"
#include "game/model/GameConfigSetting.h"
#include "game/model/TreeLookups.h"
#include "game/rules/family/FamilyRules.h"
#include "game/rules/family/RoleIds.h"
#include "game/rules/People.h"
#include "tests/config/ConfigFixture.h"

namespace hl {
namespace {

using GC = GameConfigSetting;

std::shared_ptr<TreeNode> Person(int id, int age) {
  auto n = std::make_shared<TreeNode>();
  n->familyData->RoleID = id;
  n->familyData->RoleYear = age;
  return n;
}

struct Recorder : FamilyObserver {
  std::vector<std::pair<int, int>> children;
  void ChildAdded(int parent, int child) override { children.emplace_back(parent, child); }
};

class FamilyRulesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::LoadFixture(tables);
    g = std::make_unique<StandaloneGameState>(tables);
    g->save->roleTreeNode = Person(1, 40);
    g->save->roleTreeNode->familyData->RoleMate = 1;
    g->save->roleTreeNode->familyData->mateData->RoleID = 2;
    g->save->roleTreeNode->Children.push_back(Person(3, 10));
    g->state.SetObserver(&seen);
  }
  ConfigTables tables;
  std::unique_ptr<StandaloneGameState> g;
  Recorder seen;
};

TEST_F(FamilyRulesTest, ABirthJoinsTheParentCountsAndIsReported) {
  g->values.love = 4;
  g->acheve->BuildBaby = 2;
  auto parent = family_rules::AddChild(g->state, 3, Person(4, 0));
  ASSERT_TRUE(parent);
  EXPECT_EQ(parent->familyData->RoleID, 3);
  ASSERT_EQ(parent->Children.size(), 1u);
  EXPECT_EQ(parent->Children[0]->familyData->RoleID, 4);
  EXPECT_EQ(g->acheve->BuildBaby, 3);
  EXPECT_EQ(g->values.love, 5);
  EXPECT_EQ(seen.children, (std::vector<std::pair<int, int>>{{3, 4}}));

  // The spouse's id finds the couple's node too; an unknown parent changes nothing.
  EXPECT_EQ(family_rules::AddChild(g->state, 2, Person(5, 0)), g->save->roleTreeNode);
  EXPECT_FALSE(family_rules::AddChild(g->state, 99, Person(6, 0)));
  EXPECT_EQ(g->acheve->BuildBaby, 4);
  EXPECT_EQ(seen.children.size(), 2u);
}

TEST_F(FamilyRulesTest, AYearOfLifeOnAMembersRecord) {
  struct Case {
    const char* what;
    int age, work, schoolLogs, economy, intelligence;
    bool inBusiness;
    std::vector<int> events;
    int expectEconomy, expectProficiency;
  } cases[] = {
      {"school starts at six", 5, 0, 0, 100, 50, false, {event_id::School1}, 110, 0},
      {"a school already in the log", 5, 0, 1, 100, 50, false, {}, 110, 0},
      {"worker outside the family business",
       30,
       1,
       0,
       500,
       GC::ProficiencyIncreaseLimit,
       false,
       {},
       500,
       GC::ProficiencyYearIncreaseMax},
      {"worker with little intelligence", 30, 1, 0, 500, 0, false, {}, 500, GC::ProficiencyYearIncreaseMin},
      {"post in the family business", 30, 1, 0, 500, 50, true, {}, 500, 0},
  };
  for (const Case& c : cases) {
    FamilyData r;
    r.RoleID = 7;
    r.RoleYear = c.age;
    r.RoleWork = c.work;
    r.RoleEconomy = c.economy;
    r.RoleIntelligence = c.intelligence;
    for (int i = 0; i < c.schoolLogs; ++i) r.roleLogData.push_back(std::make_shared<RoleLogData>());
    EXPECT_EQ(family_rules::AgeOneYear(g->state, r, c.inBusiness), c.events) << c.what;
    EXPECT_EQ(r.RoleYear, c.age + 1) << c.what;
    EXPECT_EQ(r.RoleEconomy, c.expectEconomy) << c.what;
    EXPECT_EQ(r.RoleProficiency, c.expectProficiency) << c.what;
  }
  EXPECT_EQ(g->log.lines().front(), "年 熟练度 建筑内:False,ID:7");
}

TEST_F(FamilyRulesTest, ASpousesPetWhoseYearsRunOutIsMourned) {
  MateData r;
  r.RoleID = 8;
  r.RoleYear = 30;
  r.RolePet = 1;
  r.PetYear = 0;
  EXPECT_EQ(family_rules::AgeOneYear(g->state, r, false), std::vector<int>{event_id::PetDeath});
  EXPECT_EQ(r.PetYear, -1);
  EXPECT_EQ(r.RoleYear, 31);
}

// Ids run on above the tree; an id once issued is never issued again, even
// when its holder left the tree (a spouse whose marriage ended) or a new
// family replaced the old one.
TEST_F(FamilyRulesTest, PersonIdsAreNeverIssuedTwice) {
  constexpr int first = tree::kFirstRoleID;
  g->save->roleTreeNode = Person(first, 40);
  g->save->roleTreeNode->Children.push_back(Person(first + 1, 10));
  EXPECT_EQ(family_rules::IssueRoleID(g->state), first + 2);
  EXPECT_EQ(family_rules::IssueRoleID(g->state), first + 3);
  // Neither joined the tree, or both left it: the tree's next id is still first + 2.
  ASSERT_EQ(NextFreeRoleID(g->save->roleTreeNode), first + 2);
  EXPECT_EQ(family_rules::IssueRoleID(g->state), first + 4);
  // A new family's people get none of the old family's ids either.
  g->save = std::make_shared<PlayerSaveData>();
  g->save->roleTreeNode = Person(first, 22);
  EXPECT_EQ(family_rules::IssueRoleID(g->state), first + 5);
  // Ids already in a loaded tree above the run's: the tree wins.
  g->save->roleTreeNode->Children.push_back(Person(first + 40, 1));
  EXPECT_EQ(family_rules::IssueRoleID(g->state), first + 41);
}

}  // namespace
}  // namespace hl
