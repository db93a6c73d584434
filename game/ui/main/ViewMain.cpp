/*
 * Feeds frame time to the game clock and writes the main screen's labels from the current state.
 * onCreate finds the parts by path and connects the buttons; a part that is not found stays null,
 * so the label methods test their pointers before writing. InitPanel fills the labels at opening,
 * and later changes rewrite just the group they touch: the date after a tick that reports it, the
 * money after a settlement. The side buttons open other dialogs, and the stop button sends a
 * player action.
 */
#include "game/ui/main/ViewMain.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/FindComponent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/model/GameConfigSetting.h"
#include "game/model/Saturate.h"
#include "game/model/SaveRecords.h"
#include "game/scene/tree/FamilyMgr.h"
#include "game/scene/tree/ZoomCamera.h"
#include "game/scene/services/AudioManager.h"
#include "game/scene/services/EventCenter.h"
#include "game/scene/services/PlayerPrefsMgr.h"
#include "game/ui/parts/DialogParts.h"
#include "game/ui/parts/FitText.h"
#include "game/ui/guide/InputFamilyNameTipSystem.h"
#include "game/ui/guide/SettingSystem.h"
#include "game/ui/guide/StatisticsTipSystem.h"
#include "game/ui/guide/UpStatsToAdsTipSystem.h"
#include "game/ui/main/MainSystem.h"
#include "game/ui/panels/PanelManager.h"

