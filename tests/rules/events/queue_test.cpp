/*
 * Runs the event queue's rules on a family of two, without opening a dialog. Entries go in through
 * add; check picks the next one, makes it current in q_ and notes its id in the save; finish takes
 * it out again. Until finish is called, further checks hold, so the tests go round in the order
 * add, check, finish. The queue and the save list the same entries and are compared with each
 * other. Other tests cover the new year's rebuild and the resuming of an entry after loading.
 */
#include <gtest/gtest.h>

#include "game/model/EventIds.h"
#include "game/rules/events/DailyCheck.h"
#include "game/rules/events/EventQueue.h"
#include "tests/rules/events/FamilyBuild.h"
#include "tests/rules/support/RuleTables.h"

namespace hl::test {
namespace {

using rules::Dispatch;
using K = rules::Dispatch::Kind;

// SetUp gives each of these ids a row, and the row's type helps decide how its entry is queued and
// started.
constexpr int kSchool = event_id::School1, kJump = 30005, kGameOver = event_id::GameOver, kBroke = 30018,
              kCrowded = event_id::CrowdedHome, kGeneral = 20008;

class QueueRulesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LoadTables(cfg_, {{"GameEvent", EventTable({Ev(kSchool, 1), Ev(kJump, 5), Ev(kGameOver, 20),
                                                Ev(kBroke, 18), Ev(kCrowded, 21), Ev(kGeneral, 8)})}});
    root_ = fam_.person(70);
    child_ = fam_.child(root_, 10);
    // Made once the child hangs on the root, so that both are in it. A test that changes the tree
    // would have to build the roster again.
    roster_ = rules::FamilyRoster::FromTree(root_);
  }
  int rootId() const { return root_->familyData->RoleID; }
  int childId() const { return child_->familyData->RoleID; }
  // Role 0 means no member and event 0 a slot whose event is still to be drawn. The tests leave
  // fixed at false even for school entries, which still land in _GuDingEvent, so that flag does
  // not choose the list.
  static rules::Entry entry(int role, int event, int ymd, bool fixed = false) {
    return std::make_shared<TriggerEventData>(
        TriggerEventData{role, event, ymd, fixed, NullableList<int>::none()});
  }
  void add(const rules::Entry& e) { rules::AddEventTrigger(q_, &save_, &cfg_, e); }
  // Put together for each call from the fixture's own state, so what a check changes is visible in
  // q_ and save_ afterwards.
  rules::QueueView view() { return {q_, save_, cfg_, roster_, log_}; }
  Dispatch check(int today, bool dialogOpen = false) {
    return rules::ChackEventTimeIsSure(view(), today, dialogOpen, false);
  }
  // Needed after a dropped entry as well as after a started one: both stay current until they are
  // removed.
  void finish() { rules::RemoveTriggerEvent(q_, save_, cfg_, log_); }

  ConfigTables cfg_;
  FamilyBuild fam_;
  std::shared_ptr<TreeNode> root_, child_;
  rules::FamilyRoster roster_;
  EventQueueState q_;
  PlayerSaveData save_;
  MessageLog log_;
};

