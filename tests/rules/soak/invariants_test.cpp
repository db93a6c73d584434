// The year-end checks of a self-played game: each case breaks one thing in a
// small sound family and expects the check to name it.
#include <gtest/gtest.h>

#include <functional>

#include "game/model/EventIds.h"
#include "game/rules/soak/FamilyInvariants.h"
#include "tests/rules/support/RuleTables.h"

namespace hl {
namespace {

constexpr int kFather = 10000001, kMother = 10000002, kChild = 10000003;

// The members are public because the case lambdas reach them through an InvariantsTest&. A TEST_F
// body is a class derived from this one and may not use protected members through a reference to
// its base.
class InvariantsTest : public ::testing::Test {
 public:
  // Builds the sound family that every test starts from. The case loops also call it by hand, so
  // it must replace all the state a case can have changed.
  void SetUp() override {
    test::LoadTables(tables, {});
    g = std::make_unique<StandaloneGameState>(tables);
    auto root = g->save->roleTreeNode;
    person(*root->familyData, kFather);
    root->familyData->RoleMate = 1;
    person(*root->familyData->mateData, kMother);
    auto child = std::make_shared<TreeNode>();
    person(*child->familyData, kChild);
    root->Children = {child};
    auto home = std::make_shared<HoseData>();
    home->mUnitID = 1;
    // The 0 is a place without a resident and must not be reported. The child lives in no
    // building, so a case can kill it without breaking the rule about residents as well.
    home->mRoleID = {kFather, kMother, 0};
    g->save->hoseDatas = {home};
    g->values.gold = 500;
  }
  // Intelligence, charm, health and proficiency sit exactly on a limit, so one step further, such
  // as 201 or -1, must be reported. Three people with a RoleEconomy of 100 give the income of 300
  // used below.
  static void person(RoleBaseData& r, int id) {
    r.RoleID = id;
    r.Name = "P";
    r.RoleCreater = 1;
    r.RoleEconomy = 100;
    r.RoleIntelligence = 200;
    r.RoleCharm = 0;
    r.RoleHealth = 100;
    r.RoleHappy = 50;
    r.RoleProficiency = 100;
  }
  FamilyData& father() { return *g->save->roleTreeNode->familyData; }
  FamilyData& child() { return *g->save->roleTreeNode->Children[0]->familyData; }
  // The entry belongs to the living father and is not placed anywhere yet: the case decides
  // whether it becomes the current event or waits in the queue.
  std::shared_ptr<TriggerEventData> entry(int eventId) {
    auto e = std::make_shared<TriggerEventData>();
    e->EventID = eventId;
    e->RoleID = kFather;
    return e;
  }

