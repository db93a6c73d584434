#include "game/ui/flow/EventFlow.h"

#include "engine/anim/TweenManager.h"
#include "engine/core/Log.h"
#include "game/model/EventIds.h"
#include "game/model/GameConfigSetting.h"
#include "game/rules/buildings/FamilyWorkplaces.h"
#include "game/rules/careers/RetirementNotice.h"
#include "game/rules/events/EventQueue.h"
#include "game/scene/tree/Family.h"
#include "game/scene/tree/FamilyMgr.h"
#include "game/scene/tree/SceneFamilyObserver.h"
#include "game/scene/tree/ZoomCamera.h"
#include "game/scene/services/AdsSDK.h"
#include "game/scene/services/EventCenter.h"
#include "game/scene/services/GameMgr.h"
#include "game/scene/services/LoadGameCfg.h"
#include "game/scene/services/PlayerPrefsMgr.h"
#include "game/ui/buildings/HoseSystem.h"
#include "game/ui/careers/WorkInterViewTip.h"
#include "game/ui/careers/WorkInterViewTipSystem.h"
#include "game/ui/careers/WorkTuiXiuTip.h"
#include "game/ui/careers/WorkTuiXiuTipSystem.h"
#include "game/ui/events/EventDialogModels.h"
#include "game/ui/events/GameOutcomeServices.h"
#include "game/ui/events/WorkJiLieTip.h"
#include "game/ui/events/WorkJiLieTipSystem.h"
#include "game/ui/events/WorkResultTip.h"
#include "game/ui/events/WorkResultTipSystem.h"
#include "game/ui/main/MainSystem.h"
#include "game/ui/panels/PanelManager.h"
#include "game/ui/save/CreaterFamilySystem.h"