// Entries are added in an order unlike the expected one. The jump dated June starts in March, and
// the fixed school entry dated December also starts, so only the general entry, dated today,
// depends on its date.
TEST_F(QueueRulesTest, EntriesStartInPriorityOrderWhateverTheirDates) {
  add(entry(rootId(), kGeneral, 19900310));
  add(entry(rootId(), kSchool, 19901201));  // fixed: its date only orders it
  add(entry(childId(), kBroke, 19900101));
  add(entry(0, kGameOver, 19900101));
  add(entry(0, kJump, 19900601));
  // A jump without a member goes to the first living person; bankruptcy, queued
  // for the child, always lands on the oldest living person.
  struct Step {
    K kind;
    int event, role;
  } steps[] = {{K::StartRandom, kJump, rootId()},
               {K::ShowGameOver, kGameOver, 0},
               {K::StartRandom, kBroke, rootId()},
               {K::StartFixed, kSchool, rootId()},
               {K::StartRandom, kGeneral, rootId()}};
  for (const Step& s : steps) {
    Dispatch d = check(19900310);
    ASSERT_EQ(d.kind, s.kind) << s.event;
    EXPECT_EQ(d.entry->EventID, s.event);
    EXPECT_EQ(d.roleId, s.role);
    EXPECT_EQ(save_.RunEventID, s.event);
    // The second check must neither start another entry nor replace the current one; the next step
    // relies on finish to free the slot.
    EXPECT_EQ(check(19900310).kind, K::Hold);  // one event at a time
    finish();
  }
  EXPECT_EQ(check(19900310).kind, K::Nothing);
  EXPECT_EQ(save_.RunEventID, 0);
}

// A slot on the 15th is due from the 14th, but not on the 13th, nor two days late on the 17th. The
// day before does not reach over a month's end: 19900230 is not enough for 19900301.
TEST_F(QueueRulesTest, ADatedEntryIsDueWithinADayOfItsDate) {
  struct Case {
    int slot, today;
    bool due;
  } cases[] = {{19900315, 19900314, true},
               {19900315, 19900313, false},
               {19900301, 19900301, true},
               {19900301, 19900230, false},
               {19900315, 19900317, false}};
  for (const Case& c : cases) {
    // An entry that was not due is still queued, and one that was is still current and would make
    // the next check hold, so both are cleared between cases.
    rules::ClearAllEventData(q_, &save_);
    add(entry(0, 0, c.slot));
    Dispatch d = check(c.today);
    EXPECT_EQ(d.kind, c.due ? K::RunDraw : K::Nothing) << c.slot << " on " << c.today;
    EXPECT_EQ(q_.triggerEvent != nullptr, c.due);
  }
}

// A jump that keeps queueing itself (a save holding a loop the tables no longer
// allow) is dropped past the cap, and the next event starts; other events in
// between start the count again.
TEST_F(QueueRulesTest, AChainOfJumpsIsCappedAndTheNextEventStarts) {
  // Waits through the whole chain, although it is due today, because jumps go first.
  add(entry(rootId(), kGeneral, 19900310));
  int jumpsStarted = 0;
  Dispatch d;
  // The bound of 100 only keeps a missing cap from looping for good. Sixteen jumps start, the
  // seventeenth comes back as Drop, and the break leaves that result in d.
  for (int i = 0; i < 100; ++i) {
    add(entry(0, kJump, 19900101));
    d = check(19900310);
    if (d.kind != K::StartRandom || d.entry->EventID != kJump) break;
    ++jumpsStarted;
    finish();
  }
  EXPECT_EQ(d.kind, K::Drop);
  EXPECT_EQ(jumpsStarted, 16);
  finish();
  d = check(19900310);
  EXPECT_EQ(d.kind, K::StartRandom);
  EXPECT_EQ(d.entry->EventID, kGeneral);
  finish();
  // The general event in between has set the count back to nothing, so sixteen more start; had it
  // carried on, the first of them would be dropped.
  for (int i = 0; i < 16; ++i) {
    add(entry(0, kJump, 19900101));
    ASSERT_EQ(check(19900310).kind, K::StartRandom) << i;
    finish();
  }
}

TEST_F(QueueRulesTest, NothingStartsWhileADialogIsOpen) {
  add(entry(0, kJump, 19900101));
  EXPECT_EQ(check(19900101, true).kind, K::Hold);
  // The entry has not been taken either: it waits in the queue for a check with no dialog open.
  EXPECT_EQ(q_.triggerEvent, nullptr);
}

