// Opening the member panel on a person whose life log holds `range(0)` entries:
// the panel filled (the records read, one row made per entry), and the same
// with the frame that first shows it drawn to the software image.
#include <benchmark/benchmark.h>

#include <string>

#include "FamilyRun.h"
#include "game/scene/services/PlayerPrefsMgr.h"
#include "game/scene/tree/FamilyMgr.h"
#include "game/ui/family/FamilyInfoTipSystem.h"

namespace {

using namespace hl;

struct MemberPanel {
  family_bench::FamilyRun run;
  eng::Node* member = nullptr;

  explicit MemberPanel(int entries) {
    FamilyData& f = *PlayerPrefsMgr::Instance().roleSaveData->roleTreeNode->familyData;
    f.roleLogData = {};
    for (int i = 0; i < entries; ++i) {
      auto e = std::make_shared<RoleLogData>();
      e->LogType = 1;
      e->LogTime = std::to_string(1900 + i) + "-1-1";
      e->text1 = "江南理工学院 第" + std::to_string(i + 1) + "年";
      e->text2 = i % 3 == 0 ? "专业：计算机科学与技术" : "";
      f.roleLogData.push_back(e);
    }
    member = FamilyMgr::Instance()._DicFamily.find(f.RoleID);
  }
  FamilyInfoTipSystem& panel() { return FamilyInfoTipSystem::Instance(); }
  // Closed as the close button does: the fade, then the rows destroyed at the frame's end.
  void Close() {
    panel().Hide();
    for (int i = 0; i < 60 && panel().panelActive(); ++i) run.frame(false);
    run.frame(false);
  }
};

void BM_OpenMemberPanel(benchmark::State& state) {
  MemberPanel m(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    m.panel().Show(m.member);
    state.PauseTiming();
    if (!m.panel().panelActive()) state.SkipWithError("the member panel did not open");
    m.Close();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenMemberPanel)->Arg(200)->Arg(20)->Unit(benchmark::kMillisecond);

void BM_OpenMemberPanelAndDrawIt(benchmark::State& state) {
  MemberPanel m(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    m.panel().Show(m.member);
    m.run.frame(true);
    state.PauseTiming();
    m.Close();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenMemberPanelAndDrawIt)->Arg(200)->Arg(20)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
