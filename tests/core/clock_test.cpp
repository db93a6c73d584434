/*
 * Drives the game clock by hand and checks what a passing day does. ViewMain::TickClock() turns
 * frame time into days, moves the date held by MainSystem and runs the day, month and year hooks.
 * The fixture starts a game up to the main screen, after which a test sets a date, ticks and
 * compares the label, the stored date or the hook trace. Pause flags on MainSystem decide whether
 * a tick counts, so the dialogs that set them are tested here too. A last test covers the zoom
 * slider's label.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/Slider.h"
#include "game/ui/main/MainSystem.h"
#include "game/ui/panels/PanelManager.h"
#include "game/ui/main/ViewMain.h"
#include "game/ui/guide/SettingSystem.h"
#include "game/ui/guide/StatisticsTipSystem.h"
#include "game/scene/services/EventCenter.h"
#include "game/scene/services/PlayerPrefsMgr.h"
#include "tests/support/GameFixture.h"

namespace hl::test {
namespace {

class ClockTest : public GameFixture {
 protected:
  void SetUp() override { startToMain(); }
  MainSystem& main() { return MainSystem::Instance(); }
  ViewMain& view() { return *main().view(); }
  // Clearing the timer drops frame time left from earlier steps, so that one tick of 1/30 second
  // is exactly one day.
  void setDate(int y, int m, int d) {
    main().Timeyear = y;
    main().Timemonst = m;
    main().Timeday = d;
    main().timer = 0;
  }
};

TEST_F(ClockTest, MainScreenRunsAfterLoading) {
  ASSERT_TRUE(active("uiMain"));
  EXPECT_FALSE(main().isPaused);
  int before = main().PackedDate();
  step(30);
  EXPECT_NE(main().PackedDate(), before);
}

TEST_F(ClockTest, DayAdvanceStoresDateAndShowsLabel) {
  main().isPaused = true;
  setDate(2001, 3, 6);
  main().isPaused = false;
  // One tick turns 6 March into the 7th. The label reads day.month.year without leading zeros,
  // while the packed form is 20010307.
  view().TickClock(1.0f / 30.0f);
  EXPECT_EQ(label("uiMain/top/txtDate"), "7.3.2001");
  EXPECT_EQ(PlayerPrefsMgr::Instance().ResertRoleFamilyTime(), 20010307);
}

// A game day keeps the date in memory; the store gets it when the clock stops
// for the player, a panel opens, a month turns, the game saves or it ends.
TEST_F(ClockTest, DateReachesTheStoreOnlyAtAStopAPanelAMonthTheSaveOrTheEnd) {
  const std::string key = "RoleFamilyTime_" + std::to_string(PlayerPrefsMgr::Instance().ReadSaveID);
  // Reads the store itself. ResertRoleFamilyTime() would not do here, since it already gives the
  // new date while that is still only in memory.
  auto stored = [&] { return engine().prefs().getInt(key); };
  struct Case {
    const char* name;
    std::function<void()> store;
  };
  const std::vector<Case> cases = {
      {"player stops the clock", [&] { view().OnBtnClickStopDay(); }},
      {"a panel opens", [&] { StatisticsTipSystem::Instance().Show(); }},
      // Only a save that writes: the daily check asks for one every day.
      {"the save of a changed family",
       [&] {
         PlayerPrefsMgr::Instance().roleSaveData->NowYear += 1;
         PlayerPrefsMgr::Instance().SaveTreeJsonToFile();
       }},
      {"a new month", [&] { setDate(2001, 3, 30); view().TickClock(1.0f / 30.0f); }},
  };
  // Nothing queued: a day that starts an event writes the save, and its date with it.
  EventCenter::Instance().ClearAllEventData();
  int day = 2;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    main().isPaused = false;
    main().isTouchStop = false;
    // The cases start on days 4, 6, 8 and 10, and the tick below adds one to each.
    setDate(2001, 3, day += 2);  // a date not stored before
    view().TickClock(1.0f / 30.0f);
    int kept = main().PackedDate();
    EXPECT_NE(stored(), kept) << "a game day alone writes nothing";
    c.store();
    // Compared with the date as it is now and not with `kept`, because the month case moves on to
    // 1 April while it stores.
    EXPECT_EQ(stored(), main().PackedDate());
    EXPECT_EQ(PlayerPrefsMgr::Instance().ResertRoleFamilyTime(), main().PackedDate());
    if (StatisticsTipSystem::Instance().panelActive()) StatisticsTipSystem::Instance().Hide();
    step(30);
  }
  main().isPaused = false;
  main().isTouchStop = false;
  setDate(2003, 7, 8);
  view().TickClock(1.0f / 30.0f);
  // Nothing has stopped the clock since the tick, so the end of the running game is what writes 9
  // July. stored() asks for the engine anew and reads the restarted one.
  start();  // a restart on the same data folder
  EXPECT_EQ(stored(), 20030709) << "the game's end writes the kept date";
}

// The month that ends, the hooks expected in their order, and the year and month that follow.
struct RolloverCase {
  int month;
  std::vector<std::string> hooks;
  int expectYear, expectMonth;
};

class RolloverTest : public ClockTest, public ::testing::WithParamInterface<RolloverCase> {};

TEST_P(RolloverTest, HooksRunInOrder) {
  const RolloverCase& c = GetParam();
  // Game months have 30 days, so the next tick lands on day 1.
  setDate(2000, c.month, 30);
  game().traceHooks = true;
  view().TickClock(1.0f / 30.0f);
  EXPECT_EQ(game().hookTrace, c.hooks);
  EXPECT_EQ(main().Timeyear, c.expectYear);
  EXPECT_EQ(main().Timemonst, c.expectMonth);
  EXPECT_EQ(main().Timeday, 1);
}

// The end of December runs the yearly hooks before the monthly ones and moves to January 2001. The
// end of May runs just the last three hooks.
INSTANTIATE_TEST_SUITE_P(
    Clock, RolloverTest,
    ::testing::Values(
        RolloverCase{12,
                     {"ReflushRestartGameEvent", "ReflushLoveEvent", "ReflushFamilyStats", "RefushRoleYearEvent",
                      "ReflushRoleMonthEvent", "ReflushAddFamilyMoney", "ChackEventTimeIsSure"},
                     2001, 1},
        RolloverCase{5, {"ReflushRoleMonthEvent", "ReflushAddFamilyMoney", "ChackEventTimeIsSure"}, 2000, 6}));

TEST_F(ClockTest, MidMonthDayRunsOnlyTheDayHook) {
  setDate(2000, 5, 10);
  game().traceHooks = true;
  view().TickClock(1.0f / 30.0f);
  EXPECT_EQ(game().hookTrace, std::vector<std::string>{"ChackEventTimeIsSure"});
}

TEST_F(ClockTest, LongFrameAddsOneDayAndCarriesTheRest) {
  setDate(2000, 5, 10);
  // At 1/30 second a day, 0.11 seconds is 3.3 days. A call adds one day at most, so two further
  // calls with no time pay out the rest, and the 0.01 seconds left over are too short for a fourth
  // day.
  view().TickClock(0.11f);  // three days
  EXPECT_EQ(main().Timeday, 11);
  view().TickClock(0);
  EXPECT_EQ(main().Timeday, 12);
  view().TickClock(0);
  EXPECT_EQ(main().Timeday, 13);
  view().TickClock(0);
  EXPECT_EQ(main().Timeday, 13);
}

TEST_F(ClockTest, PausedClockDoesNothing) {
  setDate(2000, 5, 10);
  main().isPaused = true;
  // A full second would be worth thirty days of frame time, yet the date must stay.
  view().TickClock(1.0f);
  EXPECT_EQ(main().Timeday, 10);
}

TEST_F(ClockTest, ClosingTheLastOfTwoDialogsResumes) {
  SettingSystem::Instance().Show();
  StatisticsTipSystem::Instance().Show();
  EXPECT_TRUE(main().isPaused);
  step(20);
  // Closing one dialog may not clear the pause while the other is open. The steps after each
  // Hide() give the closing time to finish.
  SettingSystem::Instance().Hide();
  step(20);
  EXPECT_FALSE(active("uiSetting"));
  EXPECT_TRUE(main().isPaused) << "one dialog is still open";
  StatisticsTipSystem::Instance().Hide();
  step(20);
  EXPECT_FALSE(main().isPaused);
}

TEST_F(ClockTest, StopButtonHoldsThePauseAcrossDialogs) {
  ASSERT_TRUE(tap("uiMain/btnStop"));
  EXPECT_TRUE(main().isPaused);
  // The player's stop is kept in isTouchStop, apart from isPaused. Closing a dialog leaves the
  // clock paused while it is set, and a second tap clears both.
  EXPECT_TRUE(main().isTouchStop);
  EXPECT_TRUE(active("uiMain/btnStop/stopMark"));
  SettingSystem::Instance().Show();
  step(20);
  SettingSystem::Instance().Hide();
  step(20);
  EXPECT_TRUE(main().isPaused) << "the player stopped the clock";
  ASSERT_TRUE(tap("uiMain/btnStop"));
  EXPECT_FALSE(main().isPaused);
  EXPECT_FALSE(active("uiMain/btnStop/stopMark"));
}

}  // namespace
}  // namespace hl::test

namespace hl::test {
namespace {

class ZoomLabelTest : public GameFixture {};

TEST_F(ZoomLabelTest, SliderValueSetsTheZoomPercentTruncated) {
  startToMain();
  eng::Node* z = node("uiMain/zoom/uiScrollMaxOrMin");
  ASSERT_NE(z, nullptr);
  auto* slider = z->getComponent<eng::Slider>();
  ASSERT_NE(slider, nullptr);
  // 0.555 is 55.5 percent: truncation gives 55, rounding would give 56.
  slider->setValue(0.555f);
  EXPECT_EQ(label("uiMain/zoom/uiMaxOrMinProgress"), "55%");
  EXPECT_EQ(MainSystem::Instance().view()->iScrollMaxOrMin, 55);
}

}  // namespace
}  // namespace hl::test
