#include "game/ui/achievements/ViewAch.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/FindComponent.h"
#include "engine/ui/Image.h"
#include "game/ui/achievements/AchSystem.h"
#include "game/scene/services/LoadGameCfg.h"
#include "game/scene/services/PlayerPrefsMgr.h"
#include "game/ui/parts/DialogParts.h"

namespace hl {

namespace {
const char* const kContent = "roleback/uiPanel/uiScroll/uiContent";
}  // namespace

std::vector<AchievementCard> ListingOrder(const AchievementsModel& model) {
  std::vector<AchievementCard> cards = model.cards;
  std::stable_partition(cards.begin(), cards.end(),
                        [&](const AchievementCard& c) { return model.buildBaby < c.threshold; });
  return cards;
}

const char* AchievementIcon(int type) {
  static const char* const kIcons[] = {"icons/ach_love",     "icons/ach_home",     "icons/ach_yaoji",
                                       "icons/ach_guanli",   "icons/ach_erbaby",   "icons/ach_falv",
                                       "icons/ach_diannao",  "icons/ach_yinyue",   "icons/ach_sanbaby",
                                       "icons/ach_baby"};
  return type >= 1 && type <= 10 ? kIcons[type - 1] : "";
}

void ViewAch::onCreate() {
  ui::OnTap(*node(), "roleback/uiPanel/btnClose", [this] {
    ui::Click();
    if (model_.onClose) model_.onClose();
    else AchSystem::Instance().Hide();
  });
}

AchievementsModel ViewAch::FromTables() const {
  AchievementsModel m;
  PlayerPrefsMgr& prefs = PlayerPrefsMgr::Instance();
  if (prefs.roleSaveAcheve) m.buildBaby = prefs.roleSaveAcheve->BuildBaby;
  for (const GameAcheve& row : LoadGameCfg::Instance().gameAcheve.datas)
    m.cards.push_back({row.ID, row.AcheveTitle, row.AcheveText, row.AcheveType, row.AcheveNum});
  return m;
}

void ViewAch::DeleteCentorChild() { ui::ClearChildren(node()->find(kContent)); }

void ViewAch::InitPanel() {
  // A model handed in serves one showing; the main screen's button opens on the tables.
  if (!hasModel_) model_ = FromTables();
  hasModel_ = false;
  DeleteCentorChild();
  CreaterScollViewChild();
}

void ViewAch::CreaterScollViewChild() {
  eng::Node* holder = node()->find(kContent);
  const eng::Node* tmpl = node()->find("roleback/uiPanel/uiAchChild");
  std::vector<AchievementCard> cards = ListingOrder(model_);
  ui::BuildOneByOne(node(), static_cast<int>(cards.size()), 3,
                    [this, holder, tmpl, cards, showing = ++showing_](int i) -> eng::Node* {
    if (showing != showing_) return nullptr;
    eng::Node* card = ui::CloneTemplate(tmpl, holder, "card" + std::to_string(i + 1));
    if (card) InitAcheve(*card, cards[i]);
    return card;
  });
}

void ViewAch::InitAcheve(eng::Node& card, const AchievementCard& data) {
  if (data.threshold < 1) {
    eng::logError("成就配置错误ID：" + std::to_string(data.id));
    return;
  }
  const bool reached = model_.buildBaby >= data.threshold;
  if (auto* bg = card.getComponent<eng::Image>()) bg->setSprite(reached ? "ui/card_done" : "ui/card");
  ui::SetText(card, "uiTitle", data.title);
  ui::SetText(card, "uiText", data.text);
  if (const char* icon = AchievementIcon(data.type); *icon) ui::SetSprite(card, "uiIcon", icon);
  ui::SetText(card, "uiProgress", std::to_string(model_.buildBaby) + "/" + std::to_string(data.threshold));
  if (auto* bar = eng::findComponent<eng::Image>(card, "uiBarTrack/uiBar"))
    bar->fillAmount = std::min(1.0f, float(model_.buildBaby) / float(data.threshold));
  ui::SetActive(card, "uiReached", reached);
  ui::SetActive(card, "uiLock", !reached);
}

bool ShowAchievements(AchievementsModel model) {
  return ui::OpenWithModel<ViewAch>(AchSystem::Instance(), std::move(model), "AchSystem Init Panel is null!");
}

}  // namespace hl
