// Game years played by themselves on the rules, checks and report row
// included, for a family of the given size.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "MakeTree.h"
#include "engine/core/Log.h"
#include "game/model/TreeLookups.h"
#include "game/rules/FamilyIncome.h"
#include "game/rules/soak/DetachedState.h"
#include "game/rules/soak/RoadPlayer.h"
#include "game/rules/soak/RulesPlay.h"
#include "game/rules/soak/SelfPlayRun.h"
#include "game/shell/HeadlessFamily.h"

namespace {

// Everyone in middling health and spirits, so the family lives through the block.
void Revive(hl::TreeNode& n) {
  auto fit = [](hl::RoleBaseData& r) {
    r.RoleHealth = r.RoleHappy = r.RoleIntelligence = r.RoleCharm = 60;
    r.RoleDead = 0;
  };
  fit(*n.familyData);
  if (n.familyData->RoleMate == 1) fit(*n.familyData->mateData);
  for (auto& c : n.Children) Revive(*c);
}

// The shipped tables and a family of `people` on the rules alone.
struct BenchFamily {
  explicit BenchFamily(int people) : booted(HEARTHLINE_ASSETS_DIR, 1) {
    eng::setLogEcho(false);
    s = hl::soak::DetachFromServices(booted.state());
    s->save->roleTreeNode = hl::bench_tree::MakeTree(people, hl::tree::kFirstRoleID);
  }
  // A fresh family of `people` in good health, money in hand, no debt and nothing queued.
  void Renew(int people) {
    s->save->roleTreeNode = hl::bench_tree::MakeTree(people, hl::tree::kFirstRoleID);
    Revive(*s->save->roleTreeNode);
    s->save->loanMoney = std::make_shared<hl::LoanMoney>();
    s->save->triggerEventDatas.clear();
    s->queue = hl::EventQueueState{};
    // The homes are emptied too: the old family's people are gone.
    for (auto& home : s->save->hoseDatas) {
      home->mRoleID = std::vector<int>{};
      home->BeInChargeID = 0;
    }
    s->values.gold = 1000000;
  }
  hl::HeadlessFamily booted;
  std::unique_ptr<hl::StandaloneGameState> s;
};

// Autoplay itself: calendar, queue, yearly update, settlement and every event
// played through its run with the greedy choice. The family is made anew every
// kBlock years (untimed) so that it keeps its size while it is measured.
void BM_AutoplayYears(benchmark::State& state) {
  constexpr int kBlock = 10;
  const int people = static_cast<int>(state.range(0));
  BenchFamily f(people);
  int years = 0, living = 0, ended = 0;
  while (state.KeepRunningBatch(kBlock)) {
    state.PauseTiming();
    f.Renew(people);
    state.ResumeTiming();
    hl::soak::RoadPlayer player(f.s->state, hl::rules::AutoChoice::Greedy, 1);
    hl::soak::RulesPlay play(f.s->state,
                             [&](hl::GameState&, const hl::rules::Dispatch& d) { return player.Play(d); });
    player.UseRoster([&play] { return &play.roster(); });
    play.halted = [&player] { return player.gameOver(); };
    for (int y = 0; y < kBlock; ++y) play.PlayYear();
    years += kBlock;
    living += hl::economy::LivingCount(*f.s->save);
    ended += player.gameOver() ? 1 : 0;
  }
  state.counters["years/s"] = benchmark::Counter(years, benchmark::Counter::kIsRate);
  state.counters["living"] = static_cast<double>(living) / std::max(1, years / kBlock);
  // Blocks whose family reached the game over (its clock stops: they would flatter the figure).
  state.counters["ended"] = ended;
}
BENCHMARK(BM_AutoplayYears)->Arg(50)->Arg(500)->Arg(1000)->Unit(benchmark::kMicrosecond);

// With the year's checks (the save written, read back and written again) and its report row.
void BM_SelfPlayYear(benchmark::State& state) {
  BenchFamily f(static_cast<int>(state.range(0)));
  auto& s = f.s;
  int years = 0;
  for (auto _ : state) {
    if (years % 10 == 0) {
      state.PauseTiming();
      f.Renew(static_cast<int>(state.range(0)));
      state.ResumeTiming();
    }
    hl::soak::SelfPlayResult r = hl::soak::PlaySelf(s->state, 1, hl::rules::AutoChoice::Greedy, 1);
    if (!r.ok()) {
      // The loop must end here: the library aborts on timing calls after an error.
      const std::string why = "year " + std::to_string(years) + ": " + r.problems.front();
      state.SkipWithError(why.c_str());
      break;
    }
    ++years;
  }
  state.counters["years/s"] = benchmark::Counter(years, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SelfPlayYear)->Arg(50)->Arg(500)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
