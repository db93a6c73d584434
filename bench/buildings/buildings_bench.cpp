// The homes' yearly effect over a large family: every person housed, every
// post of the family's businesses held, so each worker's pay and business
// income are recomputed in the pass as well.
#include <benchmark/benchmark.h>

#include "bench/BenchTables.h"
#include "bench/save/BenchFamily.h"
#include "game/model/TreeLookups.h"
#include "game/rules/buildings/HomeEffects.h"
#include "game/rules/buildings/Residents.h"

namespace hl {
namespace {

// Every slot of the map owned at level 1, the posts filled from the first people on.
void OwnTheMap(StandaloneGameState& g) {
  const ConfigTables& t = g.state.tables;
  std::vector<int> ids;
  tree::ForEachPerson(g.save->roleTreeNode, [&](const RoleBaseData& r) { ids.push_back(r.RoleID); });
  size_t nextWorker = 0;
  for (const GameHose& slot : t.gameHose.datas) {
    auto h = std::make_shared<HoseData>();
    h->mUnitID = slot.ID;
    h->mLeve = 1;
    if (slot.UnitID > 1)
      if (const GameHoseConfig* c = t.GetHomeConfigData(slot.UnitID, 1))
        for (int p = 0; p < c->UtilOccp; ++p) h->mRoleID.push_back(ids[nextWorker++ % ids.size()]);
    g.save->hoseDatas.push_back(h);
  }
  for (int id : ids) buildings::HoseAddHomeRoleID(g.state, id, true);
}

void BM_HomesYearlyPass(benchmark::State& state) {
  ConfigTables cfg;
  bench::LoadPlainTablesFrom(cfg, "content/tables");
  StandaloneGameState g(cfg);
  *g.save = bench::Family(static_cast<int>(state.range(0)));
  OwnTheMap(g);
  for (auto _ : state) {
    benchmark::DoNotOptimize(buildings::ReflushFamilyStats(g.state));
    g.log = {};
  }
  state.counters["people"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_HomesYearlyPass)->Arg(50)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace hl

BENCHMARK_MAIN();
