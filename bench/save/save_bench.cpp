// Writing and reading the save for families of 10, 100 and 1000 people. The
// save is written after most changes, so its cost must stay small and linear.
#include <benchmark/benchmark.h>

#include <deque>
#include "bench/save/BenchFamily.h"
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

}  // namespace
}  // namespace hl

BENCHMARK_MAIN();
