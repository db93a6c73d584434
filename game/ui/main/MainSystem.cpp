#include "game/ui/main/MainSystem.h"
#include "game/model/MoneyText.h"

#include "engine/core/Log.h"
#include "game/scene/services/LoadGameCfg.h"
#include "game/ui/panels/Anim.h"
#include "game/ui/panels/PanelManager.h"
#include "game/ui/main/ViewMain.h"
#include "game/scene/services/EventCenter.h"
#include "game/scene/tree/FamilyMgr.h"
#include "game/scene/services/PlayerPrefsMgr.h"
#include "game/model/SaveRecords.h"

namespace hl {

void MainSystem::InitData(eng::Node* panel) {
  if (!BindPanel(panel)) return;
  isTouchStop = false;
  LoadGameCfg& cfg = LoadGameCfg::Instance();
  Timeyear = cfg.GetGameTime(DayType::Year);
  Timemonst = cfg.GetGameTime(DayType::Month);
  Timeday = cfg.GetGameTime(DayType::Day);
  PlayerPrefsMgr& prefs = PlayerPrefsMgr::Instance();
  isPaused = prefs.roleSaveData && prefs.roleSaveData->RunEventID != 0;
}

void MainSystem::RegistEvent() {
  GameContext::current().calendar().Register(ClockPeriod::Month, clock_order::MoneySettlement,
                                             "ReflushAddFamilyMoney", [] {
                                               if (ViewMain* v = MainSystem::Instance().view())
                                                 v->ReflushAddFamilyMoney();
                                             });
}

void MainSystem::AdvanceDay() {
  Calendar& calendar = GameContext::current().calendar();
  // Stored before any hook runs, so every hook reads the new date.
  calendar.dateChanged = [this](const GameDate& d) {
    Timeyear = d.year;
    Timemonst = d.month;
    Timeday = d.day;
    // Kept in memory every day; written to the store once a month, not per day.
    KeepFamilyTime();
    if (d.day == 1) StoreFamilyTime();
  };
  GameDate date{Timeyear, Timemonst, Timeday};
  calendar.AdvanceDay(date);
}

void MainSystem::Show() {
  PlayerPrefsMgr& prefs = PlayerPrefsMgr::Instance();
  if (!prefs.roleSaveData) {
    GameContext::current().links().AskNewFamily();
    return;
  }
  if (!uiPanel) return;
  uiPanel->setActive(true);
  isPaused = true;
  FamilyMgr& family = FamilyMgr::Instance();
  if (family.roleData && family._DicFamily.empty()) family.SetFamilyRoleRootData();
  PanelManager& pm = PanelManager::Instance();
  anim::afterFrames(pm.node(), 3, [this] {
    PlayerPrefsMgr& p = PlayerPrefsMgr::Instance();
    if (p.roleSaveData && p.roleSaveData->RunEventID != 0) {
      EventCenter::Instance().StopEventTimeIsSure();
    } else {
      isPaused = false;
      isTouchStop = false;
    }
    if (ViewMain* v = view()) v->InitPanel();
  });
}

void MainSystem::Hide() {
  if (!uiPanel) return;
  if (baseView) baseView->Hide();
  uiPanel->setActive(false);
}

ViewMain* MainSystem::view() const { return uiPanel ? uiPanel->getComponent<ViewMain>() : nullptr; }

void MainSystem::ReflushPausedState() {
  if (!isPaused) return;
  PanelManager& pm = PanelManager::Instance();
  bool other = pm.ShowOtherUI();
  eng::logInfo(std::string("ReflushPausedState other panel open: ") + (other ? "true" : "false") +
               " ,isEventStop: " + (isEventStop ? "true" : "false"));
  EventCenter& ec = EventCenter::Instance();
  bool eventRunning = ec.triggerEvent != nullptr;
  if (!other && !eventRunning && !isTouchStop) isPaused = false;
  if (uiPanel && uiPanel->activeSelf())
    if (ViewMain* v = view()) v->ReflushAddFamilyMoney();
}

void MainSystem::ReflushMainPanel() {
  if (uiPanel && uiPanel->activeSelf())
    if (ViewMain* v = view()) v->ReflushAddFamilyMoney();
}

void MainSystem::KeepFamilyTime() const { PlayerPrefsMgr::Instance().KeepRoleFamilyTime(PackedDate()); }

void MainSystem::StoreFamilyTime() const { PlayerPrefsMgr::Instance().StoreRoleFamilyTime(); }

std::string MainSystem::GetCurrentAllIncomeToString(long long count) { return ShortMoneyText(count); }

void MainSystem::RefushRoleYearEvent() { FamilyMgr::Instance().YearPass(); }

void MainSystem::ReflushRoleMonthEvent() { FamilyMgr::Instance().MonthPass(); }

void MainSystem::SetMainGoldTxt(const std::string& txt) { GameContext::current().state().log.Add(txt); }

}  // namespace hl