// Equality goes by content, not by pointer: the second slot is a new object with the same role,
// event and date. The two school entries differ only in RoleList, which does not make them
// distinct.
TEST_F(QueueRulesTest, RepeatedEntriesAreQueuedOnce) {
  auto slot = entry(0, 0, 19900315);
  add(slot);
  add(entry(0, 0, 19900315));
  EXPECT_EQ(q_.triggerEventDatas.size(), 1u);
  auto a = entry(rootId(), kSchool, 19900101), b = entry(rootId(), kSchool, 19900101);
  a->RoleList = {1};
  b->RoleList = {2};
  add(a);
  add(b);
  EXPECT_EQ(q_._GuDingEvent.size(), 1u);
}

// The entry left from December must be gone, as the list may hold only draw slots with event 0.
// Five residents in a home for four bring the notice, which goes to the fixed list.
TEST_F(QueueRulesTest, TheNewYearRebuildsTheQueueWithItsDrawSlotsAndTheCrowdedHome) {
  add(entry(rootId(), kGeneral, 19901220));
  save_.OldYearDead = 1;
  save_.YearEventRole = {rootId()};
  auto home = std::make_shared<HoseData>();
  home->mUnitID = 1;  // a home of level 1: room for four
  home->mLeve = 1;
  home->mRoleID = {1, 2, 3, 4, 5};
  save_.hoseDatas.push_back(home);
  eng::Random rng(5);
  rules::ReflushRestartGameEvent(q_, save_, cfg_, 1991, rng, false, log_);
  EXPECT_EQ(save_.NowYear, 1991);
  EXPECT_EQ(save_.OldYearDead, 0);
  EXPECT_TRUE(save_.YearEventRole.empty());
  // The number of slots is two or three, so the test gives bounds and does not rely on what seed 5
  // yields.
  ASSERT_GE(q_.triggerEventDatas.size(), 2u);
  ASSERT_LE(q_.triggerEventDatas.size(), 3u);
  for (const auto& e : q_.triggerEventDatas) {
    EXPECT_EQ(e->EventID, 0);
    EXPECT_EQ(e->EventYMD / 10000, 1991);
    // Cuts the month out of the date: 19910315 / 100 = 199103, and % 100 leaves 3. Slots start in
    // February, so none is due on 1 January when the notice is checked below.
    EXPECT_GE(e->EventYMD / 100 % 100, 2);
  }
  ASSERT_EQ(q_._GuDingEvent.size(), 1u);
  EXPECT_EQ(q_._GuDingEvent[0]->EventID, kCrowded);
  EXPECT_EQ(q_._GuDingEvent[0]->EventYMD, 19910101);
  // The save keeps one list for both kinds: the draw slots plus the one fixed notice.
  EXPECT_EQ(save_.triggerEventDatas.size(), q_.triggerEventDatas.size() + 1);
  // The crowded home has no member and opens its dialog directly.
  EXPECT_EQ(check(19910101).kind, K::ShowWithoutMember);
}

// Only the id of the running event is saved, so resuming has to find the entry by it and make it
// current. How it goes on depends on the entry: without a member, the general event returns to the
// draw.
TEST_F(QueueRulesTest, AnEntrySavedAsRunningResumesAfterLoading) {
  struct Case {
    rules::Entry e;
    K kind;
  };
  Case cases[] = {
      {entry(rootId(), kSchool, 19900101), K::StartFixed},
      {entry(rootId(), kGeneral, 19900310), K::StartRandom},
      {entry(0, kGameOver, 19900101), K::ShowGameOver},
      {entry(0, kGeneral, 19900310), K::RunDraw},  // a draw slot that had its event written in
  };
  for (Case& c : cases) {
    rules::ClearAllEventData(q_, &save_);
    // A slot with another id, queued first, so that simply taking the front entry would fail.
    add(entry(rootId(), 0, 19900320));
    add(c.e);
    save_.RunEventID = c.e->EventID;
    Dispatch d = rules::StopEventTimeIsSure(view());
    EXPECT_EQ(d.kind, c.kind) << c.e->EventID;
    EXPECT_EQ(q_.triggerEvent, c.e);
  }
  rules::ClearAllEventData(q_, &save_);
  save_.RunEventID = kGeneral;  // nothing of that id is queued
  EXPECT_EQ(rules::StopEventTimeIsSure(view()).kind, K::Nothing);
  // An id with no entry behind it is cleared, so the save does not go on naming an event that is
  // not running.
  EXPECT_EQ(save_.RunEventID, 0);
}

