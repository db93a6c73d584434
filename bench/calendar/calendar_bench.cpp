// One game day with nothing due: the clock's AdvanceDay with the game's hooks
// (the date kept, the queue's daily check, the resume rule), on the rules alone.
#include <benchmark/benchmark.h>

#include "MakeTree.h"
#include "engine/core/Log.h"
#include "game/model/TreeLookups.h"
#include "game/rules/soak/DetachedState.h"
#include "game/rules/soak/RulesPlay.h"
#include "game/shell/HeadlessFamily.h"

namespace {

void BM_AdvanceDay(benchmark::State& state) {
  // Days 5 to 24 of a month: no month or year turns inside a batch.
  constexpr int kBatch = 20;
  eng::setLogEcho(false);
  hl::HeadlessFamily booted(HEARTHLINE_ASSETS_DIR, 1);
  auto s = hl::soak::DetachFromServices(booted.state());
  s->save->roleTreeNode = hl::bench_tree::MakeTree(static_cast<int>(state.range(0)), hl::tree::kFirstRoleID);
  s->save->triggerEventDatas.clear();
  s->queue = hl::EventQueueState{};  // nothing due
  int played = 0;
  hl::soak::RulesPlay play(s->state, [&played](hl::GameState&, const hl::rules::Dispatch&) { return ++played; });
  hl::GameClock& clock = play.clock();
  while (state.KeepRunningBatch(kBatch)) {
    state.PauseTiming();
    clock.date = {2000, 5, 4};
    state.ResumeTiming();
    for (int i = 0; i < kBatch; ++i) clock.AdvanceDay();
  }
  if (played != 0 || clock.paused) state.SkipWithError("a day was due or the clock stopped");
  benchmark::DoNotOptimize(clock.date);
}
BENCHMARK(BM_AdvanceDay)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
