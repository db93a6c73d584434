/*
 * Plays one family event, from the camera move to the closing of its last dialog. Start begins the
 * run and launches Play as a coroutine; Play opens a dialog, waits for a callback to fill a shared
 * answer cell, and hands the answer to the run, whose step decides what comes next. World ties the
 * rules to the current save records and is not rebuilt by Start or BuyLoveOffer while an event
 * plays. The token in alive_ tells a sequence whether it is still the current one. BuyLoveOffer
 * uses the same World but shows its result without a sequence.
 */
#include "game/ui/events/EventFlow.h"

#include "engine/anim/TweenManager.h"
#include "engine/core/Log.h"
#include "game/model/EventIds.h"
#include "game/model/GameConfigSetting.h"
#include "game/rules/buildings/FamilyWorkplaces.h"
#include "game/rules/careers/RetirementNotice.h"
#include "game/rules/events/EventQueue.h"
#include "game/scene/Family.h"
#include "game/scene/FamilyMgr.h"
#include "game/scene/SceneFamilyObserver.h"
#include "game/scene/ZoomCamera.h"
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
  // Both save records are dereferenced here, so they must exist before a World is made.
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
                0,
                LanguageType::CN,
                [] { return FamilyMgr::Instance().NewRoleID(); },
                nullptr},
        run(GameContext::current().state(), outcome) {
    // Shows the new mate in the scene. Does nothing when the role has no scene node or the node
    // has no Family component.
    run.makeSpouse = [](int roleId) {
      FamilyMgr& fm = FamilyMgr::Instance();
      eng::Node* n = fm.GetRoleToSceneNode(roleId);
      if (Family* f = n ? n->getComponent<Family>() : nullptr) f->ShowMateToWorld();
    };
  }
  // A new family replaces the save and achievements records.
  bool Stale() const {
    // Compares addresses, not contents: outcome refers to the record objects themselves, so edits
    // in place keep this World usable, while another record object calls for a new World.
    PlayerPrefsMgr& prefs = PlayerPrefsMgr::Instance();
    return &outcome.save != prefs.roleSaveData.get() || &outcome.acheve != prefs.roleSaveAcheve.get();
  }
  // Members are built in this order, whatever the constructor's list says. outcome is made from
  // the three above it and run from outcome, so moving one would hand out an object not yet built.
  SceneFamilyObserver observer;
  buildings::FamilyWorkplaces workplaces;
  GameOutcomeServices services;
  OutcomeState outcome;
  rules::EventRun run;
};

EventFlow::EventFlow() = default;
EventFlow::~EventFlow() = default;

// Start and BuyLoveOffer may replace the World, so fetch the reference when needed and do not keep
// it.
rules::EventRun& EventFlow::run() {
  if (!world_) world_ = std::make_unique<World>();
  return world_->run;
}

LovePurchase EventFlow::BuyLoveOffer(LoveEvent& offer) {
  // Play holds a reference to the World's run, so the World must not be replaced while an event
  // plays.
  if (!playing_ && (!world_ || world_->Stale())) world_ = std::make_unique<World>();
  // Set on each purchase, as the World may have been made under another language.
  world_->outcome.language = GameMgr::Instance().languageType;
  LovePurchase bought = hl::BuyLoveOffer(offer, world_->outcome);
  // A failed purchase opens no dialog. After a successful one the offer is bought whether or not
  // the dialog could open.
  if (!bought) return bought;
  auto tree = PlayerPrefsMgr::Instance().roleSaveData->roleTreeNode;
  ResultDialogModel m = BuildResultDialogModel(bought.result, LoadGameCfg::Instance(), tree, world_->outcome.language);
  // No sequence waits for this dialog, so its button has to hide it directly.
  m.onConfirm = [] { WorkResultTipSystem::Instance().Hide(); };
  ShowEventResult(std::move(m));
  return bought;
}

bool EventFlow::Start(const rules::Dispatch& d) {
  PlayerPrefsMgr& prefs = PlayerPrefsMgr::Instance();
  if (!prefs.roleSaveData) return false;
  if (!playing_ && (!world_ || world_->Stale())) world_ = std::make_unique<World>();
  GameMgr& gm = GameMgr::Instance();
  world_->outcome.language = gm.languageType;
  world_->run.testMode = gm.isTestEvent;
  MainSystem& main = MainSystem::Instance();
  main.isPaused = true;
  if (!world_->run.Begin(d, main.PackedDate())) return false;
  // A fresh token for each start. A sequence still holding an older one finds that it differs from
  // alive_ and quits.
  alive_ = std::make_shared<int>(0);
  // Set before the sequence starts, so that Play's own reset at its end is the last write.
  playing_ = true;
  PanelManager& pm = PanelManager::Instance();
  GameContext::current().engine().sequences().start(pm.node(), Play(alive_));
  return true;
}

