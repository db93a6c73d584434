// Writing and reading the save for families of 10, 100 and 1000 people, as text
// and on disk. The save is written after most changes, so its cost must stay
// small and linear.
#include <benchmark/benchmark.h>

#include <deque>
#include <filesystem>
#include <unistd.h>
#include "bench/save/BenchFamily.h"
#include "engine/core/DataFolder.h"
#include "game/model/SaveJson.h"

namespace hl {
namespace {

using bench::Family;

void BM_WriteSave(benchmark::State& state) {
  PlayerSaveData save = Family(static_cast<int>(state.range(0)));
  size_t bytes = 0;
  for (auto _ : state) {
    std::string text = WriteSaveJson(save);
    bytes = text.size();
    benchmark::DoNotOptimize(text);
  }
  state.counters["bytes"] = static_cast<double>(bytes);
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_WriteSave)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);

void BM_ReadSave(benchmark::State& state) {
  std::string text = WriteSaveJson(Family(static_cast<int>(state.range(0))));
  for (auto _ : state) {
    auto save = ReadSaveJson(text);
    benchmark::DoNotOptimize(save);
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ReadSave)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);

// A scratch data folder for the benchmarks that go to disk.
struct ScratchFolder {
  std::filesystem::path root =
      std::filesystem::temp_directory_path() / ("hl_save_bench_" + std::to_string(::getpid()));
  eng::DataFolder folder{root};
  ~ScratchFolder() {
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
  }
};

// The save as the game writes it: the text, then the file replaced atomically
// (temporary file, sync, rename) with the previous one kept as the backup.
void BM_WriteSaveToDisk(benchmark::State& state) {
  PlayerSaveData save = Family(static_cast<int>(state.range(0)));
  ScratchFolder scratch;
  for (auto _ : state)
    if (!scratch.folder.writeTextKeepingBackup("roletreedata1.json", WriteSaveJson(save)))
      state.SkipWithError("cannot write the save");
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_WriteSaveToDisk)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The save as the game reads it at start: the file, then the records.
void BM_ReadSaveFromDisk(benchmark::State& state) {
  ScratchFolder scratch;
  scratch.folder.writeTextKeepingBackup("roletreedata1.json", WriteSaveJson(Family(static_cast<int>(state.range(0)))));
  for (auto _ : state) {
    auto text = scratch.folder.readText("roletreedata1.json");
    auto save = ReadSaveJson(text.value_or(""));
    benchmark::DoNotOptimize(save);
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ReadSaveFromDisk)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace hl

BENCHMARK_MAIN();