namespace hl {

void ViewMain::onCreate() {
  const eng::Node& root = *node();
  using eng::findComponent;
  txtDate = findComponent<eng::Text>(root, "top/txtDate");
  txtGold = findComponent<eng::Text>(root, "top/txtGold");
  txtLog = findComponent<eng::Text>(root, "txtLog");
  monIncome = findComponent<eng::Text>(root, "top/monIncome");
  uiLoveCount = findComponent<eng::Text>(root, "top/hearts/uiLoveCount");
  input = findComponent<eng::Text>(root, "top/familyName/label");
  uiMaxOrMinProgress = findComponent<eng::Text>(root, "zoom/uiMaxOrMinProgress");
  if (auto* slider = findComponent<eng::Slider>(root, "zoom/uiScrollMaxOrMin"))
    slider->onValueChanged.push_back([this](float v) { UpdataScrollMaxOrMin(v); });
  stopMark = root.find("btnStop/stopMark");
  btnStop = findComponent<eng::Button>(root, "btnStop");
  if (btnStop) btnStop->onClick.push_back([this] { OnBtnClickStopDay(); });
  ui::OnTap(root, "side/btnAcheve", [this] { OnBtnAcheve(); });
  ui::OnTap(root, "side/btnSave", [this] { OnBtnSave(); });
  ui::OnTap(root, "side/btnStatistics", [this] { OnBtnClickStatisticsTip(); });
  ui::OnTap(root, "side/btnSetting", [this] { OnBtnCLickShowSetting(); });
  ui::OnTap(root, "top/hearts/btnAddLove", [this] { OnBtnCkilckAddLove(); });
  ui::OnTap(root, "top/familyName", [this] { OnBtnInputFamilyName(); });
}

void ViewMain::OnBtnClickStatisticsTip() {
  ui::Click();
  StatisticsTipSystem::Instance().Show();
}

void ViewMain::OnBtnCLickShowSetting() {
  ui::Click();
  SettingSystem::Instance().Show();
}

void ViewMain::OnBtnCkilckAddLove() {
  ui::Click();
  UpStatsToAdsTipSystem& boost = UpStatsToAdsTipSystem::Instance();
  // Hearts are chosen as the stat before the dialog opens; the callback passes the kind and amount
  // it is given on to the main system.
  boost.ShowID = static_cast<int>(AdsAddStats::Love);
  boost.Show([](int kind, int amount) { MainSystem::Instance().ReflushStatsInfo(kind, amount); });
}

void ViewMain::OnBtnInputFamilyName() {
  ui::Click();
  InputFamilyNameTipSystem::Instance().Show();
}

void ViewMain::update(float dt) { TickClock(dt); }

// Labels only: the month the game opens in was settled when it began, so
// opening the main screen must not settle it again.
void ViewMain::InitPanel() {
  RefreshDateLabel();
  WriteMoneyLabels();
  WriteBalanceLabel();
  ReflushMoneyLog();
}

void ViewMain::TickClock(float dt) {
  // The label is rebuilt just when Tick returns true, not on each frame.
  if (GameContext::current().clock().Tick(dt)) RefreshDateLabel();
}

void ViewMain::UpdataScrollMaxOrMin(float value) {
  // The cast drops the fraction: a slider value of 0.756 gives 75. The label and the camera both
  // take this whole number, so they agree.
  iScrollMaxOrMin = static_cast<int>(value * 100);
  if (uiMaxOrMinProgress) uiMaxOrMinProgress->text = std::to_string(iScrollMaxOrMin) + "%";
  ZoomCamera::Instance().ResettingCameraFieldOfView(static_cast<float>(iScrollMaxOrMin));
}

void ViewMain::RefreshDateLabel() {
  MainSystem& m = MainSystem::Instance();
  // Day first, without zero padding: day 5 of month 3 in year 12 reads 5.3.12.
  if (txtDate)
    txtDate->text = std::to_string(m.Timeday) + "." + std::to_string(m.Timemonst) + "." + std::to_string(m.Timeyear);
}

void ViewMain::OnBtnClickStopDay() {
  AudioManager::Instance().PlayEffectAudio();
  // The press goes out as an action and the pause flag is not written here; RefreshStopMark reads
  // that flag when the labels are refreshed.
  GameContext::current().Apply(PlayerAction::Of(ActionKind::PressStop));
}

namespace {
// A side panel by its panel's name, through the shell's dialog table: the main
// view opens every screen without reaching into their folders.
void OpenDialog(std::string_view panel) {
  // Takes the first row whose name matches and that has a system; a name not in the table opens
  // nothing. Since panel is a string_view, the comparison is by characters, not by pointer.
  for (const DialogRow& row : PanelManager::Instance().dialogs().rows)
    if (row.system && panel == row.panel) {
      row.system().Show();
      return;
    }
}
}  // namespace

void ViewMain::OnBtnAcheve() {
  ui::Click();
  OpenDialog("uiViewAcheve");
}

void ViewMain::OnBtnSave() {
  // A family cannot be left in the middle of its event (as the love tab waits too).
  if (EventCenter::Instance().triggerEvent) return;
  ui::Click();
  OpenDialog("uiViewSave");
}

void ViewMain::RefreshStopMark() {
  if (stopMark) stopMark->setActive(MainSystem::Instance().isPaused);
}

void ViewMain::WriteBalanceLabel() {
  PlayerPrefsMgr& prefs = PlayerPrefsMgr::Instance();
  if (!txtGold) return;
  long long balance = prefs.ResertRoleFamilyGold();
  txtGold->text = balance <= 0
                      ? "<color=#D71100> -" + MainSystem::GetCurrentAllIncomeToString(-balance) + "</color>"
                      : "<color=#07911C> " + MainSystem::GetCurrentAllIncomeToString(balance) + "</color>";
}

// Labels only: the month's settlement is the clock's (ClockHooks::SettleMonth),
// which calls this once it is done.
void ViewMain::ReflushAddFamilyMoney() {
  // The income line is written before the balance, and neither step adds money, so a repeated call
  // does not pay the month twice.
  WriteMoneyLabels();
  WriteBalanceLabel();
}

void ViewMain::WriteMoneyLabels() {
  MainSystem& m = MainSystem::Instance();
  RefreshStopMark();
  PlayerPrefsMgr& prefs = PlayerPrefsMgr::Instance();
  if (input) {
    input->text = prefs.ResertRoleFamilyName();
    // Fitting follows the assignment because it has to work on the new name; a label without a
    // FitText part is left as it is.
    if (auto* fit = input->node()->getComponent<FitText>()) fit->Fit();
  }
  if (uiLoveCount) uiLoveCount->text = std::to_string(prefs.ResertRoleFamilyLove());
  // Called outside the label test, so it runs even when monIncome is null. It is more than a read:
  // it also sets up a new loan's schedule on first use.
  int income = m.GetCurrentAllIncome();
  if (monIncome) {
    monIncome->outline.enabled = true;
    // Zero counts as income and shows in green with a plus sign.
    if (income < 0) {
      // Widened before the negation because the lowest int has no positive counterpart in int:
      // -2147483648 becomes 2147483648 only in the wider type.
      monIncome->text = "<color=#FF7F7F>-$" + MainSystem::GetCurrentAllIncomeToString(-static_cast<long long>(income)) +
                        "/s</color>";
      monIncome->outline.color = {0.66f, 0, 0, 1};
    } else {
      monIncome->text = "<color=#86FF4D>+$" + MainSystem::GetCurrentAllIncomeToString(income) + "/s</color>";
      monIncome->outline.color = {0, 0.46f, 0.21f, 1};
    }
  }
}

void ViewMain::ReflushMoneyLog() {
  // Replaces the whole text with the log's, so calling it again does not repeat lines.
  if (txtLog) txtLog->text = GameContext::current().state().log.Text();
}

}  // namespace hl
