/*
 * Checks who takes part in a family event and how an event started directly gets its queue entry.
 * Each test grows a small tree in root_. The roles() helper then turns that tree into a roster and
 * asks GetEventRoleList for the participant ids in order. The last test goes through
 * ExecuteRoleEvent instead, which also writes the current entry and the save.
 */
#include "game/rules/events/Participants.h"

#include <gtest/gtest.h>

#include <set>

#include "game/model/EventIds.h"
#include "tests/rules/events/FamilyBuild.h"

namespace hl::test {
namespace {

GameEvent event(int id, EventType type, int conditions, int tow = 0) {
  GameEvent e;
  e.ID = id;
  e.EventType = static_cast<int>(type);
  e.Conditions = conditions;
  e.ConditionsTow = tow;
  return e;
}

class ParticipantsTest : public ::testing::Test {
 protected:
  // The roster is rebuilt on each call, so people added to the tree between two calls are seen.
  // The id must belong to someone in the tree, because the result of find is dereferenced
  // unchecked.
  std::vector<int> roles(const GameEvent& e, int personId) {
    roster_ = rules::FamilyRoster::FromTree(root_);
    return rules::GetEventRoleList(e, *roster_.find(personId), roster_, rng_);
  }
  FamilyBuild fam_;
  std::shared_ptr<TreeNode> root_;
  rules::FamilyRoster roster_;
  eng::Random rng_{11};
};

TEST_F(ParticipantsTest, ACouplesEventListsTheWomanFirst) {
  root_ = fam_.person(30, 0);
  const MateData& wife = fam_.marry(root_, 28, 1);
  const int husband = root_->familyData->RoleID;
  for (int who : {husband, wife.RoleID})
    EXPECT_EQ(roles(event(1, EventType::EventBirth, 2), who), (std::vector<int>{wife.RoleID, husband}))
        << who;
  // With Conditions 0 the same wife is listed alone: being married does not bring in the husband.
  EXPECT_EQ(roles(event(1, EventType::EventGeneral, 0), wife.RoleID), std::vector<int>{wife.RoleID});
}

TEST_F(ParticipantsTest, AGroupEventTakesDistinctAdultsOrTheMemberAlone) {
  root_ = fam_.person(40);
  fam_.child(root_, 10);  // too young
  fam_.child(root_, 70);  // too old
  fam_.child(root_, 20);
  // The 3 counts the member too, so two other adults are needed. Ages 10 and 70 fall outside 18 to
  // 59, which leaves only the one aged 20.
  const GameEvent three = event(1, EventType::EventGeneral, 2, 3);
  const int me = root_->familyData->RoleID;
  EXPECT_EQ(roles(three, me), std::vector<int>{me});  // only one other adult

  fam_.child(root_, 30);
  fam_.child(root_, 50);
  // Three adults now compete for two places, so the draw is repeated to cover different picks.
  for (int i = 0; i < 20; ++i) {
    std::vector<int> list = roles(three, me);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0], me);
    // A set drops repeats, so a size of 2 proves that the two others are different people.
    std::set<int> others(list.begin() + 1, list.end());
    EXPECT_EQ(others.size(), 2u);
    for (int id : others) {
      int age = roster_.find(id)->record().RoleYear;
      EXPECT_TRUE(age >= 18 && age <= 59) << age;
    }
  }
}

TEST_F(ParticipantsTest, TheCoupleAndTheirNewestChild) {
  root_ = fam_.person(30, 0);
  const MateData& wife = fam_.marry(root_, 28, 1);
  fam_.child(root_, 3);
  auto newest = fam_.child(root_, 0);
  // The question is asked for the wife, yet the husband comes first, the reverse of the birth
  // event's order. The child aged 3 is left out.
  EXPECT_EQ(roles(event(event_id::NameTheBaby, EventType::EventGeneral, 2), wife.RoleID),
            (std::vector<int>{root_->familyData->RoleID, wife.RoleID, newest->familyData->RoleID}));
}

TEST_F(ParticipantsTest, AnEventStartedOutsideTheQueueGetsAnEntryDatedToday) {
  root_ = fam_.person(40);
  fam_.child(root_, 30);
  fam_.child(root_, 25);
  roster_ = rules::FamilyRoster::FromTree(root_);
  EventQueueState q;
  PlayerSaveData save;
  const GameEvent group = event(20001, EventType::EventGeneral, 2, 2);
  const rules::Person& me = *roster_.find(root_->familyData->RoleID);
  std::vector<int> list = rules::ExecuteRoleEvent(q, save, group, me, roster_, 19900412, rng_);
  ASSERT_TRUE(q.triggerEvent);
  EXPECT_EQ(q.triggerEvent->EventID, 20001);
  EXPECT_EQ(q.triggerEvent->RoleID, me.id());
  EXPECT_EQ(q.triggerEvent->EventYMD, 19900412);
  EXPECT_EQ(save.RunEventID, 20001);
  EXPECT_EQ(std::vector<int>(q.triggerEvent->RoleList.begin(), q.triggerEvent->RoleList.end()), list);
  ASSERT_EQ(save.triggerEventDatas.size(), 1u);
  // This compares pointers: the save and the queue share one entry, so a change through either is
  // seen by both.
  EXPECT_EQ(save.triggerEventDatas[0], q.triggerEvent);
  // Resumed later, the entry keeps the participants it was started with.
  EXPECT_EQ(rules::ExecuteRoleEvent(q, save, group, me, roster_, 19900413, rng_), list);
  // The second call passed the 13th, so a date still on the 12th shows that the first entry was
  // kept.
  EXPECT_EQ(q.triggerEvent->EventYMD, 19900412);
}

}  // namespace
}  // namespace hl::test
