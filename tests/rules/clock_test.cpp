// The game clock on the rules alone: what holds it, the resume rule, the stop
// button, a frame's day, and the hooks it runs over a family of its own.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/rules/calendar/ClockHooks.h"
#include "game/rules/calendar/GameClock.h"
#include "game/rules/events/EventQueue.h"

namespace hl {
namespace {

// Each hold has its own bit in HeldBy, so two holds at once show as both bits. The clock may run
// only when no bit is left.
TEST(GameClockTest, OnlyWhenNothingHoldsItDoesTheResumeRuleLetTheClockGo) {
  struct Case {
    const char* name;
    bool dialog, event, stop;
    unsigned held;
  } cases[] = {
      {"nothing", false, false, false, kHeldByNothing},
      {"a dialog", true, false, false, kHeldByDialog},
      {"an event", false, true, false, kHeldByEvent},
      {"the stop button", false, false, true, kHeldByStop},
      {"a dialog over an event", true, true, false, kHeldByDialog | kHeldByEvent},
  };
  eng::setLogEcho(false);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameClock clock;
    int resumes = 0;
    // The callbacks capture by reference, which is fine here because the clock lives no longer
    // than its case and its counter.
    clock.dialogOpen = [&] { return c.dialog; };
    clock.eventRunning = [&] { return c.event; };
    clock.afterResume = [&] { ++resumes; };
    clock.touchStop = c.stop;
    // The clock must be held first, as the resume rule does nothing on a running one.
    clock.Hold();
    clock.ReflushPausedState();
    EXPECT_EQ(clock.HeldBy(), c.held);
    EXPECT_EQ(clock.paused, c.held != kHeldByNothing);
    // The count is 1 even in the held cases: afterResume runs whenever the rule looks at a paused
    // clock, also when the clock then stays paused.
    EXPECT_EQ(resumes, 1);
    clock.paused = false;
    clock.ReflushPausedState();
    EXPECT_EQ(resumes, 1) << "a running clock has nothing to resume";
  }
}

// The stop is kept in touchStop, apart from paused. That is why the resume rule can tell the
// player's stop from a finished dialog, and only a second press clears it.
TEST(GameClockTest, TheStopButtonStopsARunningClockAndFreesAStoppedOne) {
  GameClock clock;
  clock.Run();
  clock.PressStop();
  EXPECT_TRUE(clock.paused);
  EXPECT_TRUE(clock.touchStop);
  clock.ReflushPausedState();
  EXPECT_TRUE(clock.paused) << "closing a dialog does not undo the player's stop";
  clock.PressStop();
  EXPECT_FALSE(clock.paused);
  EXPECT_FALSE(clock.touchStop);
}

// A frame of 0.11 holds three days. The first Tick adds one and keeps the rest, two Ticks of 0 pay
// out the others, and the fourth finds nothing, so the 10th becomes the 13th. It also shows that
// the 1.0 passed in while held was not saved up.
TEST(GameClockTest, AFrameAddsAtMostOneDayAndCarriesTheRest) {
  GameClock clock;
  clock.date = {2000, 5, 10};
  clock.Hold();
  EXPECT_FALSE(clock.Tick(1.0f)) << "a held clock keeps its date";
  clock.Run();
  EXPECT_TRUE(clock.Tick(0.11f));  // three days' worth
  EXPECT_TRUE(clock.Tick(0));
  EXPECT_TRUE(clock.Tick(0));
  EXPECT_FALSE(clock.Tick(0));
  EXPECT_EQ(clock.date.Packed(), 20000513);
}

// A host that records what the hooks asked of it and plays each started entry
// to its end, as the fast years do (or leaves it running, as a dialog would).
struct RecordingHost : ClockHost {
  explicit RecordingHost(GameState& s) : s(s) {}
  // The roster is rebuilt from the tree on every call, so births and deaths show at once. The
  // returned reference is to a field that the next call overwrites.
  const rules::FamilyRoster& Roster() override {
    roster = rules::FamilyRoster::FromTree(s.save->roleTreeNode);
    return roster;
  }
  FamilyObserver& Scene() override { return scene; }
  // A dispatch without an entry is recorded as 0. Taking the entry off the queue is what ends the
  // event; with finishEvents off it stays there and counts as still running.
  void StartEvent(const rules::Dispatch& d) override {
    started.push_back(d.entry ? d.entry->EventID : 0);
    if (!finishEvents) return;
    rules::RemoveTriggerEvent(s.queue, *s.save, s.tables, s.log);
  }
  void WriteSave() override { ++saves; }
  struct Months : FamilyObserver {
    std::vector<int> seen;
    void MonthStarted(int id) override { seen.push_back(id); }
  } scene;
  GameState& s;
  rules::FamilyRoster roster;
  std::vector<int> started;
  bool finishEvents = true;
  int saves = 0;
};

// One person and one clock, with the hooks wired to a recording host.
class ClockHooksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::setLogEcho(false);
    FamilyData& me = *g.save->roleTreeNode->familyData;
    me.RoleID = 10000001;
    me.RoleYear = 30;
    me.RoleCreater = 1;
    me.RoleEconomy = 250;
    me.RoleSchoolID = {0, 0, 0, 0};
    g.values.gold = 1000;
    // The game's months have 30 days, so one step from here crosses a day, a month and a year at
    // once.
    clock.date = {2000, 12, 30};
    clock.calendar().tracer = [this](const char* name) { trace.emplace_back(name); };
    // Starting comes last, when date, family and tracer are in place. It settles no month by
    // itself, since the gold is 1250 and not 1500 after the first day.
    hooks.StartRunning();
  }
  // Puts an entry straight into the fixed list, so no yearly draw is needed. Entries start in the
  // order they were queued.
  void QueueFixed(int eventId) {
    auto e = std::make_shared<TriggerEventData>();
    e->RoleID = 10000001;
    e->EventID = eventId;
    e->BGUDing = true;
    g.queue._GuDingEvent.push_back(e);
  }
  // The order of these fields matters: the game state takes the tables, the host takes the state,
  // and the hooks take clock, state and host, so each must be built before its user.
  ConfigTables tables;
  StandaloneGameState g{tables};
  GameClock clock;
  RecordingHost host{g.state};
  ClockHooks hooks{clock, g.state, host};
  std::vector<std::string> trace;
};

