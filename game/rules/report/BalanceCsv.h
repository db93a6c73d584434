#pragma once
// The balance report as text: one CSV line per game year of a run, and the
// spread of the main figures over many seeds.
#include <functional>
#include <string>
#include <vector>

#include "game/rules/report/BalanceYear.h"

namespace hl::report {

// The name a job or event column carries beside its id ("" for none).
using ColumnName = std::function<std::string(int id)>;

// Header and one row per year. The job and event columns are those any year
// of the run has ("job_<occupation id>", "event_<event id>"), in id order,
// each followed by its name when the caller gives one ("event_10001 Off to School").
std::string RunCsv(const std::vector<BalanceYear>& years, const ColumnName& jobName = {},
                   const ColumnName& eventName = {});

// The low, middle and high figure of one year over the seeds (the 10th,
// 50th and 90th percentile, nearest rank).
struct Spread {
  double low = 0, median = 0, high = 0;
};
Spread SpreadOf(std::vector<double> values);

struct SeedSummaryYear {
  int year = 0;
  int seeds = 0;  // runs whose family is still going this year
  Spread living;  // over every run: a family that ended counts as nobody living
  Spread money;   // over the families still going
  Spread repeats; // repeats (BalanceYear::repeats) per living member, over the families still going
};
// Year by year over the runs. A run shorter than the longest is a family that
// ended (every run plays the same years otherwise).
std::vector<SeedSummaryYear> SummarizeSeeds(const std::vector<std::vector<BalanceYear>>& runs);
std::string SummaryCsv(const std::vector<SeedSummaryYear>& summary);

// Totals over every year of every run.
std::vector<std::pair<DeathCause, int>> DeathTotals(const std::vector<std::vector<BalanceYear>>& runs);
std::vector<std::pair<int, int>> EventTotals(
    const std::vector<std::vector<BalanceYear>>& runs);  // most played first

}  // namespace hl::report
