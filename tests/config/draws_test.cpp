// Initial values of a new member: the bounds and order of every draw, checked with
// planned draws (a planned value outside a draw's bounds throws).
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/rules/tables/ConfigTables.h"
#include "tests/config/ConfigFixture.h"

namespace hl::test {
namespace {

class Draws : public ::testing::Test {
 protected:
  void SetUp() override { LoadFixture(t); }

  // The next integer draw of f is over exactly [lo, hi): both ends pass, one
  // past either end is refused.
  void ExpectIntBounds(const std::function<void()>& f, int lo, int hi, const std::string& what) {
    for (int v : {lo, hi - 1}) {
      rng.clearPlan();
      rng.planInt(v);
      EXPECT_NO_THROW(f()) << what << " planned " << v;
    }
    for (int v : {lo - 1, hi}) {
      rng.clearPlan();
      rng.planInt(v);
      EXPECT_THROW(f(), eng::PlannedDrawError) << what << " planned " << v;
    }
    rng.clearPlan();
  }

  ConfigTables t;
  eng::Random rng{7};
};

TEST_F(Draws, AgeOfANewMember) {
  struct Case {
    RoleChild kind;
    int partnerAge;
    int lo, hi;  // [lo, hi) of the draw
  } cases[] = {
      {RoleChild::Mate, 22, 22, 26},  // 22 - 3 is clamped up to 22
      {RoleChild::Mate, 25, 22, 29},  // 25 - 3 = 22 is still clamped
      {RoleChild::Mate, 26, 23, 30},
      {RoleChild::Mate, 40, 37, 44},
  };
  for (const Case& c : cases)
    ExpectIntBounds([&] { t.GetInitRoleYear(c.kind, c.partnerAge, rng); }, c.lo, c.hi,
                    "partner " + std::to_string(c.partnerAge));
  // A fixed age draws nothing.
  uint64_t before = rng.draws();
  EXPECT_EQ(t.GetInitRoleYear(RoleChild::Protagonist, 22, rng), 22);
  EXPECT_EQ(t.GetInitRoleYear(RoleChild::Leading, 30, rng), 1);
  EXPECT_EQ(rng.draws(), before);
}

TEST_F(Draws, StatCellsOfOneOrTwoElements) {
  // Protagonist: Health ["60"], Intelligence ["20","40"], Charm ["40","120"]; Mate: Charm ["50"].
  ExpectIntBounds([&] { t.GetRoleHealth(RoleChild::Protagonist, rng); }, 0, 60, "health [60]");
  ExpectIntBounds([&] { t.GetRoleIntelligence(RoleChild::Protagonist, rng); }, 20, 40, "intelligence [20,40]");
  ExpectIntBounds([&] { t.GetRoleCharm(RoleChild::Protagonist, rng); }, 40, 120, "charm [40,120]");
  ExpectIntBounds([&] { t.GetRoleCharm(RoleChild::Mate, rng); }, 0, 50, "charm [50]");
  ExpectIntBounds([&] { t.GetRoleHappy(RoleChild::Leading, rng); }, 70, 101, "happy [70,101]");

  eng::LogCapture log;
  EXPECT_EQ(t.GetRoleHealth(RoleChild::None, rng), 0);
  EXPECT_TRUE(log.contains(eng::LogLevel::Error, " GameInitStats  is null ! id: None"));
}

TEST_F(Draws, ProficiencyByEducationWorkAndAge) {
  struct Case {
    RoleChild kind;
    int age, specialty, work;
    int planned;  // -1: no draw expected
    int expected;
  } cases[] = {
      {RoleChild::Protagonist, 40, 201, 1, 5, 15},   // 5 + (40 - 22) * 0.6 = 5 + 10.8 -> 15
      {RoleChild::Protagonist, 40, 201, 0, 29, 29},  // not working: the draw alone
      {RoleChild::Protagonist, 22, 201, 1, 7, 7},
      {RoleChild::Protagonist, 40, 0, 1, -1, 13},    // no specialty: (40 - 18) * 0.6 = 13.2
      {RoleChild::Protagonist, 40, 0, 0, -1, 0},
      {RoleChild::Mate, 30, 201, 1, 10, 14},         // mate range [10, 20): 10 + 4.8
      {RoleChild::Leading, 30, 201, 1, -1, 0},
  };
  for (const Case& c : cases) {
    rng.clearPlan();
    uint64_t before = rng.draws();
    if (c.planned >= 0) rng.planInt(c.planned);
    EXPECT_EQ(t.GetRoleProficiency(c.kind, c.age, c.specialty, c.work, rng), c.expected) << c.age << "/" << c.work;
    EXPECT_EQ(rng.draws() - before, c.planned >= 0 ? 1u : 0u);
  }
  ExpectIntBounds([&] { t.GetRoleProficiency(RoleChild::Protagonist, 40, 201, 1, rng); }, 5, 30, "proficiency");
}

TEST_F(Draws, NewbornEconomyDriftsWithTheYears) {
  // Money 0, start year 1990: every 20 years low falls by 20, drawn towards 1.5 * low,
  // until the cap of -25 holds it, so a child born centuries on costs what one did at 20 years.
  for (GameInitStats& row : t.statsData.datas)
    if (row.ID == static_cast<int>(RoleChild::Leading)) row.Money = 0;
  struct Case {
    int familyTime;
    float planned;
    int expected;
  } cases[] = {
      {20090101, 0.0f, 0},                                                      // 19 years: no step yet
      {20100101, -20.0f, -20}, {20100101, -29.9f, -29},                         // one step, truncated toward zero
      {20500101, -25.0f, -25}, {24000101, -37.5f, -37}, {29900101, -30.0f, -30},  // capped at -25
  };
  for (const Case& c : cases) {
    rng.clearPlan();
    rng.planFloat(c.planned);
    EXPECT_EQ(t.GetRoleInitEconomy(RoleChild::Leading, c.familyTime, rng), c.expected) << c.familyTime;
  }
  // Beyond the bounds is refused: the draw is over exactly [low, 1.5 * low].
  for (auto [time, outside] : {std::pair{20100101, -19.0f}, {20100101, -31.0f}, {24000101, -24.0f}, {24000101, -38.0f}}) {
    rng.clearPlan();
    rng.planFloat(outside);
    EXPECT_THROW(t.GetRoleInitEconomy(RoleChild::Leading, time, rng), eng::PlannedDrawError) << outside;
  }
  rng.clearPlan();
  uint64_t before = rng.draws();
  EXPECT_EQ(t.GetRoleInitEconomy(RoleChild::Mate, 20500101, rng), 0);
  EXPECT_EQ(rng.draws(), before);
}

TEST_F(Draws, SchoolsWithAndWithoutASpecialty) {
  // One draw per level, in level order, over 1..number of schools.
  for (int educational : {0, -1, 201}) {
    rng.clearPlan();
    for (int v : {3, 2, 1, 4}) rng.planInt(v);
    std::array<int, 4> s = t.GetSchoolID(educational, rng);
    EXPECT_EQ(rng.plannedLeft(), 0u);
    EXPECT_EQ(s[0], 3);
    EXPECT_EQ(s[1], 2);
    EXPECT_EQ(s[2], 1);
    EXPECT_EQ(s[3], educational > 0 ? 4 : 0) << educational;
  }
  rng.clearPlan();
  rng.planInt(4);  // primary has only three schools
  EXPECT_THROW(t.GetSchoolID(0, rng), eng::PlannedDrawError);
  rng.clearPlan();
  // A level whose row is not at its place gets no school.
  t.schoolData.datas.erase(t.schoolData.datas.begin() + 1);
  for (int v : {1, 1, 1}) rng.planInt(v);
  std::array<int, 4> s = t.GetSchoolID(201, rng);
  EXPECT_EQ(s, (std::array<int, 4>{1, 0, 0, 0}));
}

TEST_F(Draws, OccupationRedrawsUntilAnEligibleProfession) {
  // Rows: 0 P1, 1 P2, 2 P3 (needs 3 births), 3 P0, 4 P2.
  rng.planInt(2);
  rng.planInt(3);
  rng.planInt(4);
  EXPECT_EQ(t.GetInitRoleOccupation(0, rng), 2);
  EXPECT_EQ(rng.plannedLeft(), 0u);
  rng.planInt(2);
  EXPECT_EQ(t.GetInitRoleOccupation(3, rng), 3);

  // No row can ever be drawn: an error, not an endless loop.
  ConfigTables locked;
  LoadFixture(locked);
  for (auto& r : locked.occuData.datas)
    if (r.AcheveID == 0) r.Profession = 0;
  eng::LogCapture log;
  EXPECT_EQ(locked.GetInitRoleOccupation(0, rng), 0);
  EXPECT_EQ(log.count(eng::LogLevel::Error), 1);
}

TEST_F(Draws, SpecialtyEconomyAndNames) {
  rng.planInt(1);
  EXPECT_EQ(t.GetInitRoleSpecialty(2, rng), 202);  // first row of profession 2
  rng.planInt(0);
  EXPECT_EQ(t.GetInitRoleSpecialty(1, rng), 0);    // "0": no college major
  uint64_t before = rng.draws();
  EXPECT_EQ(t.GetInitRoleSpecialty(0, rng), 0);    // empty SpecialtyID
  EXPECT_EQ(t.GetInitRoleSpecialty(9, rng), 0);
  EXPECT_EQ(rng.draws(), before);

  // Every row of the profession draws; the last draw counts.
  rng.planInt(199);
  rng.planInt(300);
  EXPECT_EQ(t.GetRoleEconomy(RoleChild::Protagonist, 0, 1, 2, rng), 300);
  rng.planInt(-21);
  rng.planInt(-50);
  EXPECT_EQ(t.GetRoleEconomy(RoleChild::Protagonist, 0, 0, 2, rng), -50);
  EXPECT_EQ(t.GetRoleEconomy(RoleChild::Protagonist, 0, 1, 9, rng), 0);
  ExpectIntBounds([&] { t.GetRoleEconomy(RoleChild::Mate, 50, 1, 1, rng); }, 90, 150, "working money");

  rng.planInt(1);
  EXPECT_EQ(t.GetFamilyRoleName(RoleSex::Boy, rng), "浩然");
  rng.planInt(1);
  EXPECT_EQ(t.GetFamilyRoleName(RoleSex::Girl, rng), "梓涵");
  rng.planInt(2);
  EXPECT_EQ(t.GetRandomFamilyName(rng), "张");
  ExpectIntBounds([&] { t.GetRandomFamilyName(rng); }, 0, 3, "family name");
}

TEST_F(Draws, MalformedCellFailsTheDrawWithAMessage) {
  t.statsData.datas[0].Intelligence = {"20", "4o"};
  eng::LogCapture log;
  uint64_t before = rng.draws();
  EXPECT_EQ(t.GetRoleIntelligence(RoleChild::Protagonist, rng), 0);
  EXPECT_EQ(rng.draws(), before);
  EXPECT_TRUE(log.contains(eng::LogLevel::Error, "GameInitStats: ID 1: cell \"4o\" of Intelligence is not a decimal integer"));
}

}  // namespace
}  // namespace hl::test
