/*
 * Drives the calendar day by day and checks which hooks run, in what order and on which date. The
 * fixture's hooks append to one list, each stamped with the date last passed to dateChanged, so
 * the list proves both the order and that the date is published before the hooks run. Months have
 * 30 days here, so a year is 360 steps.
 */
#include <gtest/gtest.h>

#include "game/rules/calendar/Calendar.h"

namespace hl {
namespace {

// Hooks registered out of order, as subsystems come up in any order; each
// records its name and the date it saw.
struct CalendarFixture : ::testing::Test {
  Calendar calendar;
  GameDate stored;
  std::vector<std::string> ran;
  void SetUp() override {
    calendar.dateChanged = [this](const GameDate& d) { stored = d; };
    auto hook = [this](const char* name) {
      return [this, name] { ran.push_back(std::string(name) + "@" + std::to_string(stored.Packed())); };
    };
    // The order among hooks comes from the period and the clock_order value, not from this
    // sequence: on New Year's Day the yearly hooks run first, then the monthly, then the daily.
    calendar.Register(ClockPeriod::Day, clock_order::QueueDaily, "day", hook("day"));
    calendar.Register(ClockPeriod::Month, clock_order::MoneySettlement, "money", hook("money"));
    calendar.Register(ClockPeriod::Year, clock_order::MembersYearly, "members", hook("members"));
    calendar.Register(ClockPeriod::Month, clock_order::MembersMonthly, "monthly", hook("monthly"));
    calendar.Register(ClockPeriod::Year, clock_order::QueueNewYear, "queue", hook("queue"));
  }
};

TEST_F(CalendarFixture, ADayRunsTheHooksItsRolloverCallsForInTheirOrder) {
  struct Case {
    GameDate from;
    int to;
    std::vector<std::string> hooks;
  } cases[] = {
      {{2000, 5, 10}, 20000511, {"day@20000511"}},
      {{2000, 5, 30}, 20000601, {"monthly@20000601", "money@20000601", "day@20000601"}},
      {{2000, 12, 30}, 20010101,
       {"queue@20010101", "members@20010101", "monthly@20010101", "money@20010101", "day@20010101"}},
  };
  // Taken by value because AdvanceDay changes the date it is given.
  for (Case c : cases) {
    ran.clear();
    calendar.AdvanceDay(c.from);
    EXPECT_EQ(c.from.Packed(), c.to);
    EXPECT_EQ(ran, c.hooks) << c.to;
  }
}

TEST_F(CalendarFixture, ReRegisteringReplacesAndTheTracerNamesEachHook) {
  // Same name as the fixture's hook, so the old one must be gone: the run list holds "new day"
  // alone.
  calendar.Register(ClockPeriod::Day, clock_order::QueueDaily, "day", [this] { ran.push_back("new day"); });
  std::vector<std::string> traced;
  calendar.tracer = [&](const char* name) { traced.emplace_back(name); };
  GameDate d{2000, 1, 1};
  calendar.AdvanceDay(d);
  EXPECT_EQ(ran, std::vector<std::string>{"new day"});
  EXPECT_EQ(traced, std::vector<std::string>{"day"});
  calendar.Unregister("day");
  ran.clear();
  calendar.AdvanceDay(d);
  EXPECT_TRUE(ran.empty());
}

// Autoplay and soak runs drive the calendar directly: a year of days needs no frame.
TEST_F(CalendarFixture, AYearOfDaysRunsEachRolloverOnce) {
  GameDate d{1990, 1, 1};
  for (int i = 0; i < 360; ++i) calendar.AdvanceDay(d);
  // 360 days from 1 January cross twelve month starts, the last of them also the new year, hence
  // 12 money runs and 1 queue run.
  EXPECT_EQ(d.Packed(), 19910101);
  EXPECT_EQ(std::count_if(ran.begin(), ran.end(), [](auto& s) { return s.starts_with("money@"); }), 12);
  EXPECT_EQ(std::count_if(ran.begin(), ran.end(), [](auto& s) { return s.starts_with("queue@"); }), 1);
}

}  // namespace
}  // namespace hl
