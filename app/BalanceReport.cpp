/*
 * Turns finished self-played runs into a folder of CSV files and PNG charts. The year rows of the
 * runs are copied into one list, and the per-year summary, the death totals and the event totals
 * are all computed from that list; small builders shape the summary into line charts. The CSV
 * files are written before the first picture, and nothing is removed on failure, so a missing font
 * still leaves the tables behind. Errors travel as exceptions up to the one entry point, which
 * hands them back as text.
 */
#include "app/BalanceReport.h"

#include <fstream>
#include <stdexcept>

#include "engine/sdl/Charts.h"
#include "engine/sdl/FontCache.h"
#include "engine/sdl/FontLocator.h"
#include "engine/sdl/SdlSystem.h"
#include "game/rules/report/BalanceCsv.h"

namespace app {

namespace {

namespace fs = std::filesystem;
namespace sdl = eng::sdl;
using hl::report::DeathCause;

// Upper limit on the bars of the events chart; which events make it depends on the order
// EventTotals gives them in.
constexpr size_t kEventsShown = 15;

void writeFile(const fs::path& file, const std::string& text) {
  // The stream is flushed before it is checked, because an error in the last buffered bytes would
  // otherwise surface only in the destructor, which drops it. A file that did not open ends in the
  // same throw, since a failed stream stays failed.
  std::ofstream out(file, std::ios::binary);
  out << text;
  if (!out.flush()) throw std::runtime_error("cannot write " + file.string());
}

const char* causeLabel(DeathCause c) {
  switch (c) {
    case DeathCause::OldAge:
      return "寿终 old age";
    case DeathCause::Accident:
      return "意外 accident";
    case DeathCause::Illness:
      return "疾病 illness";
    case DeathCause::Unhappiness:
      return "抑郁 unhappiness";
    // Leaves the switch for the shared return below, which also catches a value outside the enum.
    case DeathCause::Other:
      break;
  }
  return "其他 other";
}

// The median over the runs with the band from the 10th to the 90th percentile.
sdl::LineChart spreadChart(const std::vector<hl::report::SeedSummaryYear>& summary, const char* title,
                           const char* yLabel, hl::report::Spread hl::report::SeedSummaryYear::*figure,
                           uint32_t rgb, size_t runs) {
  sdl::LineChart chart{title, "年 game year", yLabel, {}, {}};
  sdl::ChartLine line{
      runs > 1 ? "中位数 median, 10%–90% of " + std::to_string(runs) + " runs" : "一局 one run",
      rgb,
      {},
      {},
      {}};
  for (const auto& y : summary) {
    chart.x.push_back(y.year);
    line.y.push_back((y.*figure).median);
    // A single run has no spread, so its low and high lists stay empty and the legend above names
    // one run instead of a median.
    if (runs > 1) {
      line.low.push_back((y.*figure).low);
      line.high.push_back((y.*figure).high);
    }
  }
  chart.lines.push_back(std::move(line));
  return chart;
}

// How many of the runs' families are still going, year by year.
sdl::LineChart survivalChart(const std::vector<hl::report::SeedSummaryYear>& summary, size_t runs) {
  sdl::LineChart chart{"家族延续 families still going", "年 game year", "家族 families", {}, {}};
  sdl::ChartLine line{"of " + std::to_string(runs) + " runs", 0x5b4a9e, {}, {}, {}};
  for (const auto& y : summary) {
    chart.x.push_back(y.year);
    line.y.push_back(y.seeds);
  }
  chart.lines.push_back(std::move(line));
  return chart;
}

// Drops the seeds and keeps the order of the runs, the shape the report functions take.
std::vector<std::vector<hl::report::BalanceYear>> yearsOf(const std::vector<SeedRun>& runs) {
  std::vector<std::vector<hl::report::BalanceYear>> out;
  for (const SeedRun& r : runs) out.push_back(r.years);
  return out;
}

std::string eventLabel(int id, const hl::ConfigTables& tables) {
  // An unknown id, a null entry and an empty title all fall back to the bare number. A titled
  // event keeps its id too, so two events that share a title stay apart.
  auto it = tables._allEventDics.find(id);
  const std::string title = it != tables._allEventDics.end() && it->second ? it->second->Title : "";
  return title.empty() ? std::to_string(id) : title + " " + std::to_string(id);
}

}  // namespace

std::string writeBalanceReport(const fs::path& dir, const std::vector<SeedRun>& runs,
                               const hl::ConfigTables& tables, const fs::path& fontFile) {
  try {
    std::error_code ec;
    // The error code is ignored on purpose: the check below decides, whatever went wrong here.
    fs::create_directories(dir, ec);
    if (!fs::is_directory(dir)) return "cannot make the report folder " + dir.string();
    for (const SeedRun& r : runs)
      writeFile(dir / ("run_" + std::to_string(r.seed) + ".csv"), hl::report::RunCsv(r.years));
    const auto all = yearsOf(runs);
    const auto summary = hl::report::SummarizeSeeds(all);
    writeFile(dir / "summary.csv", hl::report::SummaryCsv(summary));

    // Declared before the font cache, so it is destroyed after it.
    sdl::SdlSystem ttf(0, true);
    sdl::FontCache fonts(sdl::locateCjkFont(fontFile));
    using Y = hl::report::SeedSummaryYear;
    sdl::SaveChartPng(
        spreadChart(summary, "家族人口 living family", "人 people", &Y::living, 0x2a6fbe, runs.size()),
        dir / "population.png", fonts);
    sdl::SaveChartPng(spreadChart(summary, "家庭资金 family money (families still going)", "金钱 money",
                                  &Y::money, 0xc7861a, runs.size()),
                      dir / "money.png", fonts);
    if (runs.size() > 1) sdl::SaveChartPng(survivalChart(summary, runs.size()), dir / "survival.png", fonts);

    sdl::BarChart deaths{"死因 causes of death", "人 deaths (all runs)", {}, 0x8e3b46};
    for (const auto& [cause, n] : hl::report::DeathTotals(all))
      deaths.bars.emplace_back(causeLabel(cause), n);
    sdl::SaveChartPng(deaths, dir / "deaths.png", fonts);

    sdl::BarChart events{"事件 events played most", "次 times (all runs)", {}, 0x3f8f5a};
    for (const auto& [id, n] : hl::report::EventTotals(all)) {
      // Tested before adding, so the chart ends at exactly the limit when there are more events.
      if (events.bars.size() == kEventsShown) break;
      events.bars.emplace_back(eventLabel(id, tables), n);
    }
    sdl::SaveChartPng(events, dir / "events.png", fonts, {1000, 720});
  } catch (const std::exception& e) {
    return e.what();
  }
  return "";
}

}  // namespace app
