/*
 * Turns a tap on a slot card into a player action and shows the result on the panel. The lock
 * state and the row's UnLock value decide between an advertisement, a purchase and a switch of
 * family. Refusals become a line of text in the view, and a successful unlock refills only that
 * card. After a switch, ShowSwitchedFamily brings the clock, houses and tree in line with the
 * loaded save before the panel closes.
 */
#include "game/ui/save/SaveSystem.h"

#include "game/rules/saveslots/SaveSlots.h"
#include "game/scene/tree/FamilyMgr.h"
#include "game/scene/tree/ZoomCamera.h"
#include "game/scene/services/AdsSDK.h"
#include "game/scene/services/LoadGameCfg.h"
#include "game/scene/services/PlayerPrefsMgr.h"
#include "game/scene/services/SaveSlotStore.h"
#include "game/ui/buildings/HoseSystem.h"
#include "game/ui/parts/DialogParts.h"
#include "game/ui/save/ViewSave.h"

namespace hl {

namespace {

ViewSave* View(const SystemBase& s) { return s.uiPanel ? s.uiPanel->getComponent<ViewSave>() : nullptr; }

// What the player is told when a tap could not do what the card offers.
std::string RefusalText(saveslots::SlotRefusal why, int id) {
  using R = saveslots::SlotRefusal;
  std::string file = PlayerPrefsMgr::Instance().readfilename;
  file += std::to_string(id);
  file += PlayerPrefsMgr::Instance().readfileendname;
  switch (why) {
    case R::Damaged: return ui::WithArg(ui::Lang("cundangbukeyong"), file);
    case R::NotWritten: return ui::Lang("cundangweixieru");
    case R::NotEnoughMoney:
      // A slot with no row in the table has no price to name, so the text stays empty.
      if (const GameSave* row = saveslots::FindSlot(LoadGameCfg::Instance(), id))
        return ui::WithArg(ui::Lang("cundangqianbuzu"), PriceText(*row));
      return "";
    default: return "";
  }
}

}  // namespace

void SaveSystem::Show() {
  ViewSave* view = View(*this);
  OpenPanel(true, [view] {
    if (view) view->InitChildScollview();
  });
}

// The id is recorded even when the tap then does nothing, as for an unknown slot or while isShow
// is set.
void SaveSystem::OnSlotTapped(int id) {
  ui::Click();
  SelectSaveID = id;
  const GameSave* row = saveslots::FindSlot(LoadGameCfg::Instance(), id);
  if (!row || isShow) return;
  SaveSlotStore store;
  const bool locked = saveslots::IsLocked(store.LockState(id));
  if (locked && row->UnLock == 1) {
    // One advertisement watched to its end counts; one closed early or failed changes nothing.
    AdsSDK::Instance().ShowReward(
        [id] {
          GameContext::current().Apply(PlayerAction::Of(ActionKind::UnlockSaveSlot, id, 1));
          // The view is looked up again because the panel may have changed while the advertisement
          // ran.
          if (ViewSave* v = View(SaveSystem::Instance())) v->ReflushCard(id);
        },
        [] {});
    return;
  }
  // The last argument names the way of unlocking: 1 after an advertisement, 2 for the purchase.
  const PlayerAction action = locked ? PlayerAction::Of(ActionKind::UnlockSaveSlot, id, 2)
                                     : PlayerAction::Of(ActionKind::SwitchSaveSlot, id);
  if (!locked && id == store.CurrentSlot()) return;
  const ActionResult r = GameContext::current().Apply(action);
  ViewSave* view = View(*this);
  if (!view) return;
  // An empty text hides the line, so an earlier refusal does not linger.
  view->ShowMessage(RefusalText(r.slotRefusal, id));
  if (r.applied && locked) view->ReflushCard(id);
}

void SaveSystem::ShowSwitchedFamily(std::function<void()> reopen) {
  PlayerPrefsMgr& prefs = PlayerPrefsMgr::Instance();
  LoadGameCfg& cfg = LoadGameCfg::Instance();
  GameContext::current().clock().Load(
      {cfg.GetGameTime(DayType::Year), cfg.GetGameTime(DayType::Month), cfg.GetGameTime(DayType::Day)},
      prefs.roleSaveData && prefs.roleSaveData->RunEventID != 0);
  HoseSystem::Instance().listHose.reset();
  FamilyMgr& family = FamilyMgr::Instance();
  // The old tree goes before the new root is set, or both families would be handled together.
  family.DeleteChildFamily();
  if (prefs.roleSaveData) family.SetFamilyRoleRootData();
  ClosePopup([reopen = std::move(reopen)] {
    if (reopen) reopen();
    ZoomCamera::Instance().ResettingCameraInitialPoint();
  });
}

}  // namespace hl