namespace {

// Set by a dialog's callback, awaited by the sequence; shared so a callback
// that outlives the sequence writes nowhere harmful.
using Answer = std::shared_ptr<int>;
// -1 means not answered yet. Answers are 0 or more: an option index, or 0 and 1 for a pair of
// outcomes.
Answer NewAnswer() { return std::make_shared<int>(-1); }
// The condition holds its own share of the cell, so the cell lives as long as the wait.
auto Answered(const Answer& a) {
  return [a] { return *a >= 0; };
}

// Closes the dialog and waits for its fade: one fade runs at a time, and a
// newer one would leave this dialog open for good.
eng::WaitAwaitable Close(SystemBase& dialog) {
  // The condition keeps a reference to the dialog, so pass only systems that outlive the wait,
  // such as the Instance() singletons.
  dialog.Hide();
  return eng::until([&dialog] { return !dialog.panelActive(); });
}

Answer WatchRewardedAd() {
  Answer ad = NewAnswer();
  // Both callbacks write an answer, 1 from the first and 0 from the second, so either one ends the
  // wait. Callers treat only 1 as a watched advertisement.
  AdsSDK::Instance().ShowReward([ad] { *ad = 1; }, [ad] { *ad = 0; });
  return ad;
}

NoticeModel NoticeOf(const NoticeView& v, const EventResult& r, const std::shared_ptr<TreeNode>& tree) {
  NoticeModel m;
  // Mode 2 has a panel of its own; every other mode uses panel 1.
  m.panel = v.mode == 2 ? 2 : 1;
  m.title = v.title;
  m.text = v.text;
  m.heads = HeadsOf(v.heads, tree);
  m.statType = v.statType;
  // Stat type 0 means no stat line, so its change is cleared too. Money is likewise 0 unless the
  // view asks for it.
  m.statChange = v.statType != 0 ? v.statChange : 0;
  m.money = v.moneyShown ? r.Golde : 0;
  return m;
}

}  // namespace