  ConfigTables tables;
  std::unique_ptr<StandaloneGameState> g;
};

TEST_F(InvariantsTest, ASoundFamilyPassesAtTheLimitsOfEveryStat) {
  // 300 is 3 * 100, the child's share included. An empty list means no problem was found.
  EXPECT_EQ(soak::CheckFamilyInvariants(g->state, {.reportedIncome = 300}), std::vector<std::string>{});
}

TEST_F(InvariantsTest, EachBrokenRuleIsNamed) {
  struct Case {
    const char* name;
    std::function<void(InvariantsTest&)> breakIt;
    // Left as {}, no income is compared. Otherwise the cases that kill an earner would report a
    // second problem.
    soak::InvariantInputs in;
    const char* expected;  // part of the one problem reported
  };
  const Case cases[] = {
      {"intelligence over 200",
       [](InvariantsTest& t) { t.father().RoleIntelligence = 201; },
       {},
       "RoleIntelligence 201"},
      {"charm below 0",
       [](InvariantsTest& t) { t.child().RoleCharm = -1; },
       {},
       "person 10000003: RoleCharm -1"},
      {"health over 100",
       [](InvariantsTest& t) { t.father().mateData->RoleHealth = 101; },
       {},
       "RoleHealth 101"},
      {"happiness over 100", [](InvariantsTest& t) { t.child().RoleHappy = 150; }, {}, "RoleHappy 150"},
      {"proficiency over 100",
       [](InvariantsTest& t) { t.child().RoleProficiency = 101; },
       {},
       "RoleProficiency 101"},
      {"a child with its father's id",
       [](InvariantsTest& t) { t.child().RoleID = kFather; },
       {},
       "person 10000001: id used twice"},
      {"a dead resident",
       [](InvariantsTest& t) { t.father().RoleDead = 1; },
       {},
       "building 1 (#0): holds 10000001, not a living member"},
      {"a stranger at a post",
       [](InvariantsTest& t) { t.g->save->hoseDatas[0]->mRoleID.push_back(42); },
       {},
       "holds 42, not a living"},
      {"one resident twice",
       [](InvariantsTest& t) { t.g->save->hoseDatas[0]->mRoleID.push_back(kMother); },
       {},
       "holds 10000002 twice"},
      {"a dead manager",
       [](InvariantsTest& t) {
         // The manager is the child because it is not a resident. A dead father in this post would
         // break the resident rule too, and the case would report two problems.
         t.g->save->hoseDatas[0]->BeInChargeID = kChild;
         t.child().RoleDead = 1;
       },
       {},
       "run by 10000003"},
      {"an event current with no dialog",
       [](InvariantsTest& t) { t.g->queue.triggerEvent = t.entry(event_id::School1); },
       {},
       "event 10001 for 10000001 is current with no dialog"},
      {"an income apart from the records",
       [](InvariantsTest&) {},
       {.reportedIncome = 250},
       "250 reported, the members' records give 300"},
      {"a dead earner still counted",
       [](InvariantsTest& t) { t.child().RoleDead = 1; },
       {.reportedIncome = 300},
       "records give 200"},
      {"a negative loan",
       [](InvariantsTest& t) { t.g->save->loanMoney->LoanGold = -5; },
       {},
       "loan: negative"},
      {"debt with nothing to follow",
       [](InvariantsTest& t) { t.g->values.gold = -1; },
       {},
       "-1 in debt with neither bankruptcy"},
  };
  for (const Case& c : cases) {
    // GoogleTest runs SetUp once per test, not once per case, so without this call the damage of
    // earlier cases would add up.
    SetUp();
    c.breakIt(*this);
    const std::vector<std::string> problems = soak::CheckFamilyInvariants(g->state, c.in);
    // Exactly one problem shows that a fault does not set off unrelated checks. The assertion also
    // guards problems[0] below, and a failure here ends the test, leaving the later cases unrun.
    ASSERT_EQ(problems.size(), 1u) << c.name << ": " << ::testing::PrintToString(problems);
    EXPECT_NE(problems[0].find(c.expected), std::string::npos) << c.name << ": " << problems[0];
  }
}

// The counterpart of the cases above: states close to a broken rule that have an excuse, such as
// the same School1 entry with its dialog open or the same gold of -1 with something to follow it.
TEST_F(InvariantsTest, WhatIsAllowedIsNotAProblem) {
  struct Case {
    const char* name;
    std::function<void(InvariantsTest&)> setUp;
    soak::InvariantInputs in;
  };
  const Case cases[] = {
      {"the current event's dialog is showing",
       [](InvariantsTest& t) { t.g->queue.triggerEvent = t.entry(event_id::School1); },
       {.dialogOpen = true, .reportedIncome = {}}},
      {"debt with bankruptcy queued",
       [](InvariantsTest& t) {
         t.g->values.gold = -1;
         // The bankruptcy only has to wait in the queue; it need not be the current event.
         t.g->queue.triggerEventDatas.push_back(t.entry(event_id::Bankruptcy));
       },
       {}},
      {"debt while a loan is repaid",
       [](InvariantsTest& t) {
         t.g->values.gold = -1;
         t.g->save->loanMoney->LoanGold = 100;
         t.g->save->loanMoney->LoadMonth = 4;
       },
       {}},
      {"debt of a family that has died out",
       [](InvariantsTest& t) {
         t.g->values.gold = -1;
         t.father().RoleDead = t.father().mateData->RoleDead = t.child().RoleDead = 1;
         // The house must go as well, or its dead residents would be named as not living members.
         t.g->save->hoseDatas.clear();
       },
       {}},
  };
  for (const Case& c : cases) {
    SetUp();
    c.setUp(*this);
    EXPECT_EQ(soak::CheckFamilyInvariants(g->state, c.in), std::vector<std::string>{}) << c.name;
  }
}

TEST_F(InvariantsTest, ASaveThatDoesNotReadBackTheSameIsAProblem) {
  // A null entry in the building list is written as null and cannot be read
  // back as a building: the game could not load its own save.
  g->save->hoseDatas.push_back(nullptr);
  const std::vector<std::string> problems = soak::CheckFamilyInvariants(g->state);
  // Other checks may also object to the null building, so the number of problems is left open;
  // only the first has to be about the save.
  ASSERT_FALSE(problems.empty());
  EXPECT_NE(problems[0].find("save:"), std::string::npos) << problems[0];
}

}  // namespace
}  // namespace hl
