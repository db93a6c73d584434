// The death and end notices, and the game-over route once nobody is left.
#include <climits>

#include "game/model/EventIds.h"
#include "game/rules/careers/RetirementNotice.h"
#include "game/rules/outcomes/ApplyResultList.h"
#include "tests/rules/RulesFixture.h"
#include "tests/rules/careers/CareersTables.h"

namespace hl::test {
namespace {

// Uses the same career tables as the interview tests, here for their death, pet and low-mood rows.
class NoticeTest : public RulesFixture {
 protected:
  std::map<std::string, std::string> Tables() const override { return CareersTables(); }
  // Builds by hand the result that a finished event would leave, with ResultID 1 so that the
  // notices read ResultIndex1.
  EventResult Result(int eventId, std::vector<int> ids, int golde = 0) {
    EventResult r;
    // The id alone gives the event's type, and type and id together then give its row.
    r.gameEvent = cfg.GetEventTypeToConfig(static_cast<EventType>(cfg.GetEventTypeToConfig(eventId)), eventId);
    r.RoleID = std::move(ids);
    r.ResultID = 1;
    r.Golde = golde;
    return r;
  }
};

// In the text xx stands for the first id and po for the second. A loss is red and shortened, -1500
// becoming -$1.5K, a gain is green, and 0 hides the money line.
TEST_F(NoticeTest, DeathNoticeNamesMoneyAndTheLastChangedStat) {
  const struct {
    int golde;
    bool shown;
    const char* line;
  } cases[] = {{-1500, true, "<color=#D71100>-$1.5K</color>"}, {0, false, ""}, {800, true, "<color=#07911C>$800</color>"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.golde);
    NoticeView v =
        BuildDeathNotice(Result(event_id::OldAgeDeath, {kFather, kMother}, c.golde), cfg, save.roleTreeNode);
    EXPECT_EQ(v.moneyShown, c.shown);
    EXPECT_EQ(v.moneyLine, c.line);
    EXPECT_EQ(v.text, "P1走了，P2很难过");
    EXPECT_EQ(v.statType, 3);  // +5 intelligence, then -10 health: the last one shows
    EXPECT_EQ(v.statText, "- 10");
  }
}

// Event 10122 leads to stats row 23, whose health change is INT_MIN. Its size, 2147483648, does
// not fit an int, so the text cannot be made by negating the change as an int.
TEST_F(NoticeTest, TheStatChangeTravelsAsANumberBesideItsText) {
  // Whoever draws the notice again takes the number, never a reading of the text.
  const struct {
    int eventId, change;
    const char* text;
  } cases[] = {{event_id::OldAgeDeath, -10, "- 10"}, {10122, INT_MIN, "- 2147483648"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.eventId);
    NoticeView v = BuildDeathNotice(Result(c.eventId, {kFather}), cfg, save.roleTreeNode);
    EXPECT_EQ(v.statType, 3);
    EXPECT_EQ(v.statChange, c.change);
    EXPECT_EQ(v.statText, c.text);
  }
}

TEST_F(NoticeTest, EndNoticeTextAndPetDeath) {
  NoticeView v = BuildEndNotice(Result(20016, {kFather, kMother}), save.roleTreeNode);
  // Row 20016 has no EventText, so this sentence comes from its ResultIndex1. The pet row below
  // shows its EventText instead, as its result text is only "t".
  EXPECT_EQ(v.text, "P1和P2都累了");

  P(kFather).RolePet = 1, P(kFather).PetYear = 3, P(kFather).RolePetDead = 1;
  const EventResult petDeath = Result(event_id::PetDeath, {kFather});
  NoticeView pet = BuildEndNotice(petDeath, save.roleTreeNode);
  EXPECT_EQ(pet.text, "P1的宠物走了");
  EXPECT_EQ(P(kFather).RolePet, 1) << "building the notice changes nothing";
  // Clearing is a step of its own and comes after the notice is built. It resets the pet, its age
  // and its dead mark together, so that no part of the old pet stays behind.
  ClearDeadPet(petDeath, state);
  EXPECT_EQ(P(kFather).RolePet, 0);
  EXPECT_EQ(P(kFather).PetYear, 0);
  EXPECT_EQ(P(kFather).RolePetDead, 0);
}

// The same result is confirmed twice, with the father first alive and then dead. The answer
// follows the tree at the moment of confirming, not the state in which the result was made.
TEST_F(NoticeTest, LastDeathLeadsToGameOver) {
  P(kMother).RoleDead = 1;
  P(kChild).RoleDead = 1;
  std::vector<int> ids{kFather};
  EventResult r = ApplyResultList(*Result(event_id::OldAgeDeath, {}).gameEvent, 1, ids, {}, state);
  EXPECT_EQ(r.next, NextDialog::DeathNotice);
  P(kFather).RoleDead = 0;  // one still alive: the queue goes on
  EXPECT_FALSE(AfterNoticeConfirmed(r, save.roleTreeNode).gameOver);
  P(kFather).RoleDead = 1;
  AfterNotice after = AfterNoticeConfirmed(r, save.roleTreeNode);
  EXPECT_TRUE(after.gameOver);
  EXPECT_EQ(after.gameOverEventID, event_id::GameOver);
  // The game-over event still needs somebody to be about, so the ids of the last notice travel on
  // with it.
  EXPECT_EQ(after.roleIds, std::vector<int>{kFather});
}

}  // namespace
}  // namespace hl::test
