// The yearly draw for a large family: the roster of persons, the member choice,
// the trigger row and the event search, on the shipped tables.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "bench/family/MakeTree.h"
#include "engine/core/Log.h"
#include "game/model/RecordFields.h"
#include "game/rules/events/YearlyDraw.h"

namespace {

using namespace hl;

const ConfigTables& ShippedTables() {
  static ConfigTables tables;
  static bool loaded = [] {
    eng::setLogEcho(false);
    TableLoadError e = tables.LoadPlainTables([](const std::string& path) -> std::optional<std::string> {
      std::ifstream in(std::filesystem::path(HEARTHLINE_SOURCE_DIR) / "content/tables" /
                       (path.substr(5) + ".json"));
      if (!in) return std::nullopt;
      std::ostringstream ss;
      ss << in.rdbuf();
      return ss.str();
    });
    return !e;
  }();
  (void)loaded;
  return tables;
}

void BM_YearlyDraw(benchmark::State& state) {
  const ConfigTables& cfg = ShippedTables();
  PlayerSaveData save;
  save.roleTreeNode = bench_tree::MakeTree(static_cast<int>(state.range(0)), 10000001);
  save.NowYear = 2000;
  save.triggerYear = 2000;
  eng::Random rng(9);
  MessageLog log;
  int started = 0;
  for (auto _ : state) {
    save.OldYearDead = 0;  // a new year each time: the death draw is made again
    save.YearEventRole = {};
    save.triggerYear = save.NowYear;  // and the accident is tried
    log = {};
    rules::FamilyRoster roster = rules::FamilyRoster::FromTree(save.roleTreeNode);
    rules::DrawResult r = rules::RandomYearPhaseFamilyEvent({cfg, rng, save, roster, 20000315, log});
    started += r.kind == rules::DrawResult::Kind::Start;
    benchmark::DoNotOptimize(r);
  }
  state.counters["started"] = benchmark::Counter(started, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_YearlyDraw)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