// The coroutine keeps its own copy of the token. Start may have issued a newer one during a wait,
// so stillMine is asked before going on with the run.
eng::Sequence EventFlow::Play(std::shared_ptr<int> alive) {
  rules::EventRun& run = world_->run;
  // Read from the save at each call, so a dialog built after a step shows the tree the save holds
  // by then.
  auto tree = [] { return PlayerPrefsMgr::Instance().roleSaveData->roleTreeNode; };
  auto stillMine = [this, alive] { return alive_ == alive; };

  // The camera and the pop: scene only, no draw from the game's generator.
  if (run.roleId() != 0 && run.event()) {
    FamilyMgr& fm = FamilyMgr::Instance();
    // The camera's target may have no scene node; the event's own role is tried next. If that has
    // none either, the pop below is left out.
    eng::Node* node = fm.GetRoleToSceneNode(run.cameraTarget());
    if (!node) node = fm.GetRoleToSceneNode(run.roleId());
    ZoomCamera& cam = ZoomCamera::Instance();
    Answer moved = NewAnswer();
    cam.MoveToRolePoint(node, [moved] { *moved = 1; });
    co_await eng::until(Answered(moved));
    // Events of type EventSkip do not pop, and the setting can turn the pop off for the rest.
    // Naming the baby pops in either case.
    const bool pop = (GC::OpenRoleEventScaleAnim &&
                      static_cast<EventType>(run.event()->EventType) != EventType::EventSkip) ||
                     run.event()->ID == event_id::NameTheBaby;
    if (node && pop) {
      // The design's nodes rest at RoleScaleOldAmount and pop to RoleScaleAmount;
      // ours rest at their template's scale, so the pop keeps that ratio and
      // returns the node to where it rested (a node must not stay shrunk).
      auto& tw = GameContext::current().engine().tweens();
      const eng::Vec3 rest = node->scale;
      // For example, a node resting at 0.8, with an old amount of 0.5 and a new one of 0.6, peaks
      // at 0.8 * 0.6 / 0.5 = 0.96.
      const eng::Vec3 peak{rest.x * GC::RoleScaleAmount.x / GC::RoleScaleOldAmount.x,
                           rest.y * GC::RoleScaleAmount.y / GC::RoleScaleOldAmount.y,
                           rest.z * GC::RoleScaleAmount.z / GC::RoleScaleOldAmount.z};
      auto& up = tw.scale(node, peak, GC::RoleScaleDuration).setEase(eng::Ease::OutQuad);
      up.then(tw.scale(node, rest, GC::RoleDelayAfterScaleUp).setEase(eng::Ease::OutQuad));
      // Covers both halves of the pop and a small margin, so the node is back at rest before the
      // dialog opens.
      co_await eng::seconds(GC::RoleScaleDuration + GC::RoleDelayAfterScaleUp + 0.05f);
    }
  }
  // Leaves playing_ alone, because by now it belongs to the newer sequence.
  if (!stillMine()) co_return;

  // A pet's death asks nothing and goes straight to its result.
  bool showResult = run.form() == rules::EventForm::PetDeath;
  // Each pass shows one dialog. A step that neither gives a result nor finishes goes round again,
  // and the model is built anew from the run as it then stands.
  while (!showResult && run.running()) {
    Answer tap = NewAnswer();
    if (run.form() == rules::EventForm::Interview) {
      // The interview stays open through its advertisements: a new offer
      // replaces the old one in place until the member applies or declines.
      InterviewModel model = BuildInterviewModel(run, LoadGameCfg::Instance(), tree());
      model.onOption = [tap](int i) { *tap = i; };
      if (!ShowInterviewDialog(std::move(model))) {
        // With no dialog there will be no tap, so the run is ended here instead of waiting
        // forever.
        run.Finish();
        break;
      }
      rules::EventStep step = rules::EventStep::StayOpen;
      while (step == rules::EventStep::StayOpen || step == rules::EventStep::Reopen) {
        *tap = -1;
        // The cell has just been reset to -1; otherwise the tap before would end this wait at
        // once.
        co_await eng::until(Answered(tap));
        if (!stillMine()) co_return;
        step = run.Choose(static_cast<size_t>(*tap));
        if (step == rules::EventStep::WatchAd) {
          Answer ad = WatchRewardedAd();
          co_await eng::until(Answered(ad));
          if (!stillMine()) co_return;
          step = run.AfterAd(*ad == 1);
          // Only Reopen brings a new offer. After StayOpen the dialog keeps the offer it shows and
          // waits for another tap.
          if (step == rules::EventStep::Reopen) RefreshInterviewOffer(run.interviewOffer());
        }
      }
      co_await Close(WorkInterViewTipSystem::Instance());
      if (!stillMine()) co_return;
      // Any other step that leaves the loop ends the interview without a result dialog.
      showResult = step == rules::EventStep::Result;
      break;
    }
    EventDialogModel model = BuildEventDialogModel(run, tree());
    model.onOption = [tap](int i) { *tap = i; };
    // Confirm and decline answer with 0 and 1, the positions of the first and second option label.
    model.onConfirm = [tap] { *tap = 0; };
    model.onDecline = [tap] { *tap = 1; };
    if (!ShowEventDialog(std::move(model))) {
      run.Finish();
      break;
    }
    co_await eng::until(Answered(tap));
    co_await Close(WorkJiLieTipSystem::Instance());
    if (!stillMine()) co_return;

    if (run.form() == rules::EventForm::GameOver) {
      // The old save stays until the new family is made on the next panel.
      playing_ = false;
      // This path skips the common ending: playing_ has been cleared just above, and the event
      // centre's check is not made. With playing_ false, the next Start can build a new World for
      // the new family's records.
      CreaterFamilySystem::Instance().Show();
      co_return;
    }
    if (run.form() == rules::EventForm::Promotion) {
      // The raise was applied when the notice opened; its button only closes it.
      run.Finish();
      break;
    }
    if (run.form() == rules::EventForm::CrowdedHome) {
      run.Finish();
      // 0 is the first button, which opens the house screen; the second only closes the dialog.
      if (*tap == 0) HoseSystem::Instance().Show();
      break;
    }
    rules::EventStep step = run.Choose(static_cast<size_t>(*tap));
    if (step == rules::EventStep::WatchAd) {
      Answer ad = WatchRewardedAd();
      co_await eng::until(Answered(ad));
      if (!stillMine()) co_return;
      step = run.AfterAd(*ad == 1);
    }
    if (step == rules::EventStep::Result) showResult = true;
    if (step == rules::EventStep::Finished) break;
  }

  if (showResult) {
    const EventResult& r = run.result();
    Answer ok = NewAnswer();
    auto confirm = [ok] { *ok = 1; };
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
        NoticeView v = r.next == NextDialog::DeathNotice ? BuildDeathNotice(r, cfg, tree())
                                                         : BuildEndNotice(r, world_->outcome);
        NoticeModel m = NoticeOf(v, r, tree());
        m.onConfirm = confirm;
        shown = ShowNotice(std::move(m));
        break;
      }
      case NextDialog::BuildingScreen:
        // A building screen has no confirm button to wait for. The run is finished here and
        // `shown` stays false, so the waiting part below is skipped.
        run.Finish();
        HoseSystem::Instance().ShowChild(r.buildingUnit);
        break;
      default:
        run.Finish();
        break;
    }
    if (shown) {
      co_await eng::until(Answered(ok));
      if (r.next == NextDialog::ResultPanel)
        co_await Close(WorkResultTipSystem::Instance());
      else
        co_await Close(WorkTuiXiuTipSystem::Instance());
      if (!stillMine()) co_return;
      if (r.next != NextDialog::ResultPanel) {
        // With nobody left alive the game-over event follows.
        AfterNotice after = AfterNoticeConfirmed(r, tree());
        if (after.gameOver) {
          auto e = std::make_shared<TriggerEventData>();
          e->EventID = after.gameOverEventID;
          e->RoleList = after.roleIds;
          e->EventYMD = MainSystem::Instance().PackedDate();
          EventCenter::Instance().AddEventTrigger(e);
        }
      }
      run.Confirm();
    } else if (run.running()) {
      // Catches a result dialog or notice that could not open; the run would otherwise still count
      // as running after this sequence ends.
      run.Finish();
    }
  }

  // Cleared before the call below, so that a Start made from within it finds no event playing and
  // its own playing_ = true is not overwritten.
  playing_ = false;
  EventCenter::Instance().ChackEventTimeIsSure();
}

}  // namespace hl