// The trace fixes the order: yearly hooks, then monthly ones, and the daily check last. The income
// of 250 on 1000 gold makes the 1250 below.
TEST_F(ClockHooksTest, ANewYearRunsEveryHookOnceInTheGamesOrder) {
  clock.AdvanceDay();
  EXPECT_EQ(trace, (std::vector<std::string>{"ReflushRestartGameEvent", "ReflushLoveEvent", "ReflushFamilyStats",
                                             "RefushRoleYearEvent", "ReflushRoleMonthEvent", "ReflushAddFamilyMoney",
                                             "ChackEventTimeIsSure"}));
  EXPECT_EQ(clock.date.Packed(), 20010101);
  EXPECT_EQ(g.save->roleTreeNode->familyData->RoleYear, 31) << "the year's pass reaches a person without a node";
  EXPECT_EQ(host.scene.seen, std::vector<int>{10000001}) << "the scene hears of the new month";
  EXPECT_EQ(g.values.gold, 1250) << "the month is settled";
}

TEST_F(ClockHooksTest, AMonthIsSettledOnceHoweverOftenTheClockResumesInIt) {
  clock.AdvanceDay();
  // Each pass resumes the clock within the same month, and the gold must not move again.
  for (int i = 0; i < 3; ++i) {
    clock.Hold();
    clock.ReflushPausedState();
  }
  EXPECT_EQ(g.values.gold, 1250);
  clock.Hold();
  // AdvanceDay is called directly, so the hold does not stop the date as it would in Tick. Thirty
  // steps lead from 1 January to 1 February.
  for (int day = 0; day < 30; ++day) clock.AdvanceDay();  // month 2 begins held
  EXPECT_EQ(g.values.gold, 1500) << "its daily check resumed the clock and settled it";
}

// One call starts both entries, because the host ends each as soon as it starts. Once the queue is
// empty the check itself releases the held clock.
TEST_F(ClockHooksTest, TheDailyCheckTakesEveryDueEntryTheSameDayThenLetsTheClockGo) {
  QueueFixed(901);
  QueueFixed(902);
  clock.Hold();
  hooks.ChackEventTimeIsSure();
  EXPECT_EQ(host.started, (std::vector<int>{901, 902}));
  EXPECT_FALSE(clock.paused);
  EXPECT_FALSE(clock.eventStop);
}

// While 901 is still in the queue, 902 must wait, and eventStop keeps the clock paused even
// against a long frame.
TEST_F(ClockHooksTest, AnEntryLeftRunningHoldsTheClockUntilItEnds) {
  host.finishEvents = false;
  QueueFixed(901);
  QueueFixed(902);
  hooks.ChackEventTimeIsSure();
  EXPECT_EQ(host.started, std::vector<int>{901}) << "one at a time";
  EXPECT_TRUE(clock.paused);
  EXPECT_TRUE(clock.eventStop);
  EXPECT_FALSE(clock.Tick(1.0f));
  // Removing the entry by hand stands in for the event's end. That alone starts nothing; 902
  // begins only with the next check.
  rules::RemoveTriggerEvent(g.queue, *g.save, tables, g.log);
  host.finishEvents = true;
  hooks.ChackEventTimeIsSure();  // the event's end looks again
  EXPECT_EQ(host.started, (std::vector<int>{901, 902}));
  EXPECT_FALSE(clock.paused);
}

}  // namespace
}  // namespace hl
