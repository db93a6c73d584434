/*
 * Turns self-played runs into a folder of files. The entry function writes one CSV per run,
 * condenses all runs into a per-year summary, and draws charts from that summary and from totals
 * over the runs. Chart builders only fill plain data structures; saving comes afterwards with a
 * shared font cache. Helpers report trouble by throwing, and the entry function turns the
 * exception into the text it returns, so files written before a failure stay in the folder.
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

// Upper limit on bars in the events chart; further events are left out of the picture but still
// count in the CSV files.
constexpr size_t kEventsShown = 15;

// Flushing before the test brings out errors that buffering would hide until the destructor, where
// they would be lost. A file that failed to open ends up here too, because the stream stays in its
// failed state.
void writeFile(const fs::path& file, const std::string& text) {
  std::ofstream out(file, std::ios::binary);
  out << text;
  if (!out.flush()) throw std::runtime_error("cannot write " + file.string());
}

// A label of the report in the player's language.
struct Label {
  const char* cn;
  const char* fcn;
  const char* en;
  // Anything other than EN or FCN gets the cn text, so cn must be filled in every label.
  std::string in(hl::LanguageType l) const {
    return l == hl::LanguageType::EN ? en : l == hl::LanguageType::FCN ? fcn : cn;
  }
};

// There is no default case, so a compiler can warn when a new cause is added without a label.
// Other and any value outside the enum share the final return.
Label causeLabel(DeathCause c) {
  switch (c) {
    case DeathCause::OldAge:
      return {"寿终", "壽終", "old age"};
    case DeathCause::Accident:
      return {"意外", "意外", "accident"};
    case DeathCause::Illness:
      return {"疾病", "疾病", "illness"};
    case DeathCause::Unhappiness:
      return {"抑郁", "憂鬱", "unhappiness"};
    case DeathCause::Other:
      break;
  }
  return {"其他", "其他", "other"};
}

const Label kGameYear{"游戏年", "遊戲年", "game year"};

// The median over the runs with the band from the 10th to the 90th percentile.
sdl::LineChart spreadChart(const std::vector<hl::report::SeedSummaryYear>& summary, const std::string& title,
                           const std::string& yLabel, hl::report::Spread hl::report::SeedSummaryYear::*figure,
                           uint32_t rgb, size_t runs, hl::LanguageType lang) {
  // The member pointer picks which figure of each year is drawn, so population and money share
  // this code: &Y::living reads y.living, &Y::money reads y.money.
  sdl::LineChart chart{title, kGameYear.in(lang), yLabel, {}, {}};
  const std::string n = std::to_string(runs);
  const std::string spread = lang == hl::LanguageType::EN    ? "median, 10%–90% of " + n + " runs"
                             : lang == hl::LanguageType::FCN ? n + " 局的中位數與 10%–90%"
                                                             : n + " 局的中位数与 10%–90%";
  // The legend follows the number of runs: with 20 runs in English it reads "median, 10%–90% of 20
  // runs", with one run just "one run".
  sdl::ChartLine line{runs > 1 ? spread : Label{"一局", "一局", "one run"}.in(lang), rgb, {}, {}, {}};
  for (const auto& y : summary) {
    chart.x.push_back(y.year);
    line.y.push_back((y.*figure).median);
    // A single run has no spread, so low and high stay empty; otherwise they grow in step with x
    // and y, one entry per year.
    if (runs > 1) {
      line.low.push_back((y.*figure).low);
      line.high.push_back((y.*figure).high);
    }
  }
  chart.lines.push_back(std::move(line));
  return chart;
}

// How many of the runs' families are still going, year by year.
sdl::LineChart survivalChart(const std::vector<hl::report::SeedSummaryYear>& summary, size_t runs,
                             hl::LanguageType lang) {
  sdl::LineChart chart{Label{"仍在延续的家族", "仍在延續的家族", "families still going"}.in(lang), kGameYear.in(lang),
                       Label{"家族", "家族", "families"}.in(lang), {}, {}};
  const std::string n = std::to_string(runs);
  sdl::ChartLine line{lang == hl::LanguageType::EN ? "of " + n + " runs" : "共 " + n + " 局", 0x5b4a9e, {}, {}, {}};
  for (const auto& y : summary) {
    chart.x.push_back(y.year);
    line.y.push_back(y.seeds);
  }
  chart.lines.push_back(std::move(line));
  return chart;
}

// Copies the years of each run in run order and drops the seeds, giving the shape the summary and
// the totals take.
std::vector<std::vector<hl::report::BalanceYear>> yearsOf(const std::vector<SeedRun>& runs) {
  std::vector<std::vector<hl::report::BalanceYear>> out;
  for (const SeedRun& r : runs) out.push_back(r.years);
  return out;
}

// The tables hold the player's language already (translated at load).
std::string eventName(int id, const hl::ConfigTables& tables) {
  // An unknown id or a null row gives an empty name instead of an error.
  auto it = tables._allEventDics.find(id);
  return it != tables._allEventDics.end() && it->second ? it->second->Title : "";
}

std::string jobName(int id, const hl::ConfigTables& tables) {
  const hl::GameOccupation* row = tables.GetGameOccupation(id);
  return row ? row->ProfessionName : "";
}

// The id is kept behind the title so that events sharing a title can be told apart. Event 12
// titled "Feast" becomes "Feast 12"; without a title it is just "12".
std::string eventLabel(int id, const hl::ConfigTables& tables) {
  const std::string title = eventName(id, tables);
  return title.empty() ? std::to_string(id) : title + " " + std::to_string(id);
}

}  // namespace

std::string writeBalanceReport(const fs::path& dir, const std::vector<SeedRun>& runs,
                               const hl::ConfigTables& tables, const fs::path& fontFile, hl::LanguageType lang) {
  try {
    std::error_code ec;
    // The error code is not looked at here; the directory test that follows decides, and it also
    // accepts a folder that already existed.
    fs::create_directories(dir, ec);
    if (!fs::is_directory(dir)) return "cannot make the report folder " + dir.string();
    // The seed names the file, so seeds must differ between runs: a repeated one would overwrite
    // the earlier CSV.
    for (const SeedRun& r : runs)
      writeFile(dir / ("run_" + std::to_string(r.seed) + ".csv"),
                hl::report::RunCsv(
                    r.years, [&](int id) { return jobName(id, tables); },
                    [&](int id) { return eventName(id, tables); }));
    const auto all = yearsOf(runs);
    const auto summary = hl::report::SummarizeSeeds(all);
    writeFile(dir / "summary.csv", hl::report::SummaryCsv(summary));

    // Declared before the font cache and therefore destroyed after it. The CSV files are already
    // written by now, so a missing font costs only the pictures.
    sdl::SdlSystem ttf(0, true);
    sdl::FontCache fonts(sdl::locateCjkFont(fontFile));
    using Y = hl::report::SeedSummaryYear;
    sdl::SaveChartPng(spreadChart(summary, Label{"家族人口", "家族人口", "living family"}.in(lang),
                                  Label{"人", "人", "people"}.in(lang), &Y::living, 0x2a6fbe, runs.size(), lang),
                      dir / "population.png", fonts);
    sdl::SaveChartPng(spreadChart(summary,
                                  Label{"家庭资金（仍在延续的家族）", "家庭資金（仍在延續的家族）",
                                        "family money (families still going)"}
                                      .in(lang),
                                  Label{"金钱", "金錢", "money"}.in(lang), &Y::money, 0xc7861a, runs.size(), lang),
                      dir / "money.png", fonts);
    // With one run the curve would say nothing beyond that run's own length, so the picture is
    // skipped.
    if (runs.size() > 1) sdl::SaveChartPng(survivalChart(summary, runs.size(), lang), dir / "survival.png", fonts);

    sdl::BarChart deaths{Label{"死因", "死因", "causes of death"}.in(lang),
                         Label{"死亡人数（全部对局）", "死亡人數（全部對局）", "deaths (all runs)"}.in(lang), {}, 0x8e3b46};
    for (const auto& [cause, n] : hl::report::DeathTotals(all))
      deaths.bars.emplace_back(causeLabel(cause).in(lang), n);
    sdl::SaveChartPng(deaths, dir / "deaths.png", fonts);

    sdl::BarChart events{Label{"最常发生的事件", "最常發生的事件", "events played most"}.in(lang),
                         Label{"次数（全部对局）", "次數（全部對局）", "times (all runs)"}.in(lang), {}, 0x3f8f5a};
    // Takes the entries in the order they arrive and stops at the limit; nothing is sorted here,
    // so the ranking rests on EventTotals.
    for (const auto& [id, n] : hl::report::EventTotals(all)) {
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
