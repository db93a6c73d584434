// Which trigger row a member gets: each condition and each of its values.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/rules/tables/ConfigTables.h"

namespace hl::test {
namespace {

// The plain member that the cases start from. The fourth school entry is 0, which stands for no
// college here, and the fields left at their defaults read as idle, unmarried and childless. The
// RoleID appears again in the error text that a miss logs.
TriggerMember Single() {
  TriggerMember m;
  m.RoleID = 10000001;
  m.RoleSchoolID = {1, 1, 1, 0};
  return m;
}
// Applies one change to a fresh plain member, so no case can affect another.
TriggerMember With(std::function<void(TriggerMember&)> f) {
  TriggerMember m = Single();
  f(m);
  return m;
}

// Pairs a row that sets at most one condition with a member, and states whether they match. The
// values of a condition are tried from both sides, with a member it accepts and one it refuses.
TEST(TriggerRow, EachConditionValue) {
  struct Case {
    const char* what;
    std::function<void(GameTriggerChance&)> row;
    TriggerMember member;
    bool match;
  };
  // A member counts as married in two ways: a family line member through RoleMate, a spouse
  // through isMateNode. Conditions Three and Four have to honour both.
  auto married = [](TriggerMember& m) { m.RoleMate = 1; };
  auto mateNode = [](TriggerMember& m) { m.isMateNode = true; };
  // Some values overlap or depend on more than one field. A retired member (RoleWork 2) passes
  // both values of ConditionsTwo. ConditionsFour needs a marriage first, so a single member fails
  // 1 (partner dead) as well as 2 (partner alive). ConditionsFive is one more than the number of
  // children: 1 takes none, 3 takes two, 5 takes four.
  std::vector<Case> cases = {
      {"no condition", [](auto&) {}, Single(), true},
      {"One=2 college", [](auto& r) { r.ConditionsOne = 2; }, With([](auto& m) { m.RoleSchoolID[3] = 2; }), true},
      {"One=2 no college", [](auto& r) { r.ConditionsOne = 2; }, Single(), false},
      {"One=2 no school list", [](auto& r) { r.ConditionsOne = 2; }, With([](auto& m) { m.RoleSchoolID.clear(); }), false},
      {"One=1 no college", [](auto& r) { r.ConditionsOne = 1; }, Single(), true},
      {"One=1 college", [](auto& r) { r.ConditionsOne = 1; }, With([](auto& m) { m.RoleSchoolID[3] = 1; }), false},
      {"Two=2 working", [](auto& r) { r.ConditionsTwo = 2; }, With([](auto& m) { m.RoleWork = 1; }), true},
      {"Two=2 retired", [](auto& r) { r.ConditionsTwo = 2; }, With([](auto& m) { m.RoleWork = 2; }), true},
      {"Two=2 idle", [](auto& r) { r.ConditionsTwo = 2; }, Single(), false},
      {"Two=1 idle", [](auto& r) { r.ConditionsTwo = 1; }, Single(), true},
      {"Two=1 retired", [](auto& r) { r.ConditionsTwo = 1; }, With([](auto& m) { m.RoleWork = 2; }), true},
      {"Two=1 working", [](auto& r) { r.ConditionsTwo = 1; }, With([](auto& m) { m.RoleWork = 1; }), false},
      {"Three=2 married line", [](auto& r) { r.ConditionsThree = 2; }, With(married), true},
      {"Three=2 spouse node", [](auto& r) { r.ConditionsThree = 2; }, With(mateNode), true},
      {"Three=2 single", [](auto& r) { r.ConditionsThree = 2; }, Single(), false},
      {"Three=1 single", [](auto& r) { r.ConditionsThree = 1; }, Single(), true},
      {"Three=1 married line", [](auto& r) { r.ConditionsThree = 1; }, With(married), false},
      {"Three=1 spouse node", [](auto& r) { r.ConditionsThree = 1; }, With(mateNode), false},
      {"Four=1 single", [](auto& r) { r.ConditionsFour = 1; }, Single(), false},
      {"Four=1 partner dead", [](auto& r) { r.ConditionsFour = 1; },
       With([](auto& m) { m.RoleMate = 1; m.partnerDead = 1; }), true},
      {"Four=1 partner alive", [](auto& r) { r.ConditionsFour = 1; }, With(married), false},
      {"Four=1 spouse node, partner dead", [](auto& r) { r.ConditionsFour = 1; },
       With([](auto& m) { m.isMateNode = true; m.partnerDead = 1; }), true},
      {"Four=2 partner alive", [](auto& r) { r.ConditionsFour = 2; }, With(married), true},
      {"Four=2 partner dead", [](auto& r) { r.ConditionsFour = 2; },
       With([](auto& m) { m.RoleMate = 1; m.partnerDead = 1; }), false},
      {"Four=2 single", [](auto& r) { r.ConditionsFour = 2; }, Single(), false},
      {"Five=1 no children", [](auto& r) { r.ConditionsFive = 1; }, Single(), true},
      {"Five=1 one child", [](auto& r) { r.ConditionsFive = 1; }, With([](auto& m) { m.childCount = 1; }), false},
      {"Five=3 two children", [](auto& r) { r.ConditionsFive = 3; }, With([](auto& m) { m.childCount = 2; }), true},
      {"Five=3 three children", [](auto& r) { r.ConditionsFive = 3; }, With([](auto& m) { m.childCount = 3; }), false},
      {"Five=5 four children", [](auto& r) { r.ConditionsFive = 5; }, With([](auto& m) { m.childCount = 4; }), true},
      {"Five=5 three children", [](auto& r) { r.ConditionsFive = 5; }, With([](auto& m) { m.childCount = 3; }), false},
      {"Six=1 working", [](auto& r) { r.ConditionsSix = 1; }, With([](auto& m) { m.RoleWork = 1; }), true},
      {"Six=1 idle", [](auto& r) { r.ConditionsSix = 1; }, Single(), false},
      {"Six=2 entrepreneur", [](auto& r) { r.ConditionsSix = 2; }, With([](auto& m) { m.RoleEntrepreneur = 1; }), true},
      {"Six=2 employee", [](auto& r) { r.ConditionsSix = 2; }, With([](auto& m) { m.RoleWork = 1; }), false},
  };
  for (const Case& c : cases) {
    // A new table with a single row for each case. The age asked for, 30, lies well inside 18 to
    // 40, so the condition alone decides.
    ConfigTables t;
    GameTriggerChance row;
    row.ID = 1;
    row.YearSection = {18, 40};
    c.row(row);
    t.gameTriggerChance.datas = {row};
    eng::LogCapture log;
    const GameTriggerChance* found = t.GetTriggerChanceConfig(30, c.member);
    EXPECT_EQ(found != nullptr, c.match) << c.what;
    // A miss must also log an error that ends in the member's RoleID, and a match must not. The
    // capture is created inside the loop, so an error from the case before is not counted.
    EXPECT_EQ(log.contains(eng::LogLevel::Error, "GameTriggerChance 没找到符合条件配置10000001"), !c.match) << c.what;
  }
}

TEST(TriggerRow, AgeBoundsAreInclusiveAndTheFirstAcceptedRowWins) {
  ConfigTables t;
  GameTriggerChance a, b;
  a.ID = 1;
  a.YearSection = {18, 21};
  a.ConditionsTwo = 2;
  b.ID = 2;
  b.YearSection = {18, 40};
  // The order of the rows matters, because both cover the ages 18 to 21. A worker of 21 gets row 1
  // and one of 22 gets row 2. The idle member of 20 is refused by ConditionsTwo in row 1 and falls
  // through to row 2. At 17 and 41 no row is left.
  t.gameTriggerChance.datas = {a, b};
  TriggerMember worker = Single();
  worker.RoleWork = 1;
  struct Case {
    int age;
    TriggerMember m;
    int id;  // 0: none
  } cases[] = {{18, worker, 1}, {21, worker, 1}, {22, worker, 2}, {40, worker, 2},
               {41, worker, 0}, {17, worker, 0}, {20, Single(), 2}};
  for (const Case& c : cases) {
    eng::LogCapture log;
    const GameTriggerChance* r = t.GetTriggerChanceConfig(c.age, c.m);
    EXPECT_EQ(r ? r->ID : 0, c.id) << c.age;
  }
}

// A member whose marriage ended keeps RoleMate but has no partner record: the
// rows that ask nothing of the partner still match, the others are passed over.
TEST(TriggerRow, MemberWithoutPartnerRecordMatchesRowsThatIgnoreThePartner) {
  TreeNode couple;
  couple.familyData = std::make_shared<FamilyData>();
  couple.familyData->RoleID = 10000001;
  couple.familyData->RoleMate = 1;
  couple.familyData->RoleSchoolID = {1, 1, 1, 0};
  couple.familyData->mateData = nullptr;  // the marriage ended
  // The flag picks whose record is read: false takes the line member, true the spouse. With
  // mateData null the spouse has no record, so the result is an empty optional. The assertion
  // below guards the later use of *member.
  std::optional<TriggerMember> member = TriggerMemberOf(couple, false);
  ASSERT_TRUE(member);
  EXPECT_FALSE(TriggerMemberOf(couple, true)) << "no spouse record to read";
  struct Case {
    int four;
    // Value 1 wants a dead partner and 2 a living one. With no partner record neither can be
    // confirmed, so both rows are passed over although RoleMate is still 1.
    bool match;
  } cases[] = {{0, true}, {1, false}, {2, false}};
  for (const Case& c : cases) {
    ConfigTables t;
    GameTriggerChance row;
    row.ID = 7;
    row.YearSection = {18, 40};
    row.ConditionsFour = c.four;
    t.gameTriggerChance.datas = {row};
    eng::LogCapture log;
    EXPECT_EQ(t.GetTriggerChanceConfig(30, *member) != nullptr, c.match) << "ConditionsFour " << c.four;
  }
}

}  // namespace
}  // namespace hl::test
