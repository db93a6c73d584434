// Writing and reading the save for families of 10, 100 and 1000 people, as text
// and on disk. The save is written after most changes, so its cost must stay
// small and linear.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <deque>
#include <filesystem>

#include "engine/core/DataFolder.h"
#include "game/save/SaveJson.h"

namespace hl {
namespace {

std::shared_ptr<RoleLogData> SchoolLog(const char* time, const char* school) {
  auto l = std::make_shared<RoleLogData>();
  l->LogType = 1;
  l->LogTime = time;
  l->text1 = school;
  l->text2 = "";
  l->text3 = "";
  return l;
}

void FillPerson(RoleBaseData& p, int id) {
  p.RoleCreater = 1;
  p.RoleID = id;
  p.Name = "张家豪";
  p.RoleIcon = id % 5 + 1;
  p.RoleSex = id % 2;
  p.RoleYear = 20 + id % 40;
  p.RoleOccupation = id % 28 + 1;
  p.RoleEducational = (id % 28 + 1) * 100 + 1;
  p.RoleWork = 1;
  p.RoleSchoolID = {3, 5, 2, 7};
  p.RoleEvenID = {10001, 10002, 10003, 10004, 10010, 10043};
  p.EventRoleID = {};
  p.RoleIntelligence = 120;
  p.RoleCharm = 88;
  p.RoleHealth = 90;
  p.RoleHappy = 70;
  p.RoleProficiency = 45;
  p.RoleProficiencyID = 2;
  p.RoleEconomy = 180;
  p.roleLogData = {SchoolLog("1996-1-1", "云城第一小学"), SchoolLog("2002-1-1", "云城实验中学"),
                   SchoolLog("2005-1-1", "云城第二中学"), SchoolLog("2008-1-1", "西山工业大学")};
}

// A family of `people` persons: each member is married and has up to three
// children, generation after generation.
PlayerSaveData Family(int people) {
  PlayerSaveData save;
  int next = 10000001;
  std::deque<std::shared_ptr<TreeNode>> open{save.roleTreeNode};
  save.roleTreeNode->BRoot = 1;
  FillPerson(*save.roleTreeNode->familyData, next++);
  int made = 1;
  while (made < people && !open.empty()) {
    auto node = open.front();
    open.pop_front();
    if (made < people) {
      node->familyData->RoleMate = 1;
      FillPerson(*node->familyData->mateData, next++);
      ++made;
    }
    for (int c = 0; c < 3 && made < people; ++c) {
      auto child = std::make_shared<TreeNode>();
      FillPerson(*child->familyData, next++);
      node->Children.push_back(child);
      open.push_back(child);
      ++made;
    }
  }
  for (int i = 0; i < 12; ++i) {
    auto h = std::make_shared<HoseData>();
    h->mUnitID = i + 1;
    h->mLeve = 3;
    h->mRoleID = {10000001, 10000002, 10000003, 0};
    save.hoseDatas.push_back(h);
  }
  for (int i = 0; i < 6; ++i) {
    auto t = std::make_shared<TriggerEventData>();
    t->EventYMD = 20100301 + i * 100;
    save.triggerEventDatas.push_back(t);
    auto l = std::make_shared<LoveEvent>();
    l->RoleID = 10000001 + i;
    save.loveEvent.push_back(l);
  }
  save.YearEventRole = {};
  return save;
}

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
