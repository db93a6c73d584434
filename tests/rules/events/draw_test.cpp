/*
 * Tests the draw that picks, for one slot of the year, a family member and the event that happens
 * to them. The tests build a family, plan the random values in the order the draw uses them, and
 * call draw(), which makes a new roster from the tree and passes it on with the tables, save
 * record and log. The save record carries state from one draw to the next, such as whether the
 * year's death draw was made, who had a birth and when the next accident is due. A plannedLeft of
 * 0 shows that no expected draw was skipped.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "game/model/EventIds.h"
#include "game/rules/events/EventTrigger.h"
#include "game/rules/events/YearlyDraw.h"
#include "tests/rules/events/FamilyBuild.h"
#include "tests/rules/support/RuleTables.h"

namespace hl::test {
namespace {

using rules::DrawResult;
using rules::FamilyRoster;

constexpr int kGeneral = 20008, kBirth = 20007, kHappyLow = 20016, kHealthLow = 20017, kAccident = 20027;

// The default tables have a single trigger type, 8, and one event of that type, so an ordinary
// draw ends in kGeneral unless a special rule steps in.
class DrawTest : public ::testing::Test {
 protected:
  void SetUp() override { LoadDrawTables({8}); }
  // Gives the types equal shares as rising totals: two types get 50 and 100, one type gets 100.
  // The last total is always 100, so every draw finds a type. The list must not be empty.
  void LoadDrawTables(std::vector<int> rowTypes) {
    std::vector<int> chances;
    for (size_t i = 0; i < rowTypes.size(); ++i)
      chances.push_back(static_cast<int>(100 * (i + 1) / rowTypes.size()));
    // The tables are made anew, so a test that loads its own rows keeps nothing of those from
    // SetUp.
    cfg_ = std::make_unique<ConfigTables>();
    LoadTables(*cfg_,
               {{"GameEvent", EventTable({Ev(event_id::OldAgeDeath, 13), Ev(kGeneral, 8), Ev(kBirth, 7, 2, 2),
                                          Ev(kHappyLow, 16), Ev(kHealthLow, 17), Ev(kAccident, 27, 2, 3)})},
                {"GameTriggerChance", TriggerTable({{1, 0, 200, rowTypes, chances}})}});
  }
  // A family line: the root and `n - 1` children of the given ages.
  std::shared_ptr<TreeNode> line(std::vector<int> ages) {
    // Replaces the family but not the builder, so ids keep counting up and are not reused within a
    // test. Everyone starts with happiness and health at 50, too high for the low-stat events. At
    // least one age is needed.
    root_ = fam_.person(ages[0]);
    for (size_t i = 1; i < ages.size(); ++i) fam_.child(root_, ages[i]);
    return root_;
  }
  // The roster is taken from the tree on each draw, so deaths a test has just set are seen. It is
  // kept in a field so that it outlives the call, for results that are read afterwards.
  DrawResult draw() {
    roster_ = FamilyRoster::FromTree(root_);
    return rules::RandomYearPhaseFamilyEvent({*cfg_, rng_, save_, roster_, 19900315, log_});
  }
  // Values queue up behind those planned before, so several calls in a row make one sequence.
  void plan(std::initializer_list<int> v) {
    for (int x : v) rng_.planInt(x);
  }
  bool logged(const std::string& part) const {
    return std::any_of(log_.lines().begin(), log_.lines().end(),
                       [&](const std::string& l) { return l.find(part) != std::string::npos; });
  }

  std::unique_ptr<ConfigTables> cfg_;
  eng::Random rng_{7};
  PlayerSaveData save_;
  FamilyBuild fam_;
  std::shared_ptr<TreeNode> root_;
  FamilyRoster roster_;
  MessageLog log_;
};

// Age 0 lies outside the children's range, which begins at 1, and ends up with the old.
TEST(RolePhase, AgesMapToPhasesInclusiveAtBothEnds) {
  const std::map<int, RolePhase> cases{{0, RolePhase::Old},        {1, RolePhase::Children},
                                       {17, RolePhase::Children},  {18, RolePhase::Youth},
                                       {21, RolePhase::Youth},     {22, RolePhase::Middle},
                                       {45, RolePhase::Middle},    {46, RolePhase::MiddleOld},
                                       {59, RolePhase::MiddleOld}, {60, RolePhase::Old}};
  for (auto [age, phase] : cases) EXPECT_EQ(rules::GetEventRolePhase(age), phase) << age;
}

// A draw equal to a total still belongs to it: 30 gives index 0 and 31 gives index 1. When no
// total reaches the draw, as with 90 against 60, the answer falls back to index 0.
TEST(TriggerType, CumulativeChanceMapsTheDrawToTheFirstIndexReachingIt) {
  struct Case {
    std::vector<int> chance;
    int r;
    int index;
  } cases[] = {{{30, 70, 100}, 30, 0}, {{30, 70, 100}, 31, 1}, {{30, 70, 100}, 100, 2}, {{30, 60}, 90, 0}};
  for (const Case& c : cases) {
    eng::Random rng;
    rng.planInt(c.r);
    MessageLog log;
    EXPECT_EQ(rules::GetRandomTriggerType(c.chance, rng, log), c.index) << c.r;
  }
}

// With five living members no phase is asked, and the first value picks the member directly. Index
// 0 is the root, so 3 means the third child. OldYearDead staying 0 shows that the year's death
// draw was not spent.
TEST_F(DrawTest, SmallFamilyAlwaysHasAMemberChosenAndNoDeathDraw) {
  line({80, 30, 30, 30, 30});  // five living: the elderly one gets no death draw
  plan({3, 50, 0});            // member index, trigger type, event in the type's list
  DrawResult r = draw();
  ASSERT_EQ(r.kind, DrawResult::Kind::Start);
  EXPECT_EQ(r.member->id(), root_->Children[2]->familyData->RoleID);
  EXPECT_EQ(r.event->ID, kGeneral);
  EXPECT_EQ(save_.RunEventID, kGeneral);
  EXPECT_EQ(save_.OldYearDead, 0);
  EXPECT_EQ(rng_.plannedLeft(), 0u);
}

// Returns before the generator is touched, so no draw is counted.
TEST_F(DrawTest, AFamilyWithNobodyAliveDrawsNothing) {
  line({80, 30});
  root_->familyData->RoleDead = 1;
  root_->Children[0]->familyData->RoleDead = 1;
  EXPECT_EQ(draw().kind, DrawResult::Kind::DropSlot);
  EXPECT_EQ(rng_.draws(), 0u);
}

// Six living members are enough for the death draw. The first value must be under 60 and the
// second above 40, so 59 with 41 kills while 59 with 40 does not.
TEST_F(DrawTest, OldAgeDeathNeedsBothDrawsAndHappensAtMostOnceAYear) {
  struct Case {
    std::initializer_list<int> draws;
    bool dies;
  } cases[] = {
      {{59, 41, 0}, true},    // r < 60, then r2 above 40
      {{60, 99, 99}, false},  // first draw fails; the phase draws (middle, old) fail too
      {{59, 40, 99, 99}, false},
  };
  for (const Case& c : cases) {
    // A cleared save record gives each case a death draw of its own.
    save_ = {};
    log_ = {};
    line({80, 30, 30, 30, 30, 30});
    plan(c.draws);
    DrawResult r = draw();
    EXPECT_EQ(r.kind == DrawResult::Kind::Start && r.event->ID == event_id::OldAgeDeath, c.dies);
    // The year's try is spent even when the death did not happen, so a second slot cannot try
    // again.
    EXPECT_EQ(save_.OldYearDead, 1);
    EXPECT_EQ(rng_.plannedLeft(), 0u);
    // The same year again: the first draw is a phase draw, not a death draw.
    plan({0, 0, 50, 0});
    // The four values are the middle phase, the member, the trigger type and the event.
    r = draw();
    ASSERT_EQ(r.kind, DrawResult::Kind::Start);
    EXPECT_EQ(r.event->ID, kGeneral);
    EXPECT_EQ(rng_.plannedLeft(), 0u);
  }
}

// Children need a draw under 25 and the old one under 15. Phases with nobody in them use up no
// value, which would otherwise shift all later draws.
TEST_F(DrawTest, PhaseDrawsAreMadeOnlyForPhasesPresent) {
  line({10, 10, 10, 0, 65, 65});  // children and old (the newborn is old)
  plan({25, 15});                 // children fail at 25, old at 15
  EXPECT_EQ(draw().kind, DrawResult::Kind::DropSlot);
  // Two draws in all also mean that the members aged 65 brought about no death draw.
  EXPECT_EQ(rng_.draws(), 2u);
  EXPECT_TRUE(logged("随机事件对象人为空"));

  plan({30, 14, 0, 50, 0});  // old succeeds: the newborn is first in that list
  DrawResult r = draw();
  ASSERT_EQ(r.kind, DrawResult::Kind::Start);
  EXPECT_EQ(r.member->record().RoleYear, 0);
}

// The ordinary event is chosen first and then perhaps replaced. Both limits are strict: a stat of
// 19 gives a draw and 20 gives none, and a draw of 19 succeeds while 20 fails.
TEST_F(DrawTest, LowHappinessThenLowHealthMayReplaceTheEvent) {
  struct Case {
    int happy, health;
    std::initializer_list<int> lowDraws;
    int event;
  } cases[] = {
      {19, 50, {19}, kHappyLow},
      {19, 10, {20, 19}, kHealthLow},  // a failed happiness draw still leaves the health test
      {19, 10, {20, 20}, kGeneral},
      {10, 10, {19}, kHappyLow},       // the happiness event, once drawn, skips the health test
      {20, 19, {19}, kHealthLow},
      {20, 20, {}, kGeneral},
  };
  for (const Case& c : cases) {
    line({30});
    root_->familyData->RoleHappy = c.happy;
    root_->familyData->RoleHealth = c.health;
    // A lone member needs no phase draw, so these are member, trigger type and event; the low-stat
    // draws follow them.
    plan({0, 50, 0});
    plan(c.lowDraws);
    DrawResult r = draw();
    ASSERT_EQ(r.kind, DrawResult::Kind::Start);
    EXPECT_EQ(r.event->ID, c.event) << c.happy << "/" << c.health;
    EXPECT_EQ(rng_.plannedLeft(), 0u);
  }
}

// When the due year comes, the next one is set whether or not an accident happens: 1990 + 20 =
// 2010 for 14 adults as for 15. Only with 15 is one more value drawn, and the accident then
// replaces the ordinary event.
TEST_F(DrawTest, AccidentYearMovesOnAndNeedsFifteenAdults) {
  for (int adults : {14, 15}) {
    std::vector<int> ages(static_cast<size_t>(adults), 30);
    line(ages);
    save_.NowYear = 1990;
    save_.triggerYear = 1990;
    plan({0, 0, 50, 0, 20});  // middle phase, member, trigger type, event, years to the next accident
    if (adults == 15) plan({0});
    DrawResult r = draw();
    ASSERT_EQ(r.kind, DrawResult::Kind::Start);
    EXPECT_EQ(save_.triggerYear, 2010);
    EXPECT_EQ(r.event->ID, adults == 15 ? kAccident : kGeneral);
    EXPECT_EQ(rng_.plannedLeft(), 0u);
  }
}

// With birth as the only type, a refusal leaves nothing else to pick. The type and event draws are
// not planned, but one type and one event leave them a single outcome.
TEST_F(DrawTest, BirthGoesOnlyToAWomanAndOnceAYear) {
  LoadDrawTables({7});
  line({30});
  fam_.marry(root_, 30, 1);
  // The husband: every event of the row is refused, and the search ends.
  plan({0});
  EXPECT_EQ(draw().kind, DrawResult::Kind::DropSlot);
  EXPECT_TRUE(logged("没有获取到随机事件"));

  plan({1});  // the wife
  DrawResult r = draw();
  ASSERT_EQ(r.kind, DrawResult::Kind::Start);
  EXPECT_EQ(r.event->ID, kBirth);
  // The wife's id is noted for the year, and that is why the same draw for her below comes back
  // empty.
  EXPECT_EQ(std::vector<int>(save_.YearEventRole.begin(), save_.YearEventRole.end()),
            std::vector<int>{root_->familyData->mateData->RoleID});
  plan({1});
  EXPECT_EQ(draw().kind, DrawResult::Kind::DropSlot);
}

// Runs 900 draws on a fixed seed, so the result is the same each time. The dead member is 40 and
// would belong to the middle phase, the one picked most often.
TEST_F(DrawTest, OverManyYearsTheDeadAreNeverDrawnAndOneDeathDrawAYear) {
  line(std::vector<int>(16, 30));
  fam_.child(root_, 80);
  fam_.child(root_, 40)->familyData->RoleDead = 1;
  save_.triggerYear = 1995;
  int lastAccidentYear = 0;
  std::map<RolePhase, int> picks;
  for (int year = 1990; year < 2290; ++year) {
    // The draw does not clear the yearly marks itself, so the test does it at each new year.
    save_.NowYear = year;
    save_.OldYearDead = 0;
    save_.YearEventRole = {};
    int deaths = 0;
    for (int slot = 0; slot < 3; ++slot) {
      // The due year moves only when an accident was tried, so a change in it reveals the try even
      // if no accident event came out.
      const int before = save_.triggerYear;
      DrawResult r = draw();
      if (save_.triggerYear != before) {  // the accident was tried this slot
        EXPECT_EQ(before, year);
        if (lastAccidentYear) {
          EXPECT_GE(year - lastAccidentYear, 15);
        }
        EXPECT_GE(save_.triggerYear - year, 15);
        EXPECT_LE(save_.triggerYear - year, 29);
        lastAccidentYear = year;
      }
      if (r.kind != DrawResult::Kind::Start) continue;
      EXPECT_EQ(r.member->record().RoleDead, 0);
      if (r.event->ID == event_id::OldAgeDeath)
        ++deaths;
      else
        ++picks[rules::GetEventRolePhase(r.member->record().RoleYear)];
    }
    EXPECT_LE(deaths, 1) << year;
  }
  // Without at least one try, the checks on the years between accidents would have tested nothing.
  EXPECT_GT(lastAccidentYear, 0);
  // The middle-aged are asked first at 70 %; the old only after that fails, at 15 %.
  EXPECT_GT(picks[RolePhase::Old], 0);
  // The middle phase wins 70 % of the time and the old about 30 % * 15 % = 4.5 %, some 15 times
  // less. The factor of 8 leaves room for chance.
  EXPECT_GT(picks[RolePhase::Middle], 8 * picks[RolePhase::Old]);
}

}  // namespace
}  // namespace hl::test
