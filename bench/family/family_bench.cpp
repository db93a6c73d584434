// The family tree at size: building it from a save, a birth in a large tree,
// the month and year passes, whole frames drawn to the software image and the
// headless game in game years a second.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <random>
#include <string>

#include "FamilyRun.h"
#include "MakeTree.h"
#include "engine/world/OrthoCamera.h"
#include "game/scene/GameContext.h"
#include "game/scene/tree/Family.h"
#include "game/scene/tree/FamilyMgr.h"
#include "game/scene/tree/ZoomCamera.h"
#include "game/scene/services/EventCenter.h"
#include "game/scene/services/PlayerPrefsMgr.h"
#include "game/shell/DemoFamily.h"
#include "game/ui/main/MainSystem.h"
#include "game/shell/AutoPlayer.h"

namespace {

using namespace hl;
using bench_tree::MakeTree;

struct Family {
  family_bench::FamilyRun run;
  explicit Family(bool software) : run(software) {}
  FamilyMgr& fm() { return FamilyMgr::Instance(); }
  void Load(int people) {
    PlayerPrefsMgr& prefs = PlayerPrefsMgr::Instance();
    prefs.roleSaveData->roleTreeNode = MakeTree(people, FamilyMgr::FirstRoleID + 100);
    TearDown();
    fm().roleData = prefs.roleSaveData->roleTreeNode;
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
  PlayerPrefsMgr::Instance().roleSaveData->roleTreeNode = tree;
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

// A random member of the loaded family to give a child to.
std::vector<hl::Family*> Members(FamilyMgr& fm) {
  std::vector<hl::Family*> members;
  for (const auto& e : fm._DicFamily)
    if (auto* f = e.node->getComponent<hl::Family>(); f && !f->IsMateNode()) members.push_back(f);
  return members;
}

// One birth in a family of a fixed size: the family is loaded afresh (untimed)
// before each, so the tree does not grow from one iteration to the next.
template <class Birth>
void BirthAtSize(benchmark::State& state, Birth birth) {
  Family fam(false);
  const int people = static_cast<int>(state.range(0));
  std::mt19937 rng(3);
  for (auto _ : state) {
    state.PauseTiming();
    fam.Load(people);
    std::vector<hl::Family*> members = Members(fam.fm());
    hl::Family* parent = members[rng() % members.size()];
    state.ResumeTiming();
    birth(*parent);
  }
  state.counters["people"] = static_cast<double>(fam.fm()._DicFamily.size());
}

// The layout, nodes and lines of one birth (the part that grows with the tree).
void BM_BirthLayout(benchmark::State& state) {
  int id = 20000000;
  BirthAtSize(state, [&](hl::Family& parent) {
    auto child = std::make_shared<TreeNode>();
    child->familyData->RoleID = id++;
    parent.treeNode1->Children.push_back(child);
    parent.ReflushAddChildToWord();
  });
}
BENCHMARK(BM_BirthLayout)->Arg(1000)->Unit(benchmark::kMicrosecond);

// A whole birth as the game does it: records, nodes, layout, home, the save
// and the achievements written to disk with their syncs.
void BM_Birth(benchmark::State& state) {
  BirthAtSize(state, [](hl::Family& parent) { parent.ShowChildToWorld(); });
}
BENCHMARK(BM_Birth)->Arg(1000)->Unit(benchmark::kMicrosecond);

// What of a birth is the save: the family file written once (atomic, synced).
// One member's record changes before each write, since an unchanged save is
// not written at all.
void BM_SaveWrite(benchmark::State& state) {
  Family fam(false);
  fam.Load(static_cast<int>(state.range(0)));
  PlayerPrefsMgr& prefs = PlayerPrefsMgr::Instance();
  hl::FamilyData& founder = *prefs.roleSaveData->roleTreeNode->familyData;
  int64_t written = 0;
  for (auto _ : state) {
    founder.RoleHappy = static_cast<int>(written % 100);
    if (!prefs.SaveTreeJsonToFile()) {
      state.SkipWithError("cannot write the save");
      break;
    }
    ++written;
  }
  state.counters["bytes"] = static_cast<double>(
      std::filesystem::file_size(fam.run.engine->data().pathOf(prefs.SaveFileName())));
}
BENCHMARK(BM_SaveWrite)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Drops every queued event (the save's list and the dispatcher's), so that a
// repeated pass finds the queue as the first one did.
void ClearEventQueue() {
  PlayerPrefsMgr::Instance().roleSaveData->triggerEventDatas.clear();
  EventCenter& ec = EventCenter::Instance();
  ec.triggerEventDatas.clear();
  ec._GuDingEvent.clear();
}

// One of the clock's passes over every member (the year's writes the save),
// repeated on one family; clearing what it queued and the frame after it (the
// income labels fly off and come back) are left out of the time.
void PassOverFamily(benchmark::State& state, void (hl::MainSystem::*pass)()) {
  Family fam(false);
  fam.Load(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    (hl::MainSystem::Instance().*pass)();
    state.PauseTiming();
    ClearEventQueue();
    fam.run.frame(false);
    state.ResumeTiming();
  }
  state.counters["people"] = static_cast<double>(fam.fm()._DicFamily.size());
}

void BM_YearPass(benchmark::State& state) { PassOverFamily(state, &hl::MainSystem::RefushRoleYearEvent); }
BENCHMARK(BM_YearPass)->Arg(1000)->Arg(3000)->Unit(benchmark::kMillisecond);

void BM_MonthPass(benchmark::State& state) { PassOverFamily(state, &hl::MainSystem::ReflushRoleMonthEvent); }
BENCHMARK(BM_MonthPass)->Arg(1000)->Arg(3000)->Unit(benchmark::kMillisecond);

// BENCH_OFF=LineRenderer (or TextMesh, SpriteRenderer) switches one kind of
// world part off, to see what share of the frame it costs.
void SwitchOffFromEnvironment(eng::Engine& engine) {
  const char* off = std::getenv("BENCH_OFF");
  if (!off) return;
  std::function<void(eng::Node&)> walk = [&](eng::Node& n) {
    for (auto& c : n.components())
      if (std::string(c->typeName()) == off) c->enabled = false;
    for (auto& ch : n.children()) walk(*ch);
  };
  walk(engine.world());
}

// The panels open on the canvas besides the main screen, for the messages of a
// benchmark whose state slipped.
std::string OpenPanels(eng::Engine& engine) {
  std::string names;
  for (const auto& panel : engine.canvas().children())
    if (panel->activeSelf() && panel->name() != "uiMain") names += (names.empty() ? "" : ", ") + panel->name();
  const unsigned held = hl::GameContext::current().clock().HeldBy();
  return (names.empty() ? "none" : names) + " (held by" + (held & hl::kHeldByDialog ? " a dialog" : "") +
         (held & hl::kHeldByEvent ? " an event" : "") + (held & hl::kHeldByStop ? " the stop button" : "") + ")";
}

// A family of `people` drawn to the software image, in one of the views a
// player sees: the clock running in the default view or zoomed out as far as
// the slider goes, the whole tree in view while a finger drags it, the wheel
// zooming in and out, or with an event dialog open. Every timed frame is the same
// kind: nothing is left queued, and a frame that slips out of its kind stops
// the benchmark with the panel it found.
enum class FrameKind { ClockRunning, ZoomedOut, WholeTreeDragged, WheelZooming, DialogOpen };

struct HeldFrame {
  Family fam{true};
  FrameKind kind;
  HeldFrame(int people, FrameKind k) : kind(k) {
    fam.Load(people);
    SwitchOffFromEnvironment(*fam.run.engine);
    if (kind == FrameKind::ZoomedOut) {
      hl::ZoomCamera& cam = hl::ZoomCamera::Instance();
      cam.ResettingCameraFieldOfView(0);
      cam.UpdataDragPoint(0, 0, -10);
    }
    if (kind == FrameKind::DialogOpen) OpenDialog();
    for (int i = 0; i < 30; ++i) Step();  // open and fly-in animations end
    if (kind == FrameKind::WholeTreeDragged) {
      hl::ZoomCamera::Instance().FitWholeTree();
      fam.run.engine->input().pointerPress(TreeMiddle());
    }
  }
  eng::Vec2 TreeMiddle() const {
    eng::Rect vp = fam.run.engine->camera().viewport();
    return {vp.x + vp.w / 2, vp.y + vp.h / 2};
  }
  // Each frame the finger moves or the wheel turns, one way then back.
  void MoveInput() {
    eng::Input& in = fam.run.engine->input();
    const float way = (++moves_ % 2) ? 1.0f : -1.0f;
    if (kind == FrameKind::WholeTreeDragged) in.pointerMove(TreeMiddle() + eng::Vec2{8 * way, 5 * way});
    if (kind == FrameKind::WheelZooming) {
      in.pointerMove(TreeMiddle());
      in.addWheel(way);
    }
  }
  int moves_ = 0;
  bool clockRuns() const { return !hl::MainSystem::Instance().isPaused; }
  // Queues an event for today and runs frames until its dialog holds the clock.
  void OpenDialog() {
    ClearEventQueue();
    for (int i = 0; i < 900 && clockRuns(); ++i) {
      if (EventCenter::Instance().triggerEventDatas.empty()) QueueEventToday();
      fam.run.frame(false);
    }
  }
  [[gnu::noinline]] void Step() {
    if (kind != FrameKind::DialogOpen) {
      ClearEventQueue();
      // Money in hand: a family in debt stops the clock with the loan dialog.
      PlayerPrefsMgr& prefs = PlayerPrefsMgr::Instance();
      if (prefs.ResertRoleFamilyGold() < 1000000) prefs.SetResertRoleFamilyGold(100000000);
      // The year never turns: its pass starts the fixed-age events at once, and
      // their dialogs would stop the clock. Month passes still come every 30 frames.
      GameDate& date = hl::GameContext::current().clock().date;
      if (date.month == 12) date.month = 1;
    }
    MoveInput();
    fam.run.frame();
  }
  // Empty when the frame was of its kind, else what it found instead.
  std::string slipped() const {
    if (kind == FrameKind::DialogOpen)
      return clockRuns() ? "the dialog closed" : std::string();
    if (kind == FrameKind::WholeTreeDragged && !hl::ZoomCamera::Instance().IsFitted())
      return "the whole-tree view was left";
    return clockRuns() ? std::string() : "the clock stopped; open: " + OpenPanels(*fam.run.engine);
  }
  static void QueueEventToday();
};

// An everyday event of the head of the family (two options and a result), due today.
void HeldFrame::QueueEventToday() {
  constexpr int kSquareDance = 10481;
  auto e = std::make_shared<TriggerEventData>();
  e->RoleID = FamilyMgr::Instance().roleData->familyData->RoleID;
  e->EventID = kSquareDance;
  e->EventYMD = hl::MainSystem::Instance().PackedDate();
  EventCenter::Instance().AddEventTrigger(e);
}

void HoldFrame(benchmark::State& state, FrameKind kind) {
  HeldFrame held(static_cast<int>(state.range(0)), kind);
  if (std::string why = held.slipped(); !why.empty()) {
    state.SkipWithError(why.c_str());
    return;
  }
  for (auto _ : state) {
    held.Step();
    if (std::string why = held.slipped(); !why.empty()) {
      state.SkipWithError(why.c_str());
      break;
    }
  }
  state.counters["people"] = static_cast<double>(FamilyMgr::Instance()._DicFamily.size());
}

void BM_FrameClockRunning(benchmark::State& state) { HoldFrame(state, FrameKind::ClockRunning); }
BENCHMARK(BM_FrameClockRunning)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_FrameZoomedOut(benchmark::State& state) { HoldFrame(state, FrameKind::ZoomedOut); }
BENCHMARK(BM_FrameZoomedOut)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_FrameWholeTreeDragged(benchmark::State& state) { HoldFrame(state, FrameKind::WholeTreeDragged); }
BENCHMARK(BM_FrameWholeTreeDragged)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_FrameWheelZooming(benchmark::State& state) { HoldFrame(state, FrameKind::WheelZooming); }
BENCHMARK(BM_FrameWheelZooming)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_FrameDialogOpen(benchmark::State& state) { HoldFrame(state, FrameKind::DialogOpen); }
BENCHMARK(BM_FrameDialogOpen)->Arg(1)->Arg(1000)->Unit(benchmark::kMillisecond);

// A family grown by the game's own births and marriages, in the view a grown
// family is framed in: zoomed out as far as the slider goes, over the middle.
struct GrownFamily {
  family_bench::FamilyRun run;
  explicit GrownFamily(int people, bool software = true) : run(software) {
    GrowDemoFamily(people);
    FrameDemoFamily();
    SwitchOffFromEnvironment(*run.engine);
    for (int i = 0; i < 5; ++i) run.frame(software);
  }
};

// The headless game frame by frame, nothing drawn, in game years a wall-clock
// second (disk syncs included): one iteration is a game year of frames, every
// dialog answered through its buttons by the greedy autoplayer, as
// `--headless --autoplay greedy` plays.
void BM_HeadlessGameYears(benchmark::State& state) {
  GrownFamily fam(static_cast<int>(state.range(0)), false);
  auto& main = hl::MainSystem::Instance();
  hl::AutoPlayer player(hl::AutoPlayer::Choice::Greedy, 1);
  state.counters["people_at_start"] = static_cast<double>(FamilyMgr::Instance()._DicFamily.size());
  // A year is 360 days of a frame each, with a few seconds of dialogs per event.
  constexpr int kMostFramesAYear = 360 * 30;
  for (auto _ : state) {
    const int start = main.Timeyear;
    int frames = 0;
    while (main.Timeyear == start) {
      player.BeforeFrame(*fam.run.engine);
      fam.run.frame(false);
      if (++frames > kMostFramesAYear) {
        const std::string why = "the year did not end; open: " + OpenPanels(*fam.run.engine);
        state.SkipWithError(why.c_str());
        return;
      }
    }
  }
  state.counters["game_years_per_s"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                          benchmark::Counter::kIsRate);
  state.counters["people"] = static_cast<double>(FamilyMgr::Instance()._DicFamily.size());
}
BENCHMARK(BM_HeadlessGameYears)->Arg(50)->Arg(500)->Arg(1000)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
