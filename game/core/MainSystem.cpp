/*
 * Holds the game clock's date and pause state, and forwards display requests to the ViewMain
 * component on its panel. InitData binds the panel and loads the date; Show then holds the clock
 * until a deferred callback either leaves it paused for a saved event or lets it run.
 * ReflushPausedState can lift a pause later but never sets one. The remaining methods hand the
 * date to the save layer and turn amounts of money into short text.
 */
#include "game/core/MainSystem.h"

#include "engine/core/Log.h"
#include "game/config/LoadGameCfg.h"
#include "game/core/Anim.h"
#include "game/core/PanelManager.h"
#include "game/core/ViewMain.h"
#include "game/events/EventCenter.h"
#include "game/family/FamilyMgr.h"
#include "game/save/CreaterFamilySystem.h"
#include "game/save/PlayerPrefsMgr.h"
#include "game/save/SaveRecords.h"

namespace hl {

void MainSystem::InitData(eng::Node* panel) {
  if (!BindPanel(panel)) return;
  isTouchStop = false;
  if (auto* cfg = LoadGameCfg::Instance()) {
    Timeyear = cfg->GetGameTime(DayType::Year);
    Timemonst = cfg->GetGameTime(DayType::Month);
    Timeday = cfg->GetGameTime(DayType::Day);
  }
  auto* prefs = PlayerPrefsMgr::Instance();
  isPaused = prefs && prefs->roleSaveData && prefs->roleSaveData->RunEventID != 0;
}

void MainSystem::Show() {
  auto* prefs = PlayerPrefsMgr::Instance();
  if (!prefs || !prefs->roleSaveData) {
    CreaterFamilySystem::Instance().Show();
    return;
  }
  if (!uiPanel) return;
  uiPanel->setActive(true);
  // Set before the callback is scheduled, so no day passes until it decides. With a nonzero
  // RunEventID the pause stays on.
  isPaused = true;
  auto* family = FamilyMgr::Instance();
  if (family && family->roleData && family->_DicFamily.empty()) family->SetFamilyRoleRootData();
  auto* pm = PanelManager::Instance();
  anim::afterFrames(pm ? pm->node() : uiPanel, 3, [this] {
    // Fetched again rather than captured, because this body runs frames later and the save may
    // have changed by then.
    auto* p = PlayerPrefsMgr::Instance();
    if (p && p->roleSaveData && p->roleSaveData->RunEventID != 0) {
      if (auto* ec = EventCenter::Instance()) ec->StopEventTimeIsSure();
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
  auto* pm = PanelManager::Instance();
  bool other = pm && pm->ShowOtherUI();
  eng::logInfo(std::string("ReflushPausedState other panel open: ") + (other ? "true" : "false") +
               " ,isEventStop: " + (isEventStop ? "true" : "false"));
  auto* ec = EventCenter::Instance();
  bool eventRunning = ec && ec->triggerEvent;
  // An open panel, a running event or the player's own stop is each enough to keep the clock
  // paused.
  if (!other && !eventRunning && !isTouchStop) isPaused = false;
  if (uiPanel && uiPanel->activeSelf())
    if (ViewMain* v = view()) v->ReflushAddFamilyMoney();
}

void MainSystem::ReflushMainPanel() {
  if (uiPanel && uiPanel->activeSelf())
    if (ViewMain* v = view()) v->ReflushAddFamilyMoney();
}

void MainSystem::KeepFamilyTime() const {
  if (auto* prefs = PlayerPrefsMgr::Instance()) prefs->KeepRoleFamilyTime(PackedDate());
}

void MainSystem::StoreFamilyTime() const {
  if (auto* prefs = PlayerPrefsMgr::Instance()) prefs->StoreRoleFamilyTime();
}

// Values below 1000, negatives included, come back unscaled, so ViewMain passes the magnitude and
// writes the sign itself.
std::string MainSystem::GetCurrentAllIncomeToString(long long count) {
  if (count < 1000) return std::to_string(count);
  long long whole = 0, base = 0;
  int unit = 1;
  if (count < 1000000LL) {
    whole = count / 1000;
    base = count;
    unit = 1;
  } else if (count < 1000000000LL) {
    whole = count / 1000000;
    base = count / 1000;
    unit = 2;
  } else {
    whole = count / 1000000000LL;
    base = count / 1000000;
    unit = 3;
  }
  // The hundredths of the unit, cut off and not rounded: 2345678 has base 2345, so d = 234 - 200 =
  // 34 and the text is 2.34 plus the unit. 1050 gives 5, which needs the extra zero (1.05), and
  // 1500 gives 50, shortened to 1.5.
  long long d = (base / 10) - (base / 1000) * 100;
  std::string u = units[static_cast<size_t>(unit)];
  if (d == 0) return std::to_string(whole) + u;
  if (d < 10) return std::to_string(whole) + ".0" + std::to_string(d) + u;
  if (d % 10 == 0) d /= 10;
  return std::to_string(whole) + "." + std::to_string(d) + u;
}

void MainSystem::SetMainGoldTxt(const std::string& txt) {
  if (ViewMain* v = view()) v->ReflushMoneyLog(txt);
}

}  // namespace hl