namespace hl {

using GC = GameConfigSetting;

namespace {

// A result record on its way to the result dialog, logged as it is shown or not.
bool ShowEventResult(ResultDialogModel m) {
  const bool shown = ShowResultDialog(std::move(m));
  MainSystem::Instance().SetMainGoldTxt(shown ? "事件结果显示成功" : "事件结果显示失败");
  return shown;
}

}  // namespace

// The game's side of the outcome rules, bound to the running services.
struct EventFlow::World {
  World()
      : observer(FamilyMgr::Instance()),
        workplaces(GameContext::current().state()),
        outcome{*PlayerPrefsMgr::Instance().roleSaveData,
                *PlayerPrefsMgr::Instance().roleSaveAcheve,
                LoadGameCfg::Instance(),
                GameContext::current().engine().random(),
                GameContext::current().state().values,
                observer,
                workplaces,
                services,
                GameContext::current().state().log,
                0,
                LanguageType::CN,
                [] { return FamilyMgr::Instance().NewRoleID(); },
                nullptr},
        run(GameContext::current().state(), outcome) {
    run.makeSpouse = [](int roleId) {
      FamilyMgr& fm = FamilyMgr::Instance();
      eng::Node* n = fm.GetRoleToSceneNode(roleId);
      if (Family* f = n ? n->getComponent<Family>() : nullptr) f->ShowMateToWorld();
    };
  }
  // A new family replaces the save and achievements records.
  bool Stale() const {
    PlayerPrefsMgr& prefs = PlayerPrefsMgr::Instance();
    return &outcome.save != prefs.roleSaveData.get() || &outcome.acheve != prefs.roleSaveAcheve.get();
  }
  SceneFamilyObserver observer;
  buildings::FamilyWorkplaces workplaces;
  GameOutcomeServices services;
  OutcomeState outcome;
  rules::EventRun run;
};

EventFlow::EventFlow() = default;
EventFlow::~EventFlow() = default;

const rules::EventRun* EventFlow::run() { return WorldForNow() ? &world_->run : nullptr; }

bool EventFlow::WorldForNow() {
  PlayerPrefsMgr& prefs = PlayerPrefsMgr::Instance();
  if (!playing_ && (!prefs.roleSaveData || !prefs.roleSaveAcheve)) {
    // Before the first family (or while a damaged one is replaced) there are no
    // records for an event to work on: only the new family's own actions apply.
    world_.reset();
    return false;
  }
  if (!playing_ && (!world_ || world_->Stale())) world_ = std::make_unique<World>();
  world_->outcome.language = GameMgr::Instance().languageType;
  return true;
}

ActionTarget EventFlow::Target() {
  const bool world = WorldForNow();
  return {GameContext::current().state(), &GameContext::current().clock(), world ? &world_->run : nullptr,
          world ? &world_->outcome : nullptr, [](int sex) { return PlayerPrefsMgr::Instance().StartNewSave(sex); }};
}

void EventFlow::ShowLovePurchase(const LovePurchase& bought) {
  if (!bought) return;
  auto tree = PlayerPrefsMgr::Instance().roleSaveData->roleTreeNode;
  ResultDialogModel m = BuildResultDialogModel(bought.result, LoadGameCfg::Instance(), tree, world_->outcome.language);
  m.onConfirm = [] { WorkResultTipSystem::Instance().Hide(); };
  ShowEventResult(std::move(m));
}

ActionResult EventFlow::Answer(const PlayerAction& a) {
  if (!playing_ || answer_ || !awaiting_ || *awaiting_ != a.kind) return {};
  // The rule acts at once; the sequence shows what it did once it gets there.
  answer_ = std::make_pair(a, Perform(a));
  return answer_->second;
}

eng::WaitAwaitable EventFlow::Await(ActionKind kind) {
  awaiting_ = kind;
  answer_.reset();
  return eng::until([this] { return answer_.has_value(); });
}

std::pair<PlayerAction, ActionResult> EventFlow::TakeAnswer() {
  auto a = answer_.value_or(std::make_pair(PlayerAction{}, ActionResult{}));
  awaiting_.reset();
  answer_.reset();
  return a;
}

ActionResult EventFlow::Perform(const PlayerAction& a) {
  ActionTarget t = Target();
  return ApplyAction(t, a);
}

bool EventFlow::Start(const rules::Dispatch& d) {
  PlayerPrefsMgr& prefs = PlayerPrefsMgr::Instance();
  if (!prefs.roleSaveData) return false;
  if (!WorldForNow()) return false;
  GameMgr& gm = GameMgr::Instance();
  world_->run.testMode = gm.isTestEvent;
  GameClock& clock = GameContext::current().clock();
  clock.Hold();
  if (!world_->run.Begin(d, clock.date.Packed())) return false;
  alive_ = std::make_shared<int>(0);
  playing_ = true;
  PanelManager& pm = PanelManager::Instance();
  GameContext::current().engine().sequences().start(pm.node(), Play(alive_));
  return true;
}

namespace {

// Set by a callback, awaited by the sequence; shared so a callback that
// outlives the sequence writes nowhere harmful.
using Flag = std::shared_ptr<int>;
Flag NewFlag() { return std::make_shared<int>(-1); }
auto Raised(const Flag& a) {
  return [a] { return *a >= 0; };
}

// Closes the dialog and waits for its fade: one fade runs at a time, and a
// newer one would leave this dialog open for good.
eng::WaitAwaitable Close(SystemBase& dialog) {
  dialog.Hide();
  return eng::until([&dialog] { return !dialog.panelActive(); });
}

// The dialogs' taps, as the player's actions.
void Tap(int index) { GameContext::current().Apply(PlayerAction::Of(ActionKind::TapOption, index)); }
void ConfirmTap() { GameContext::current().Apply(PlayerAction::Of(ActionKind::ConfirmResult)); }

// A replay brings the advertisement's outcome from its record instead.
void WatchRewardedAd() {
  if (GameContext::current().options().replaying) return;
  auto watched = [](int v) { GameContext::current().Apply(PlayerAction::Of(ActionKind::AdWatched, 0, v)); };
  AdsSDK::Instance().ShowReward([watched] { watched(1); }, [watched] { watched(0); });
}

NoticeModel NoticeOf(const NoticeView& v, const EventResult& r, const std::shared_ptr<TreeNode>& tree) {
  NoticeModel m;
  m.panel = v.mode == 2 ? 2 : 1;
  m.title = v.title;
  m.text = v.text;
  m.heads = HeadsOf(v.heads, tree);
  m.statType = v.statType;
  m.statChange = v.statType != 0 ? v.statChange : 0;
  m.money = v.moneyShown ? r.Golde : 0;
  return m;
}

}  // namespace

eng::Sequence EventFlow::Play(std::shared_ptr<int> alive) {
  rules::EventRun& run = world_->run;
  auto tree = [] { return PlayerPrefsMgr::Instance().roleSaveData->roleTreeNode; };
  auto stillMine = [this, alive] { return alive_ == alive; };

  // The camera and the pop: scene only, no draw from the game's generator.
  if (run.roleId() != 0 && run.event()) {
    FamilyMgr& fm = FamilyMgr::Instance();
    eng::Node* node = fm.GetRoleToSceneNode(run.cameraTarget());
    if (!node) node = fm.GetRoleToSceneNode(run.roleId());
    ZoomCamera& cam = ZoomCamera::Instance();
    Flag moved = NewFlag();
    cam.MoveToRolePoint(node, [moved] { *moved = 1; });
    co_await eng::until(Raised(moved));
    const bool pop = (GC::OpenRoleEventScaleAnim &&
                      static_cast<EventType>(run.event()->EventType) != EventType::EventSkip) ||
                     run.event()->ID == event_id::NameTheBaby;
    if (node && pop) {
      // The design's nodes rest at RoleScaleOldAmount and pop to RoleScaleAmount;
      // ours rest at their template's scale, so the pop keeps that ratio and
      // returns the node to where it rested (a node must not stay shrunk).
      auto& tw = GameContext::current().engine().tweens();
      const eng::Vec3 rest = node->scale;
      const eng::Vec3 peak{rest.x * GC::RoleScaleAmount.x / GC::RoleScaleOldAmount.x,
                           rest.y * GC::RoleScaleAmount.y / GC::RoleScaleOldAmount.y,
                           rest.z * GC::RoleScaleAmount.z / GC::RoleScaleOldAmount.z};
      auto& up = tw.scale(node, peak, GC::RoleScaleDuration).setEase(eng::Ease::OutQuad);
      up.then(tw.scale(node, rest, GC::RoleDelayAfterScaleUp).setEase(eng::Ease::OutQuad));
      co_await eng::seconds(GC::RoleScaleDuration + GC::RoleDelayAfterScaleUp + 0.05f);
    }
  }
  if (!stillMine()) co_return;

  bool showResult = run.form() == rules::EventForm::PetDeath;
  while (!showResult && run.running()) {
    if (run.form() == rules::EventForm::Interview) {
      // The interview stays open through its advertisements: a new offer
      // replaces the old one in place until the member applies or declines.
      InterviewModel model = BuildInterviewModel(run, LoadGameCfg::Instance(), tree());
      model.onOption = Tap;
      if (!ShowInterviewDialog(std::move(model))) {
        run.Finish();
        break;
      }
      rules::EventStep step = rules::EventStep::StayOpen;
      while (step == rules::EventStep::StayOpen || step == rules::EventStep::Reopen) {
        co_await Await(ActionKind::TapOption);
        if (!stillMine()) co_return;
        step = TakeAnswer().second.step;
        if (step == rules::EventStep::WatchAd) {
          // Waiting before it shows: an advertisement may end at once.
          auto watched = Await(ActionKind::AdWatched);
          WatchRewardedAd();
          co_await watched;
          if (!stillMine()) co_return;
          step = TakeAnswer().second.step;
          if (step == rules::EventStep::Reopen) RefreshInterviewOffer(run.interviewOffer());
        }
      }
      co_await Close(WorkInterViewTipSystem::Instance());
      if (!stillMine()) co_return;
      showResult = step == rules::EventStep::Result;
      break;
    }
    const rules::EventForm shown = run.form();
    EventDialogModel model = BuildEventDialogModel(run, tree());
    model.onOption = Tap;
    model.onConfirm = [] { Tap(0); };
    model.onDecline = [] { Tap(1); };
    if (!ShowEventDialog(std::move(model))) {
      run.Finish();
      break;
    }
    co_await Await(ActionKind::TapOption);
    const auto [tap, tapped] = TakeAnswer();
    co_await Close(WorkJiLieTipSystem::Instance());
    if (!stillMine()) co_return;

    if (shown == rules::EventForm::GameOver) {
      // The old save stays until the new family is made on the next panel.
      playing_ = false;
      CreaterFamilySystem::Instance().Show();
      co_return;
    }
    rules::EventStep step = tapped.step;
    // A promotion's raise came with the notice, whose button only closes it;
    // a crowded home's entry ends whichever button, the first goes to the buildings.
    if (shown == rules::EventForm::Promotion) break;
    if (shown == rules::EventForm::CrowdedHome) {
      if (tap.index == 0) HoseSystem::Instance().Show();
      break;
    }
    if (step == rules::EventStep::WatchAd) {
      auto watched = Await(ActionKind::AdWatched);
      WatchRewardedAd();
      co_await watched;
      if (!stillMine()) co_return;
      step = TakeAnswer().second.step;
    }
    if (step == rules::EventStep::Result) showResult = true;
    if (step == rules::EventStep::Finished) break;
  }

  if (showResult) {
    const EventResult& r = run.result();
    auto confirm = ConfirmTap;
    const auto& cfg = LoadGameCfg::Instance();
    bool shown = false;
    switch (r.next) {
      case NextDialog::ResultPanel: {
        ResultDialogModel m = BuildResultDialogModel(r, cfg, tree(), world_->outcome.language);
        m.onConfirm = confirm;
        shown = ShowEventResult(std::move(m));
        break;
      }
      case NextDialog::DeathNotice:
      case NextDialog::EndNotice: {
        if (r.next == NextDialog::DeathNotice) MainSystem::Instance().SetMainGoldTxt("显示死亡面板");
        NoticeView v = r.next == NextDialog::DeathNotice ? BuildDeathNotice(r, cfg, tree()) : BuildEndNotice(r, tree());
        NoticeModel m = NoticeOf(v, r, tree());
        m.onConfirm = confirm;
        shown = ShowNotice(std::move(m));
        break;
      }
      case NextDialog::BuildingScreen:
        run.Finish();
        HoseSystem::Instance().ShowChild(r.buildingUnit);
        break;
      default:
        run.Finish();
        break;
    }
    if (shown) {
      co_await Await(ActionKind::ConfirmResult);
      TakeAnswer();
      if (r.next == NextDialog::ResultPanel)
        co_await Close(WorkResultTipSystem::Instance());
      else
        co_await Close(WorkTuiXiuTipSystem::Instance());
      if (!stillMine()) co_return;
    } else if (run.running()) {
      run.Finish();
    }
  }

  playing_ = false;
  EventCenter::Instance().ChackEventTimeIsSure();
}

}  // namespace hl
