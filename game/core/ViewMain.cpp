#include "game/core/ViewMain.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/buildings/HoseSystem.h"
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

void ViewMain::ReflushAddFamilyMoney() {
  MainSystem& m = MainSystem::Instance();
  if (stopMark) stopMark->setActive(m.isPaused);
  // Seam: the income labels and the monthly settlement come with the money work.
  auto* prefs = PlayerPrefsMgr::Instance();
  if (txtGold && prefs) {
    long long balance = prefs->ResertRoleFamilyGold();
    txtGold->text = balance <= 0 ? "<color=#D71100> -" + MainSystem::GetCurrentAllIncomeToString(-balance) + "</color>"
                                 : "<color=#07911C> " + MainSystem::GetCurrentAllIncomeToString(balance) + "</color>";
  }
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
