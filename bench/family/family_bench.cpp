// The family tree at size: building it from a save, a birth in a large tree
// and a whole frame drawn to the software image.
#include <benchmark/benchmark.h>

#include <functional>
#include <random>
#include <string>

#include "FamilyRun.h"
#include "MakeTree.h"
#include "game/scene/Family.h"
#include "game/scene/FamilyMgr.h"
#include "game/scene/ZoomCamera.h"
#include "game/scene/services/PlayerPrefsMgr.h"

namespace {

using namespace hl;
using bench_tree::MakeTree;

struct Family {
  family_bench::FamilyRun run;
  explicit Family(bool software) : run(software) {}
  FamilyMgr& fm() { return *FamilyMgr::Instance(); }
  void Load(int people) {
    auto* prefs = PlayerPrefsMgr::Instance();
    prefs->roleSaveData->roleTreeNode = MakeTree(people, FamilyMgr::FirstRoleID + 100);
    TearDown();
    fm().roleData = prefs->roleSaveData->roleTreeNode;
    fm().SetFamilyRoleRootData();
  }
  void TearDown() {
    fm().DeleteChildFamily();
    run.frame(false);  // the destroyed nodes leave at the end of a frame
  }
};

void BM_TreeBuild(benchmark::State& state) {
  Family fam(false);
  const int people = static_cast<int>(state.range(0));
  auto tree = MakeTree(people, FamilyMgr::FirstRoleID + 100);
  PlayerPrefsMgr::Instance()->roleSaveData->roleTreeNode = tree;
  for (auto _ : state) {
    state.PauseTiming();
    fam.TearDown();
    fam.fm().roleData = tree;
    state.ResumeTiming();
    fam.fm().SetFamilyRoleRootData();
  }
  state.counters["people"] = static_cast<double>(fam.fm()._DicFamily.size());
}
BENCHMARK(BM_TreeBuild)->Arg(100)->Arg(1000)->Arg(3000)->Unit(benchmark::kMillisecond);

// The layout, nodes and lines of one birth (the part that grows with the tree).
void BM_BirthLayout(benchmark::State& state) {
  Family fam(false);
  fam.Load(static_cast<int>(state.range(0)));
  std::mt19937 rng(3);
  std::vector<hl::Family*> members;
  for (const auto& e : fam.fm()._DicFamily)
    if (auto* f = e.node->getComponent<hl::Family>(); f && !f->IsMateNode()) members.push_back(f);
  int id = 20000000;
  for (auto _ : state) {
    hl::Family* parent = members[rng() % members.size()];
    auto child = std::make_shared<TreeNode>();
    child->familyData->RoleID = id++;
    parent->treeNode1->Children.push_back(child);
    parent->ReflushAddChildToWord();
  }
  state.counters["people"] = static_cast<double>(fam.fm()._DicFamily.size());
}
BENCHMARK(BM_BirthLayout)->Arg(1000)->Unit(benchmark::kMicrosecond);

// A whole birth as the game does it: records, nodes, layout, home, the save
// and the achievements written.
void BM_Birth(benchmark::State& state) {
  Family fam(false);
  fam.Load(static_cast<int>(state.range(0)));
  std::mt19937 rng(3);
  std::vector<hl::Family*> members;
  for (const auto& e : fam.fm()._DicFamily)
    if (auto* f = e.node->getComponent<hl::Family>(); f && !f->IsMateNode()) members.push_back(f);
  for (auto _ : state) members[rng() % members.size()]->ShowChildToWorld();
  state.counters["people"] = static_cast<double>(fam.fm()._DicFamily.size());
}
BENCHMARK(BM_Birth)->Arg(1000)->Unit(benchmark::kMicrosecond);

// What of a birth is the save: the family file written once.
void BM_SaveWrite(benchmark::State& state) {
  Family fam(false);
  fam.Load(static_cast<int>(state.range(0)));
  for (auto _ : state) PlayerPrefsMgr::Instance()->SaveTreeJsonToFile();
}
BENCHMARK(BM_SaveWrite)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_Frame(benchmark::State& state) {
  Family fam(true);
  fam.Load(static_cast<int>(state.range(0)));
  // BENCH_OFF=LineRenderer (or TextMesh, SpriteRenderer) switches one kind of
  // world part off, to see what share of the frame it costs.
  if (const char* off = std::getenv("BENCH_OFF")) {
    std::function<void(eng::Node&)> walk = [&](eng::Node& n) {
      for (auto& c : n.components()) {
        std::string t = c->typeName();
        if (t == off) c->enabled = false;
      }
      for (auto& ch : n.children()) walk(*ch);
    };
    walk(fam.run.engine->world());
  }
  if (state.range(1)) {
    // Zoomed out as far as the slider goes, over the middle of the family.
    auto* cam = hl::ZoomCamera::Instance();
    cam->ResettingCameraFieldOfView(0);
    cam->UpdataDragPoint(0, 0, -10);
  }
  for (int i = 0; i < 5; ++i) fam.run.frame();
  for (auto _ : state) fam.run.frame();
  state.counters["people"] = static_cast<double>(fam.fm()._DicFamily.size());
}
BENCHMARK(BM_Frame)->Args({1, 0})->Args({100, 0})->Args({1000, 0})->Args({1000, 1})->Unit(
    benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
