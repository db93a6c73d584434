/*
 * Builds the achievements list as cards cloned from a hidden template. AchSystem's Show supplies
 * the records and starts CreaterScollViewChild; the rules order them and tell whether each is
 * reached from the count of children born. The cards come from a step-by-step builder, so showing_
 * marks which showing a builder belongs to and lets an outdated one stop.
 */
#include "game/ui/achievements/ViewAch.h"

#include "engine/core/Log.h"
#include "engine/scene/FindComponent.h"
#include "engine/ui/Image.h"
#include "game/rules/achievements/Achievements.h"
#include "game/scene/services/LoadGameCfg.h"
#include "game/scene/services/PlayerPrefsMgr.h"
#include "game/ui/achievements/AchSystem.h"
#include "game/ui/parts/DialogParts.h"

namespace hl {

namespace {
const char* const kContent = "roleback/uiPanel/uiScroll/uiContent";
const char* const kTemplate = "roleback/uiPanel/uiAchChild";

// A record's text form, for the log line of a record without its row.
std::string RecordText(const AcheveData& d) {
  return "{\"AcheveID\":" + std::to_string(d.AcheveID) + ",\"AcheveNum\":" + std::to_string(d.AcheveNum) + "}";
}
}  // namespace

const char* AchievementIcon(int type) {
  static const char* const kIcons[] = {"icons/ach_love",     "icons/ach_home",     "icons/ach_yaoji",
                                       "icons/ach_guanli",   "icons/ach_erbaby",   "icons/ach_falv",
                                       "icons/ach_diannao",  "icons/ach_yinyue",   "icons/ach_sanbaby",
                                       "icons/ach_baby"};
  // Types count from 1 and the array from 0: type 1 takes the first icon and type 10 the last,
  // while 0 or 11 would read outside it.
  return type >= 1 && type <= 10 ? kIcons[type - 1] : "";
}

void ViewAch::onCreate() {
  ui::OnTap(*node(), "roleback/uiPanel/btnClose", [this] { OnBtnClose(); });
}

void ViewAch::OnBtnClose() {
  ui::Click();
  AchSystem::Instance().Hide();
}

void ViewAch::DeleteCentorChild() {
  // Raised along with the clearing: a builder still at work holds the old number, so it cannot put
  // cards into the emptied list.
  ++showing_;
  ui::ClearChildren(node()->find(kContent));
}

void ViewAch::InitPanel() {
  ui::SetActive(*node(), kTemplate, false);
  DeleteCentorChild();
}

// Relies on DeleteCentorChild having run, as InitPanel and Hide do; this method neither empties
// the holder nor raises showing_, so a second call alone would add the cards again.
void ViewAch::CreaterScollViewChild() {
  eng::Node* holder = node()->find(kContent);
  const eng::Node* tmpl = node()->find(kTemplate);
  PlayerPrefsMgr& prefs = PlayerPrefsMgr::Instance();
  const int buildBaby = prefs.roleSaveAcheve ? prefs.roleSaveAcheve->BuildBaby : 0;
  auto cards = rules::CardOrder(AchSystem::Instance().acheveDatas, LoadGameCfg::Instance(), buildBaby);
  // The cards and the birth count are captured by value, so the whole list is built from one state
  // even if the save changes meanwhile.
  ui::BuildOneByOne(node(), static_cast<int>(cards.size()), 3,
                    [this, holder, tmpl, cards, buildBaby, showing = showing_](int i) -> eng::Node* {
    if (showing != showing_) return nullptr;
    eng::Node* card = ui::CloneTemplate(tmpl, holder, "card" + std::to_string(i + 1));
    // A null entry still gets its clone, which keeps the template's look.
    if (card && cards[i]) InitAcheve(*card, *cards[i], buildBaby);
    return card;
  });
}

void ViewAch::InitAcheve(eng::Node& card, const AcheveData& data, int buildBaby) {
  const GameAcheve* row = LoadGameCfg::Instance().GetAcheveConfig(data.AcheveID);
  if (!row) {
    // The card stays in the list with the template's contents; only the log tells of the record
    // without a table row.
    eng::logError("成就配置错误ID：" + RecordText(data));
    return;
  }
  const bool reached = rules::IsReached(*row, buildBaby);
  if (auto* bg = card.getComponent<eng::Image>()) bg->setSprite(reached ? "ui/card_done" : "ui/card");
  ui::SetText(card, "uiTitle", row->AcheveTitle);
  ui::SetText(card, "uiText", row->AcheveText);
  if (const char* icon = AchievementIcon(row->AcheveType); *icon) ui::SetSprite(card, "uiIcon", icon);
  // The small icon is the same on each card, that of type 10, whatever the achievement's own type.
  ui::SetSprite(card, "uiSmallIcon", AchievementIcon(10));
  ui::SetText(card, "uiProgress", rules::ProgressText(*row, buildBaby));
  if (auto* bar = eng::findComponent<eng::Image>(card, "uiBarTrack/uiBar")) bar->fillAmount = rules::ProgressFill(*row, buildBaby);
  ui::SetActive(card, "uiReached", reached);
  ui::SetActive(card, "uiLock", !reached);
}

}  // namespace hl
