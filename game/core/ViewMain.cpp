/*
 * Drives the calendar from the frame update and draws the main panel's labels. TickClock turns
 * elapsed time into days on MainSystem, runs the yearly, monthly and daily hooks in that order,
 * and redraws the date. ReflushAddFamilyMoney is the shared refresh: while the clock runs it leads
 * into StartFloatLabelAinm, which books the month's income once and then checks loan, debt and
 * survivors. Date and pause state live in MainSystem and money in the save, so this class mostly
 * keeps widget pointers, the last booked month and the log lines.
 */
#include "game/core/ViewMain.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/FindComponent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/buildings/HoseSystem.h"
#include "game/core/AudioManager.h"
#include "game/core/GameConfigSetting.h"
#include "game/core/MainSystem.h"
#include "game/events/EventCenter.h"
#include "game/events/WorkResultTipSystem.h"
#include "game/family/FamilyMgr.h"
#include "game/family/ZoomCamera.h"
#include "game/love/LoveSystem.h"
#include "game/save/PlayerPrefsMgr.h"
#include "game/save/SaveRecords.h"

namespace hl {

// Widgets are looked up by path below this node, and each pointer is tested before use, so a
// layout lacking one merely loses that display. The callbacks capture this and must not outlive
// the view.
void ViewMain::onCreate() {
  const eng::Node& root = *node();
  using eng::findComponent;
  txtDate = findComponent<eng::Text>(root, "top/txtDate");
  txtGold = findComponent<eng::Text>(root, "top/txtGold");
  txtLog = findComponent<eng::Text>(root, "txtLog");
  monIncome = findComponent<eng::Text>(root, "top/monIncome");
  uiLoveCount = findComponent<eng::Text>(root, "top/hearts/uiLoveCount");
  input = findComponent<eng::Text>(root, "top/familyName");
  uiMaxOrMinProgress = findComponent<eng::Text>(root, "zoom/uiMaxOrMinProgress");
  if (auto* slider = findComponent<eng::Slider>(root, "zoom/uiScrollMaxOrMin"))
    slider->onValueChanged.push_back([this](float v) { UpdataScrollMaxOrMin(v); });
  stopMark = root.find("btnStop/stopMark");
  btnStop = findComponent<eng::Button>(root, "btnStop");
  if (btnStop) btnStop->onClick.push_back([this] { OnBtnClickStopDay(); });
}

void ViewMain::update(float dt) { TickClock(dt); }

void ViewMain::InitPanel() {
  if (stopMark) stopMark->setActive(MainSystem::Instance().isPaused);
  RefreshDateLabel();
  ReflushAddFamilyMoney();
}

void ViewMain::TickClock(float dt) {
  MainSystem& m = MainSystem::Instance();
  if (m.isPaused) return;
  m.timer += dt;
  if (m.timer < m.timePerIncrement) return;
  // One day per frame at most; the surplus carries to the next frames.
  m.timer -= m.timePerIncrement;
  m.Timeday += 1;
  const bool newMonth = m.Timeday > 30;
  // Decided before Timemonst is changed below. Months have 30 days: 30.12.5 becomes day 31, which
  // rolls over to 1.1.6.
  const bool newYear = newMonth && m.Timemonst == 12;
  if (newMonth) {
    m.Timeday = 1;
    m.Timemonst = newYear ? 1 : m.Timemonst + 1;
    if (newYear) m.Timeyear += 1;
  }
  // Kept before any hook runs, so every hook reads the new date; written to the
  // store once a month, not every day.
  m.KeepFamilyTime();
  if (newMonth) m.StoreFamilyTime();
  // The order matters: the yearly pass ages people before the monthly pass looks at their age and
  // work, and income is booked after both. A new year is also a new month, so both blocks run on
  // that day.
  Game& g = Game::current();
  if (newYear) {
    g.trace("ReflushRestartGameEvent");
    if (auto* ec = EventCenter::Instance()) ec->ReflushRestartGameEvent();
    g.trace("ReflushLoveEvent");
    LoveSystem::Instance().ReflushLoveEvent();
    g.trace("ReflushFamilyStats");
    HoseSystem::Instance().ReflushFamilyStats();
    g.trace("RefushRoleYearEvent");
    m.RefushRoleYearEvent();
  }
  if (newMonth) {
    g.trace("ReflushRoleMonthEvent");
    m.ReflushRoleMonthEvent();
    g.trace("ReflushAddFamilyMoney");
    ReflushAddFamilyMoney();
  }
  g.trace("ChackEventTimeIsSure");
  if (auto* ec = EventCenter::Instance()) ec->ChackEventTimeIsSure();
  RefreshDateLabel();
}

void ViewMain::UpdataScrollMaxOrMin(float value) {
  // The fraction is truncated, not rounded: 0.756 becomes 75, and both the label and the camera
  // get that whole number.
  iScrollMaxOrMin = static_cast<int>(value * 100);
  if (uiMaxOrMinProgress) uiMaxOrMinProgress->text = std::to_string(iScrollMaxOrMin) + "%";
  if (auto* cam = ZoomCamera::Instance()) cam->ResettingCameraFieldOfView(static_cast<float>(iScrollMaxOrMin));
}

void ViewMain::RefreshDateLabel() {
  MainSystem& m = MainSystem::Instance();
  if (txtDate)
    txtDate->text = std::to_string(m.Timeday) + "." + std::to_string(m.Timemonst) + "." + std::to_string(m.Timeyear);
}

void ViewMain::OnBtnClickStopDay() {
  if (auto* audio = AudioManager::Instance()) audio->PlayEffectAudio();
  MainSystem& m = MainSystem::Instance();
  // isTouchStop marks the pause as the player's own, which stops ReflushPausedState from lifting
  // it when a panel closes or an event ends. Both flags therefore change together here.
  if (m.isPaused) {
    m.isPaused = false;
    m.isTouchStop = false;
  } else {
    m.isPaused = true;
    m.isTouchStop = true;
  }
  if (stopMark) stopMark->setActive(m.isPaused);
  // The clock stores the date just once a month, so a manual stop also stores the days passed
  // since then.
  if (m.isPaused) m.StoreFamilyTime();
}

void ViewMain::WriteBalanceLabel() {
  auto* prefs = PlayerPrefsMgr::Instance();
  if (!txtGold || !prefs) return;
  // The formatter shortens positive amounts only, so a debt is negated first and its minus sign
  // written here.
  long long balance = prefs->ResertRoleFamilyGold();
  txtGold->text = balance <= 0
                      ? "<color=#D71100> -" + MainSystem::GetCurrentAllIncomeToString(-balance) + "</color>"
                      : "<color=#07911C> " + MainSystem::GetCurrentAllIncomeToString(balance) + "</color>";
}

void ViewMain::ReflushAddFamilyMoney() {
  MainSystem& m = MainSystem::Instance();
  if (stopMark) stopMark->setActive(m.isPaused);
  auto* prefs = PlayerPrefsMgr::Instance();
  if (prefs) {
    if (input) input->text = prefs->ResertRoleFamilyName();
    if (uiLoveCount) uiLoveCount->text = std::to_string(prefs->ResertRoleFamilyLove());
  }
  int income = m.GetCurrentAllIncome();
  if (monIncome) {
    monIncome->outline.enabled = true;
    if (income < 0) {
      // Widened before negation, because the lowest int has no positive counterpart in int.
      monIncome->text = "<color=#FF7F7F>-$" + MainSystem::GetCurrentAllIncomeToString(-static_cast<long long>(income)) +
                        "/s</color>";
      monIncome->outline.color = {0.66f, 0, 0, 1};
    } else {
      monIncome->text = "<color=#86FF4D>+$" + MainSystem::GetCurrentAllIncomeToString(income) + "/s</color>";
      monIncome->outline.color = {0, 0.46f, 0.21f, 1};
    }
  }
  // While the clock runs, the balance label is left to the monthly booking, which redraws it when
  // it books. While paused nothing is booked and the label is just redrawn.
  if (!m.isPaused) {
    StartFloatLabelAinm();
    return;
  }
  WriteBalanceLabel();
}

void ViewMain::StartFloatLabelAinm() {
  MainSystem& m = MainSystem::Instance();
  // This refresh is reached from several places, not just the month change; dqMonth keeps a
  // month's income from being added twice. It is set before the services are checked, so a month
  // met without them is not retried.
  if (dqMonth == m.Timemonst) return;
  dqMonth = m.Timemonst;
  auto* prefs = PlayerPrefsMgr::Instance();
  auto* family = FamilyMgr::Instance();
  auto* events = EventCenter::Instance();
  if (!prefs || !prefs->roleSaveData || !family || !events) return;
  PlayerSaveData& save = *prefs->roleSaveData;
  const int income = m.GetCurrentAllIncome();
  eng::logInfo("刷新 月：" + std::to_string(income) + " ,总: " + std::to_string(prefs->ResertRoleFamilyGold()) +
               " ,时间: " + std::to_string(m.PackedDate()));
  prefs->SetResertRoleFamilyGold(prefs->ResertRoleFamilyGold() + income);
  WriteBalanceLabel();
  // Dates are packed as year, month and day digits: year 12 gives 120101, the first day of that
  // year.
  const int newYearDay = m.Timeyear * 10000 + 101;
  auto entry = [&](int roleId, int eventId, bool fixed) {
    auto e = std::make_shared<TriggerEventData>();
    e->RoleID = roleId;
    e->EventID = eventId;
    e->EventYMD = newYearDay;
    e->BGUDing = fixed;
    return e;
  };
  // Queued and kept in the save's list; the queue's own mirroring may already have put it there.
  auto queueAndKeep = [&](const std::shared_ptr<TriggerEventData>& e) {
    events->AddEventTrigger(e);
    if (save.triggerEventDatas.isNull) save.triggerEventDatas = {};
    // Compares pointers, not contents, so only this very entry counts as already listed.
    if (std::find(save.triggerEventDatas.begin(), save.triggerEventDatas.end(), e) == save.triggerEventDatas.end())
      save.triggerEventDatas.push_back(e);
  };
  auto endOfFamily = [&] { queueAndKeep(entry(family->GetFirstLivingRole(), 10132, false)); };

  if (save.loanMoney) {
    LoanMoney& loan = *save.loanMoney;
    if (loan.LoadMonth > 0) {
      loan.LoanGold -= loan.MonthGold;
      loan.LoadMonth -= 1;
      // Tested after this month's income is in and the instalment is counted. A negative balance
      // during repayment ends the family at once, even if this was the last instalment; a loan
      // paid off without debt is replaced by an empty record and announced.
      if (prefs->ResertRoleFamilyGold() < 0) {
        if (loan.LoanGold <= 0) save.loanMoney = std::make_shared<LoanMoney>();
        endOfFamily();
        return;
      }
      if (loan.LoanGold <= 0) {
        save.loanMoney = std::make_shared<LoanMoney>();
        WorkResultTipSystem::Instance().Show(4);
      }
    }
    // Goes through save.loanMoney again, since the loan reference above may name a record that has
    // just been replaced. PopUpGold makes this a one-time event per loan record, and it is saved
    // right away so that a reload does not raise it again. The return leaves the remaining checks
    // to a later month.
    if (save.loanMoney->LoanGold > 0 && m.IsLiquidation() && save.loanMoney->PopUpGold == 0) {
      queueAndKeep(entry(family->GetRoleToMaxYearLiving(), GameConfigSetting::LoanEventID, true));
      save.loanMoney->PopUpGold = 1;
      prefs->SaveTreeJsonToFile();
      return;
    }
  }
  const int loanLeft = save.loanMoney ? save.loanMoney->LoanGold : 0;
  // Debt raises this event only when no loan is left to repay, and not while one is already
  // queued, as the balance may stay negative for many months.
  if (prefs->ResertRoleFamilyGold() < 0 && loanLeft <= 0 && !events->WhethertoIncludeEventID(10129)) {
    // Handed to the queue only: the queue's own mirroring decides whether the save lists it.
    events->AddEventTrigger(entry(family->GetRoleToMaxYearLiving(), 10129, false));
  }
  if (family->GetLivingPersonCount() > 0) return;
  endOfFamily();
}

void ViewMain::ReflushMoneyLog(const std::string& txt) {
  // Newest line first. One line is added per call, so dropping one is enough to hold the list at
  // 21; the list is kept even without a text widget.
  _txtLogStr.insert(_txtLogStr.begin(), txt);
  if (_txtLogStr.size() > 21) _txtLogStr.pop_back();
  if (!txtLog) return;
  std::string all;
  for (const auto& line : _txtLogStr) all += line + "\n";
  txtLog->text = all;
}

}  // namespace hl
