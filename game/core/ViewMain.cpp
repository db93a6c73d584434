#include "game/core/ViewMain.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include <algorithm>

#include "engine/core/Log.h"
#include "game/buildings/HoseSystem.h"
#include "game/core/GameConfigSetting.h"
#include "game/events/WorkResultTipSystem.h"
#include "game/family/FamilyMgr.h"
#include "game/family/ZoomCamera.h"
#include "game/save/SaveRecords.h"
#include "game/core/AudioManager.h"
#include "game/core/MainSystem.h"
#include "game/events/EventCenter.h"
#include "game/love/LoveSystem.h"
#include "game/save/PlayerPrefsMgr.h"

namespace hl {

namespace {
eng::Text* textAt(eng::Node* root, const char* path) {
  eng::Node* n = root->find(path);
  return n ? n->getComponent<eng::Text>() : nullptr;
}
}  // namespace

void ViewMain::onCreate() {
  eng::Node* root = node();
  txtDate = textAt(root, "top/txtDate");
  txtGold = textAt(root, "top/txtGold");
  txtLog = textAt(root, "txtLog");
  monIncome = textAt(root, "top/monIncome");
  uiLoveCount = textAt(root, "top/hearts/uiLoveCount");
  input = textAt(root, "top/familyName");
  uiMaxOrMinProgress = textAt(root, "zoom/uiMaxOrMinProgress");
  if (eng::Node* z = root->find("zoom/uiScrollMaxOrMin"))
    if (auto* slider = z->getComponent<eng::Slider>())
      slider->onValueChanged.push_back([this](float v) { UpdataScrollMaxOrMin(v); });
  stopMark = root->find("btnStop/stopMark");
  if (eng::Node* b = root->find("btnStop")) {
    btnStop = b->getComponent<eng::Button>();
    if (btnStop) btnStop->onClick.push_back([this] { OnBtnClickStopDay(); });
  }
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
  if (m.Timeday > 30) {
    m.Timeday = 1;
    m.Timemonst += 1;
    if (m.Timemonst < 13) {
      m.StoreFamilyTime();
    } else {
      m.Timeyear += 1;
      m.Timemonst = 1;
      m.StoreFamilyTime();
      Game& g = Game::current();
      g.trace("ReflushRestartGameEvent");
      if (auto* ec = EventCenter::Instance()) ec->ReflushRestartGameEvent();
      g.trace("ReflushLoveEvent");
      LoveSystem::Instance().ReflushLoveEvent();
      g.trace("ReflushFamilyStats");
      HoseSystem::Instance().ReflushFamilyStats();
      g.trace("RefushRoleYearEvent");
      m.RefushRoleYearEvent();
    }
    Game::current().trace("ReflushRoleMonthEvent");
    m.ReflushRoleMonthEvent();
    Game::current().trace("ReflushAddFamilyMoney");
    ReflushAddFamilyMoney();
  }
  m.StoreFamilyTime();
  Game::current().trace("ChackEventTimeIsSure");
  if (auto* ec = EventCenter::Instance()) ec->ChackEventTimeIsSure();
  RefreshDateLabel();
}

void ViewMain::UpdataScrollMaxOrMin(float value) {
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
  if (m.isPaused) {
    m.isPaused = false;
    m.isTouchStop = false;
  } else {
    m.isPaused = true;
    m.isTouchStop = true;
  }
  if (stopMark) stopMark->setActive(m.isPaused);
}

void ViewMain::WriteBalanceLabel() {
  auto* prefs = PlayerPrefsMgr::Instance();
  if (!txtGold || !prefs) return;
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
      monIncome->text = "<color=#FF7F7F>-$" + MainSystem::GetCurrentAllIncomeToString(-static_cast<long long>(income)) +
                        "/s</color>";
      monIncome->outline.color = {0.66f, 0, 0, 1};
    } else {
      monIncome->text = "<color=#86FF4D>+$" + MainSystem::GetCurrentAllIncomeToString(income) + "/s</color>";
      monIncome->outline.color = {0, 0.46f, 0.21f, 1};
    }
  }
  if (!m.isPaused) {
    StartFloatLabelAinm();
    return;
  }
  WriteBalanceLabel();
}

void ViewMain::StartFloatLabelAinm() {
  MainSystem& m = MainSystem::Instance();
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
    if (std::find(save.triggerEventDatas.begin(), save.triggerEventDatas.end(), e) == save.triggerEventDatas.end())
      save.triggerEventDatas.push_back(e);
  };
  auto endOfFamily = [&] { queueAndKeep(entry(family->GetFirstLivingRole(), 10132, false)); };

  if (save.loanMoney) {
    LoanMoney& loan = *save.loanMoney;
    if (loan.LoadMonth > 0) {
      loan.LoanGold -= loan.MonthGold;
      loan.LoadMonth -= 1;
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
    if (save.loanMoney->LoanGold > 0 && m.IsLiquidation() && save.loanMoney->PopUpGold == 0) {
      queueAndKeep(entry(family->GetRoleToMaxYearLiving(), GameConfigSetting::LoanEventID, true));
      save.loanMoney->PopUpGold = 1;
      prefs->SaveTreeJsonToFile();
      return;
    }
  }
  const int loanLeft = save.loanMoney ? save.loanMoney->LoanGold : 0;
  if (prefs->ResertRoleFamilyGold() < 0 && loanLeft <= 0 && !events->WhethertoIncludeEventID(10129)) {
    // Handed to the queue only: the queue's own mirroring decides whether the save lists it.
    events->AddEventTrigger(entry(family->GetRoleToMaxYearLiving(), 10129, false));
  }
  if (family->GetLivingPersonCount() > 0) return;
  endOfFamily();
}

void ViewMain::ReflushMoneyLog(const std::string& txt) {
  _txtLogStr.insert(_txtLogStr.begin(), txt);
  if (_txtLogStr.size() > 21) _txtLogStr.pop_back();
  if (!txtLog) return;
  std::string all;
  for (const auto& line : _txtLogStr) all += line + "\n";
  txtLog->text = all;
}

}  // namespace hl