// Covers both ways an entry becomes current, by a check and by resuming. Drop still makes the
// entry current; finish must then clear it from the queue and the save, or it would be picked
// again.
TEST_F(QueueRulesTest, ACurrentEntryWithoutAMemberNodeIsDroppedAndTheQueueMovesOn) {
  const int gone = 10009999;
  struct Case {
    rules::Entry e;
    bool resume;
  } cases[] = {
      {entry(gone, kSchool, 19900101), false},   // fixed, member gone
      {entry(0, kSchool, 19900101), false},      // fixed, no member and not a home notice
      {entry(gone, kGeneral, 19900310), false},  // dated
      {entry(gone, kGeneral, 19900310), true},   // saved as running
  };
  for (Case& c : cases) {
    rules::ClearAllEventData(q_, &save_);
    add(c.e);
    // Dated one day after the check, hence already due, and it has a member, so it is what must
    // start next. In the resumed case it shares its event id with the dropped entry, and the one
    // queued first is taken.
    add(entry(rootId(), kGeneral, 19900311));
    save_.RunEventID = c.e->EventID;
    Dispatch d = c.resume ? rules::StopEventTimeIsSure(view()) : check(19900310);
    ASSERT_EQ(d.kind, K::Drop) << c.e->RoleID;
    EXPECT_EQ(d.entry, c.e);
    finish();
    EXPECT_EQ(q_.triggerEvent, nullptr);
    EXPECT_EQ(save_.RunEventID, 0);
    Dispatch next = check(19900310);
    EXPECT_EQ(next.kind, K::StartRandom);
    EXPECT_NE(next.entry, c.e);
    for (const auto& e : save_.triggerEventDatas) EXPECT_NE(e, c.e);
  }
}

TEST_F(QueueRulesTest, AStartedEntryJoinsTheSavedListOnce) {
  add(entry(rootId(), kSchool, 19900101));
  // Set by hand and not through add, so this entry is in neither list until ReflushTriggerEvent
  // puts it there.
  q_.triggerEvent = entry(rootId(), kGeneral, 19900310);
  rules::ReflushTriggerEvent(q_, save_);
  rules::ReflushTriggerEvent(q_, save_);
  // The two are the started entry and the school entry, which joins the dated list at this point.
  // The second call adds nothing.
  EXPECT_EQ(q_.triggerEventDatas.size(), 2u);
  EXPECT_EQ(save_.triggerEventDatas.size(), 2u);
  finish();
  EXPECT_EQ(save_.triggerEventDatas.size(), 1u);
}

TEST_F(QueueRulesTest, AFinishedFixedEntryDoesNotComeDueAgainFromTheRandomList) {
  // The fixed entry rides in the random list once another event has started.
  auto fixed = entry(rootId(), kSchool, 19900101);
  add(fixed);
  q_.triggerEvent = entry(rootId(), kGeneral, 19900101);
  rules::ReflushTriggerEvent(q_, save_);
  // Removes the general entry only; the fixed one is now in both lists.
  finish();
  ASSERT_EQ(check(19900101).entry, fixed);
  // Has to take the entry out of both lists. Left in the dated one, it would be due again on its
  // own date and start a second time.
  finish();
  EXPECT_EQ(check(19900101).kind, K::Nothing);
  EXPECT_EQ(q_.triggerEventDatas.size(), 0u);
}

}  // namespace
}  // namespace hl::test
