#pragma once
// The game calendar: 30 days a month, 12 months a year. Each subsystem
// registers its own hooks for the new year, month and day with an explicit
// order; a day advances without a frame, so autoplay and soak runs drive it directly.
#include <functional>
#include <string>
#include <vector>

#include "game/model/GameDate.h"

namespace hl {

enum class ClockPeriod { Year, Month, Day };

// The order of the hooks within their period, lowest first. A new year runs its
// hooks, then the month's, then the day's.
namespace clock_order {
inline constexpr int QueueNewYear = 10;      // the queue receives the year's draw slots
inline constexpr int LoveOffers = 20;        // the love offers are redrawn
inline constexpr int HomeEffects = 30;       // homes raise or lower their residents' happiness
inline constexpr int MembersYearly = 40;     // every member's yearly update
inline constexpr int MembersMonthly = 10;    // every member node's monthly refresh
inline constexpr int MoneySettlement = 20;   // the family's money is settled
inline constexpr int QueueDaily = 10;        // the queue's daily check
}  // namespace clock_order

class Calendar {
 public:
  using Hook = std::function<void()>;

  // Registers (or, under the same name, replaces) a hook.
  void Register(ClockPeriod period, int order, const std::string& name, Hook hook);
  void Unregister(const std::string& name);

  // Runs first on every new day, before any hook (the date is stored there).
  std::function<void(const GameDate&)> dateChanged;
  // Told each hook's name as it runs (diagnostics, the tests of the order).
  std::function<void(const char*)> tracer;

  // One day on: rolls the month and the year, then runs the hooks they call for.
  void AdvanceDay(GameDate& date);

 private:
  struct Entry {
    ClockPeriod period;
    int order;
    std::string name;
    Hook hook;
  };
  void Run(ClockPeriod period);
  std::vector<Entry> hooks_;  // kept sorted by period, then order, then registration
};

}  // namespace hl
