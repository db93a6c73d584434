// One outcome (stat changes, income, a cost-row payment) applied to a large
// family, then the save written to disk with its backup, as after every event.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/BenchTables.h"
#include "bench/save/BenchFamily.h"
#include "engine/core/DataFolder.h"
#include "engine/core/Random.h"
#include "game/model/SaveJson.h"
#include "game/rules/outcomes/ApplyResultList.h"

namespace hl {
namespace {

// The save written as the game writes it.
class DiskServices : public OutcomeServices {
 public:
  DiskServices(eng::DataFolder& folder, const PlayerSaveData& save) : folder_(folder), save_(save) {}
  void WriteSave() override { folder_.writeTextKeepingBackup("roletreedata1.json", WriteSaveJson(save_)); }

 private:
  eng::DataFolder& folder_;
  const PlayerSaveData& save_;
};

// `withSave` false: the rules alone, to tell their cost from the file's.
void ApplyOutcome(benchmark::State& state, bool withSave) {
  ConfigTables cfg;
  bench::LoadPlainTablesFrom(cfg, "tests/fixtures/content-min");
  const GameEvent* event = cfg.GetEventTypeToConfig(EventType::EventGeneral, 10010);  // stats row, cost row
  PlayerSaveData save = bench::Family(static_cast<int>(state.range(0)));
  PlayerAcheve acheve;
  auto dir =
      std::filesystem::temp_directory_path() / ("hearthline-outcomes-bench-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  eng::DataFolder folder(dir);
  eng::Random rng(3);
  InMemoryFamilyValues values(1'000'000, 0);
  FamilyObserver observer;
  Workplaces workplaces;
  DiskServices disk(folder, save);
  OutcomeServices none;
  OutcomeServices& services = withSave ? static_cast<OutcomeServices&>(disk) : none;
  MessageLog log;
  OutcomeState st{save, acheve,   cfg,      rng,              values, observer, workplaces,
                  services, log, 20300101, LanguageType::CN, {},     {}};
  // A member deep in the tree, with the spouse beside it.
  int member = save.roleTreeNode->Children.back()->Children.back()->familyData->RoleID;
  for (auto _ : state) {
    std::vector<int> participants{member};
    EventResult r = ApplyResultList(*event, 1, participants, {-100, "", ""}, st);
    benchmark::DoNotOptimize(r);
  }
  std::filesystem::remove_all(dir);
}
void BM_ApplyOutcomeAndSave(benchmark::State& state) { ApplyOutcome(state, true); }
void BM_ApplyOutcomeOnly(benchmark::State& state) { ApplyOutcome(state, false); }
BENCHMARK(BM_ApplyOutcomeAndSave)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ApplyOutcomeOnly)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace hl

BENCHMARK_MAIN();
