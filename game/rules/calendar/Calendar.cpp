/*
 * Keeps the hooks in one sorted list and, for each day advanced, rolls the date, reports it, and
 * then runs the due periods from year down to day.
 */
#include "game/rules/calendar/Calendar.h"

#include <algorithm>

namespace hl {

void Calendar::Register(ClockPeriod period, int order, const std::string& name, Hook hook) {
  // Removing the old entry first makes a repeated name a replacement, which then queues behind
  // hooks of equal order.
  Unregister(name);
  auto at = std::find_if(hooks_.begin(), hooks_.end(), [&](const Entry& e) {
    return e.period > period || (e.period == period && e.order > order);
  });
  hooks_.insert(at, Entry{period, order, name, std::move(hook)});
}

void Calendar::Unregister(const std::string& name) {
  std::erase_if(hooks_, [&](const Entry& e) { return e.name == name; });
}

void Calendar::AdvanceDay(GameDate& date) {
  date.day += 1;
  const bool newMonth = date.day > 30;
  // Day 30 of month 12 becomes day 1 of month 1, a year later.
  const bool newYear = newMonth && date.month == 12;
  if (newMonth) {
    date.day = 1;
    date.month = newYear ? 1 : date.month + 1;
    if (newYear) date.year += 1;
  }
  // The date is fully rolled before anyone is told.
  if (dateChanged) dateChanged(date);
  if (newYear) Run(ClockPeriod::Year);
  if (newMonth) Run(ClockPeriod::Month);
  Run(ClockPeriod::Day);
}

void Calendar::Run(ClockPeriod period) {
  // Walks a copy: a hook may register or remove hooks.
  std::vector<Entry> due;
  for (const Entry& e : hooks_)
    if (e.period == period) due.push_back(e);
  for (const Entry& e : due) {
    if (tracer) tracer(e.name.c_str());
    if (e.hook) e.hook();
  }
}

}  // namespace hl
