/*
 * Joins the main screen to the game clock. The date and pause fields are references into the
 * clock's own data, so a read or write through them acts on the clock directly. InitData loads the
 * saved date, and Show holds the clock, makes sure the family has a root, then starts the clock's
 * hooks and fills the view a few frames later.
 */
#include "game/ui/main/MainSystem.h"
#include "game/model/MoneyText.h"

#include "engine/core/Log.h"
#include "game/scene/services/LoadGameCfg.h"
#include "game/ui/panels/Anim.h"
#include "game/ui/panels/PanelManager.h"
#include "game/ui/main/ViewMain.h"
#include "game/scene/tree/FamilyMgr.h"
#include "game/scene/services/PlayerPrefsMgr.h"
#include "game/model/SaveRecords.h"

namespace hl {

MainSystem::MainSystem() : MainSystem(GameContext::current().clock()) {}

// The references bind to members of c, so the clock must outlive this object.
MainSystem::MainSystem(GameClock& c)
    : Timeyear(c.date.year),
      Timemonst(c.date.month),
      Timeday(c.date.day),
      timer(c.timer),
      timePerIncrement(c.timePerIncrement),
      isPaused(c.paused),
      isTouchStop(c.touchStop),
      isEventStop(c.eventStop),
      clock_(c) {}

void MainSystem::InitData(eng::Node* panel) {
  if (!BindPanel(panel)) return;
  LoadGameCfg& cfg = LoadGameCfg::Instance();
  PlayerPrefsMgr& prefs = PlayerPrefsMgr::Instance();
  clock_.Load({cfg.GetGameTime(DayType::Year), cfg.GetGameTime(DayType::Month), cfg.GetGameTime(DayType::Day)},
              prefs.roleSaveData && prefs.roleSaveData->RunEventID != 0);
}

void MainSystem::AdvanceDay() { clock_.AdvanceDay(); }

void MainSystem::Show() {
  PlayerPrefsMgr& prefs = PlayerPrefsMgr::Instance();
  // Without a save record there is no family to show: the request for a new one replaces the
  // opening, and the panel and clock are left as they were.
  if (!prefs.roleSaveData) {
    GameContext::current().links().AskNewFamily();
    return;
  }
  if (!uiPanel) return;
  uiPanel->setActive(true);
  clock_.Hold();
  FamilyMgr& family = FamilyMgr::Instance();
  // A family map that already has entries is left alone when the screen is shown again.
  if (family.roleData && family._DicFamily.empty()) family.SetFamilyRoleRootData();
  PanelManager& pm = PanelManager::Instance();
  // The timer belongs to the panel manager's node, so it does not depend on this panel staying
  // active.
  anim::afterFrames(pm.node(), 3, [this] {
    GameContext::current().clockHooks().Start();
    if (ViewMain* v = view()) v->InitPanel();
  });
}

void MainSystem::Hide() {
  if (!uiPanel) return;
  if (baseView) baseView->Hide();
  uiPanel->setActive(false);
}

ViewMain* MainSystem::view() const { return uiPanel ? uiPanel->getComponent<ViewMain>() : nullptr; }

// The resume rule is the clock's; a settlement due and the labels follow it.
void MainSystem::ReflushPausedState() { clock_.ReflushPausedState(); }

void MainSystem::ReflushMainPanel() {
  if (uiPanel && uiPanel->activeSelf())
    if (ViewMain* v = view()) v->ReflushAddFamilyMoney();
}

// Stores the date as one number: day 12 of month 3 in year 5 becomes 50312.
void MainSystem::KeepFamilyTime() const { PlayerPrefsMgr::Instance().KeepRoleFamilyTime(PackedDate()); }

void MainSystem::StoreFamilyTime() const { PlayerPrefsMgr::Instance().StoreRoleFamilyTime(); }

std::string MainSystem::GetCurrentAllIncomeToString(long long count) { return ShortMoneyText(count); }

void MainSystem::RefushRoleYearEvent() { GameContext::current().clockHooks().MembersYearly(); }

void MainSystem::ReflushRoleMonthEvent() { GameContext::current().clockHooks().MembersMonthly(); }

void MainSystem::SetMainGoldTxt(const std::string& txt) { GameContext::current().state().log.Add(txt); }

}  // namespace hl
