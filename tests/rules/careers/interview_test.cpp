// The job interview: the offer and its requirements, the chance, the roll and its result.
#include "game/rules/careers/InterviewRoll.h"
#include "tests/rules/RulesFixture.h"
#include "tests/rules/careers/CareersTables.h"

namespace hl::test {
namespace {

// Runs on the shared career tables, which the base fixture obtains through Tables().
class InterviewTest : public RulesFixture {
 protected:
  std::map<std::string, std::string> Tables() const override { return CareersTables(); }
  // The look-up result is dereferenced unchecked, so the id must be an EventType 10 row of the
  // tables, as 10081 and 10082 are.
  const GameEvent& Interview(int id = event_id::JobInterview) {
    return *cfg.GetEventTypeToConfig(EventType::EventFindWork, id);
  }
};

// Row 501 divides the sum of the four stats by its Chance. Rows 502 and 503 take the one stat
// marked in Stats, and 503, with Operation 1, divides it by its ChanceNumber.
TEST_F(InterviewTest, ChanceFromTheMembersStats) {
  RoleBaseData m;
  m.RoleIntelligence = 60, m.RoleCharm = 40, m.RoleHealth = 80, m.RoleHappy = 70;
  const struct {
    int row, charm, chance;
  } cases[] = {
      {501, 40, 50},    // (60 + 40 + 80 + 70) / 500 * 100
      {502, 40, 40},    // the charm itself
      {502, 150, 100},  // charm of 100 or more counts as 100
      {503, 40, 20},    // health 80 / 4
      {504, 40, 0},     // no stat named
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    m.RoleCharm = c.charm;
    EXPECT_EQ(GetBtnChance(m, *cfg.GetEventChanceID(c.row)), c.chance);
  }
  // The four stats add up to 600, and 600 / 500 * 100 gives the 120 that is cut to 100.
  m.RoleIntelligence = m.RoleCharm = 200, m.RoleHealth = m.RoleHappy = 100;
  EXPECT_EQ(InterviewButtonChance(Interview(), 0, m, cfg), 100);  // 120 before the cap
  // Option 1 has 0 as its EventChance, so no chance row belongs to it. The answer is -1, which
  // keeps "no chance to show" apart from a real chance of 0.
  EXPECT_EQ(InterviewButtonChance(Interview(), 1, m, cfg), -1);
}

// Each requirement is judged by itself and coloured blue when met and red when not. A college
// counts by rank: 3 is enough when the draw is 2, but 1 is too low when the draw is 3.
TEST_F(InterviewTest, RequirementsMetOrNot) {
  // Lawyer (profession 3): the major 301, any of the four colleges.
  RoleBaseData& m = P(kFather);
  m.RoleOccupation = 3;
  m.RoleProficiency = 25;  // post level 1
  const struct {
    const char* name;
    int educational, college, collegeDraw;
    bool majorMet, collegeMet;
    const char* majorText;
    const char* collegeText;
  } cases[] = {
      {"the asked major, a high enough college", 301, 3, 2, true, true, "<color=#0000FF>专业：法学</color>",
       "<color=#0000FF>大学：江南大学</color>"},
      {"another major, no college", 201, 0, 0, false, false, "<color=#FF0000>专业：法学</color>",
       "<color=#FF0000>大学：云城学院</color>"},
      {"a college below the one asked", 301, 1, 3, true, false, "<color=#0000FF>专业：法学</color>",
       "<color=#FF0000>大学：东海大学</color>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    m.RoleEducational = c.educational;
    m.RoleSchoolID = {1, 1, 1, c.college};
    // The plans must follow the order in which the offer draws: salary, major, college. The
    // plannedLeft check below then proves that exactly these were used up.
    rng.planInt(300);  // salary [230, 400)
    rng.planInt(0);    // the only major
    rng.planInt(c.collegeDraw);
    InterviewOffer o = FirstInterviewOffer(m, cfg, rng, LanguageType::CN);
    EXPECT_EQ(rng.plannedLeft(), 0u);
    EXPECT_EQ(o.WorkMoney, 340);  // 300 + the level's 40
    EXPECT_EQ(o.salaryLine, "工资：340");
    EXPECT_EQ(o._listHy, 3);
    EXPECT_TRUE(o.proficiency.met);
    EXPECT_EQ(o.specialty.met, c.majorMet);
    EXPECT_EQ(o.specialty.text, c.majorText);
    EXPECT_EQ(o.college.met, c.collegeMet);
    EXPECT_EQ(o.college.text, c.collegeText);
  }
}

// The first offer runs on seeded values, and the 3 is planned only afterwards. Planned earlier, it
// would be taken by the first offer and never reach the reroll.
TEST_F(InterviewTest, RerollWithoutCollegeDrawsARowFromOneToEight) {
  RoleBaseData& m = P(kFather);
  m.RoleProficiency = 25;
  InterviewOffer o = FirstInterviewOffer(m, cfg, rng, LanguageType::CN);
  rng.planInt(3);
  RerollInterviewOffer(o, 2, m, cfg, rng, 0, LanguageType::CN);
  EXPECT_EQ(o.dincHy, 3);
  EXPECT_EQ(o._listHy, 3);
}

// The option's position alone decides the tap, in the order of EventOptions in row 10081.
TEST_F(InterviewTest, TapsDeclineApplyOrReroll) {
  EXPECT_EQ(InterviewTapOf(Interview(), 0), InterviewTap::Apply);
  EXPECT_EQ(InterviewTapOf(Interview(), 1), InterviewTap::Decline);
  EXPECT_EQ(InterviewTapOf(Interview(), 2), InterviewTap::RerollSameRow);
  EXPECT_EQ(InterviewTapOf(Interview(), 3), InterviewTap::RerollOtherRow);
}

// The roll passes when it is not above the chance: 50 against 50 passes, 51 fails, and a chance of
// 0 fails even a roll of 1. Only a pass hands over the offer's profession and salary, while either
// outcome applies its own stats row.
TEST_F(InterviewTest, PassedInterviewGivesThePostAndFailedOneOnlyTheStats) {
  const struct {
    int roll, chance;
    bool passed;
  } cases[] = {{50, 50, true}, {51, 50, false}, {99, 100, true}, {1, 0, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.roll);
    // Each case changes the father's record, so the family is built anew, and the reference to him
    // is taken only after that.
    BuildFamily();
    RoleBaseData& m = P(kFather);
    m.RoleWork = 0;
    m.RoleHappy = 20;
    m.RoleProficiency = 50;
    InterviewOffer offer;
    // The offer is filled in by hand, so profession 2 and a salary of 180 can be told from the
    // father's own 1 and 120.
    offer.dincHy = 2, offer._listHy = 2, offer.WorkMoney = 180;
    rng.planInt(c.roll);
    InterviewRollResult roll = RollInterview(Interview(), 0, c.chance, m, state);
    EventResult r = ApplyInterview(Interview(), roll, kFather, offer, state);
    EXPECT_EQ(r.ResultID, c.passed ? 1 : 2);
    EXPECT_EQ(m.RoleWork, c.passed ? 1 : 0);
    EXPECT_EQ(m.RoleOccupation, c.passed ? 2 : 1);
    EXPECT_EQ(m.RoleEconomy, c.passed ? 180 : 120);
    // Golde carries the salary for the result dialog and stays 0 on a failure.
    EXPECT_EQ(r.Golde, c.passed ? 180 : 0);
    // Stats row 20 adds 5 to the 20 set above.
    EXPECT_EQ(m.RoleHappy, c.passed ? 25 : 20);
    EXPECT_EQ(m.RoleHealth, c.passed ? 4 : 0);  // -30 on 4 stops at 0
    EXPECT_EQ(r.RoleID, std::vector<int>{kFather});
    EXPECT_EQ(r.panel, 1);
  }
}

// ResultIndex1 of event 10082 is just "0". The chance passed in is 0, which would lose any roll,
// so a result of 1 together with an empty log shows that none was made.
TEST_F(InterviewTest, AResultListStartingWithZeroPassesWithoutARoll) {
  InterviewRollResult roll = RollInterview(Interview(10082), 0, 0, P(kFather), state);
  EXPECT_EQ(roll.ResultIndex, 1);
  EXPECT_TRUE(world.log.lines().empty());
  // Option 1 declines, so the index is 0, neither pass nor fail, whatever the chance.
  EXPECT_EQ(RollInterview(Interview(), 1, 50, P(kFather), state).ResultIndex, 0);
}

}  // namespace
}  // namespace hl::test
