// Game::Apply: every change a panel makes to the game, its rule, and what the
// window shows of it afterwards.
#include "game/rules/actions/ApplyAction.h"
#include "game/scene/services/AudioManager.h"
#include "game/scene/services/PlayerPrefsMgr.h"
#include "game/scene/services/SaveSlotStore.h"
#include "game/shell/Game.h"
#include "game/shell/SessionRecorder.h"
#include "game/ui/flow/EventFlow.h"
#include "game/ui/main/MainSystem.h"
#include "game/ui/main/ViewMain.h"
#include "game/ui/save/CreaterFamilySystem.h"
#include "game/ui/save/SaveSystem.h"

namespace hl {

ActionResult Game::Apply(const PlayerAction& a) {
  const int day = clock().date.Packed();
  ActionResult r = ApplyInWindow(a);
  if (r.applied && recorder_) recorder_->Record(day, a);
  return r;
}

ActionResult Game::ApplyInWindow(const PlayerAction& a) {
  EventFlow& flow = system<EventFlow>();
  switch (a.kind) {
    case ActionKind::TapOption:
    case ActionKind::AdWatched:
    case ActionKind::ConfirmResult: {
      // For the dialog the event's sequence waits on.
      return flow.Answer(a);
    }
    default:
      break;
  }
  ActionTarget t = flow.Target();
  SaveSlotStore slots;
  t.slots = &slots;
  ActionResult r = ApplyAction(t, a);
  if (!r.applied) return r;
  PlayerPrefsMgr& prefs = PlayerPrefsMgr::Instance();
  MainSystem& main = MainSystem::Instance();
  switch (a.kind) {
    case ActionKind::PressStop:
      if (ViewMain* v = main.view()) v->RefreshStopMark();
      if (main.isPaused) main.StoreFamilyTime();
      break;
    case ActionKind::StartFamily:
      CreaterFamilySystem::Instance().ShowNewFamily();
      break;
    case ActionKind::SwitchSaveSlot:
      // The main screen's start: the family's interrupted event, or the clock runs
      // (with no family there, the new-family panel).
      SaveSystem::Instance().ShowSwitchedFamily([] { MainSystem::Instance().Show(); });
      break;
    case ActionKind::UnlockSaveSlot:
    case ActionKind::RenameFamily:
      main.ReflushMainPanel();
      break;
    case ActionKind::AdReward:
      if (a.post != 0 && prefs.roleSaveData) prefs.SaveTreeJsonToFile();  // a member's stat
      main.ReflushMainPanel();
      break;
    case ActionKind::SwitchSetting:
      // The music starts or stops at once; the click after the switch is heard
      // only when the sound was just switched on.
      if (a.index == 1) AudioManager::Instance().PlayBackgroundMusic();
      else AudioManager::Instance().PlayEffectAudio();
      break;
    case ActionKind::BuyLoveOffer:
    case ActionKind::BuyBuilding:
    case ActionKind::RaiseBuilding:
    case ActionKind::SellBuilding:
    case ActionKind::StaffPost:
    case ActionKind::LeavePost:
    case ActionKind::MoveHome:
      if (prefs.roleSaveData) prefs.SaveTreeJsonToFile();
      if (a.kind == ActionKind::BuyLoveOffer) flow.ShowLovePurchase(r.purchase);
      main.ReflushMainPanel();
      break;
    default:
      break;
  }
  return r;
}

void Game::FinishRecording() {
  if (recorder_) recorder_->Finish(clock().date.Packed());
}

}  // namespace hl
