// Births with twins and triplets, the newborn's name, pets, schooling and jobs.
#include <set>

#include "game/model/EventIds.h"
#include "tests/rules/outcomes/OutcomeTest.h"

namespace hl::test {
namespace {

// The number already born decides which multiples are possible, and the roll then picks the size
// of the birth. The cases sit on both sides of a threshold: with 6 born, 89 still gives twins and
// 90 gives triplets.
TEST_F(OutcomeTest, BirthsGiveTwinsAndTripletsOnceUnlocked) {
  const struct {
    const char* name;
    // Compared with the unlock counts 3 and 6 of the achievement rows.
    int bornBefore;
    int plannedRoll;  // -1: no roll is made
    int babies;
  } cases[] = {
      {"before the twins unlock", 2, -1, 1},
      {"twins unlocked, roll 79", 3, 79, 1},
      {"twins unlocked, roll 80", 3, 80, 2},
      {"triplets unlocked, roll 59", 6, 59, 1},
      {"triplets unlocked, roll 89", 6, 89, 2},
      {"triplets unlocked, roll 90", 6, 90, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Without a fresh family the babies of the previous case would still be among the children,
    // and the counts and indexes below would be off.
    BuildFamily();
    acheve.BuildBaby = c.bornBefore;
    values.SetResertRoleFamilyLove(5);
    if (c.plannedRoll >= 0) rng.planInt(c.plannedRoll);
    // The mother (a spouse) first: the babies still go under the father's node.
    EventResult r = Apply(event_id::BabyBorn, 1, {kMother, kFather});
    // A planned roll left over would mean that the birth drew nothing, and it would leak into the
    // next case.
    EXPECT_EQ(rng.plannedLeft(), 0u);
    EXPECT_EQ(r.BabyNum, c.babies);
    // Asserted rather than expected, because the loop below indexes into this list.
    ASSERT_EQ(participants.size(), 2u + c.babies);
    EXPECT_EQ(participants, r.RoleID);
    const auto& kids = save.roleTreeNode->Children;
    // The family starts with one child, so the babies begin at index 1.
    ASSERT_EQ(kids.size(), 1u + c.babies);
    for (int k = 0; k < c.babies; ++k) {
      const FamilyData& baby = *kids[1 + k]->familyData;
      EXPECT_EQ(participants[2 + k], baby.RoleID);
      EXPECT_EQ(baby.RoleYear, 1);
      EXPECT_EQ(baby.RoleCreater, 1);
      EXPECT_EQ(world.childrenAdded[k], std::make_pair(kFather, baby.RoleID));
    }
    EXPECT_EQ(acheve.BuildBaby, c.bornBefore + c.babies);
    // Each baby adds one to the family love: triplets take it from 5 to 8.
    EXPECT_EQ(values.ResertRoleFamilyLove(), 5 + c.babies);
    EXPECT_EQ(r.next, NextDialog::ResultPanel);
    EXPECT_EQ(r.panel, 1);
  }
}

TEST_F(OutcomeTest, BabiesGetIdsNobodyHas) {
  rng.planInt(90);
  acheve.BuildBaby = 6;
  Apply(event_id::BabyBorn, 1, {kFather, kMother});
  std::set<int> ids;
  int people = 0;
  ForEachPerson(save.roleTreeNode, [&](PersonRef p) {
    ids.insert(p.record->RoleID);
    ++people;
  });
  // Triplets take several new IDs in one call. A repeated ID would leave the set smaller than the
  // number of people.
  EXPECT_EQ(static_cast<int>(ids.size()), people);
}

TEST_F(OutcomeTest, NamingGivesTheButtonsNameAndCostsNothing) {
  // Both the option and the table row carry -500, yet neither is charged: the family keeps its
  // 1000.
  EventResult r = Apply(event_id::NameTheBaby, 3, {kFather, kMother, kChild}, {-500, "小明", ""});
  EXPECT_EQ(P(kChild).Name, "小明");
  EXPECT_EQ(r.Golde, 0);
  EXPECT_EQ(values.ResertRoleFamilyGold(), 1000);
  EXPECT_EQ(r.next, NextDialog::ResultPanel);
  EXPECT_EQ(r.panel, 2);
}

TEST_F(OutcomeTest, PetLivesTwoToFourYearsAndKeepsTheOldDeathMark) {
  P(kFather).RolePetDead = 1;
  for (int years : {2, 4}) {
    rng.planInt(years);
    Apply(event_id::PuppyGift, 1, {kFather});
    EXPECT_EQ(P(kFather).RolePet, 1);
    EXPECT_EQ(P(kFather).PetYear, years);
    EXPECT_EQ(P(kFather).RolePetDead, 1);
  }
  // Five years is past the range: the draw itself refuses it.
  rng.planInt(5);
  EXPECT_THROW(Apply(event_id::PuppyGift, 1, {kFather}), eng::PlannedDrawError);
  rng.clearPlan();
}

TEST_F(OutcomeTest, CareerChoicesSetOccupationMajorAndProficiency) {
  // Occupation by the drawn profession's name.
  Apply(event_id::ChooseJob, 1, {kChild}, {0, "", "教师"});
  EXPECT_EQ(P(kChild).RoleOccupation, 2);
  // Graduation replaces the proficiency with 1..19, even when it was higher.
  rng.planInt(19);
  Apply(event_id::FirstJob, 1, {kFather}, {0, "", "律师"});
  EXPECT_EQ(P(kFather).RoleOccupation, 3);
  EXPECT_EQ(P(kFather).RoleProficiency, 19);
  // A major by its name; the fourth log entry names it.
  auto& log = P(kChild).roleLogData;
  // Fills the log so that there is a fourth entry for the major to be written to.
  for (int i = 0; i < 4; ++i) log.push_back(std::make_shared<RoleLogData>());
  Apply(event_id::ChooseMajor, 1, {kChild}, {0, "数学", ""});
  EXPECT_EQ(P(kChild).RoleEducational, 202);
  EXPECT_EQ(log.back()->text2, "专业：数学");
}

// The drawn basic income replaces the salary instead of being added to it: 120 becomes -20, not
// 100.
TEST_F(OutcomeTest, JobLossLeavesTheBasicIncome) {
  rng.planInt(-20);  // BasicMoney of occupation 1 is [-35, -15)
  Apply(event_id::LaidOff, 3, {kFather});
  EXPECT_EQ(P(kFather).RoleWork, 0);
  EXPECT_EQ(P(kFather).RoleEconomy, -20);
}

// The route depends on the event and not on its stats: neither row changes a stat or kills anyone,
// yet one leads to the result panel and the other to the end notice.
TEST_F(OutcomeTest, MarriageAndLowHappinessRoutes) {
  EXPECT_EQ(Apply(20006, 1, {kFather, kMother}).next, NextDialog::ResultPanel);
  EventResult low = Apply(20016, 1, {kFather});
  EXPECT_EQ(low.next, NextDialog::EndNotice);
  EXPECT_TRUE(low.eventFinished);  // finished at once, not when the notice is confirmed
  EXPECT_EQ(low.RoleID, std::vector<int>{kFather});
}

}  // namespace
}  // namespace hl::test
