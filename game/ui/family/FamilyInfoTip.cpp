/*
 * Draws the member panel from a MemberInfoModel, which ReadModel reads afresh from the game state
 * for the person FamilyInfoTipSystem names. InitPanel repaints everything, while ReflushStats
 * repaints just the stats and the occupation. The Show methods read model_ and write to nodes
 * found by path, so a successful ReadModel has to come first. Boost taps and closing go back
 * through the system.
 */
#include "game/ui/family/FamilyInfoTip.h"

#include <algorithm>

#include "engine/scene/FindComponent.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/model/Enums.h"
#include "game/model/GameConfigSetting.h"
#include "game/scene/services/GameMgr.h"
#include "game/scene/services/PlayerPrefsMgr.h"
#include "game/ui/parts/DialogParts.h"
#include "game/ui/parts/StatBar.h"
#include "game/ui/family/FamilyInfoTipSystem.h"
#include "game/ui/family/LogInfoItem.h"
#include "game/ui/family/StatBoostPanel.h"

namespace hl {

namespace {

using GC = GameConfigSetting;

// These prefixes end in a slash because P simply joins them to a part's name; kLogHolder is a
// complete path.
constexpr const char* kInfo = "roleback/uiInfoRoot/";
constexpr const char* kOccupation = "roleback/uiOccupationRoot/";
constexpr const char* kWork = "roleback/uiOccupationRoot/uiZhuWuRoot/";
constexpr const char* kProficiency = "roleback/uiOccupationRoot/uiZhuWuRoot/uiShuLianRoot/";
constexpr const char* kLogHolder = "roleback/uiLogRoot/uiScroll/uiCenter";

// The row is a path prefix and the other three are relative to it: the first bar is found at
// "roleback/uiStatsRoot/zhi/track/_zhiimage".
struct StatParts {
  const char* row;
  const char* bar;
  const char* number;
  const char* boost;
};
// In the order of MemberInfoModel::stats (the AdsAddStats kinds 1 to 4).
constexpr StatParts kStatParts[] = {
    {"roleback/uiStatsRoot/zhi/", "track/_zhiimage", "_zhiNumber", "_ZhiAdd"},
    {"roleback/uiStatsRoot/mei/", "track/_meiimage", "_meiNumber", "_meiAdd"},
    {"roleback/uiStatsRoot/jian/", "track/_Jianimage", "_JianNumber", "_JianAdd"},
    {"roleback/uiStatsRoot/kuai/", "track/_kuaiimage", "_kuaiNumber", "_kuaiAdd"},
};

std::string P(const char* root, const char* part) { return std::string(root) + part; }

void SetColor(const eng::Node& root, const std::string& path, eng::Color c) {
  if (auto* t = eng::findComponent<eng::Text>(root, path)) t->color = c;
}

// "Home: None" with the language's own colon.
std::string LabelledNone(const std::string& labelKey) {
  // English takes a narrow colon and a space; the other languages take the full-width colon, which
  // has its own spacing.
  const bool en = GameMgr::Instance().languageType == LanguageType::EN;
  return ui::Lang(labelKey) + (en ? ": " : "：") + ui::Lang("wu");
}

}  // namespace

void FamilyInfoTip::onCreate() {
  ui::OnTap(*node(), "roleback/btnClose", [this] { OnBtnClose(); });
  for (int i = 0; i < 4; ++i)
    ui::OnTap(*node(), P(kStatParts[i].row, kStatParts[i].boost), [this, i] { OnBtnClickAddStats(i + 1); });
}

// Overwrites model_ even when it fails: ReadMemberInfo empties it before looking the person up.
// While the panel is closed the id asked for is 0.
bool FamilyInfoTip::ReadModel() {
  const int id = FamilyInfoTipSystem::Instance().ShownRoleID();
  return ReadMemberInfo(GameContext::current().state(), id, ui::Lang, model_);
}

void FamilyInfoTip::InitPanel() {
  // Comes before the read, so the previous person's log rows are gone even when the new person is
  // not found.
  DeleteLogRows();
  if (!ReadModel()) {
    eng::logError("not find treenode , role id : " + std::to_string(FamilyInfoTipSystem::Instance().ShownRoleID()));
    return;
  }
  ShowPerson();
  ShowStats();
  ShowHome();
  ShowOccupation();
  ShowLog();
}

// Reads the whole model again but leaves portrait, home and log rows as they are. A person who is
// no longer found leaves the old values on screen, without a log entry.
void FamilyInfoTip::ReflushStats() {
  if (!ReadModel()) return;
  ShowStats();
  ShowOccupation();
}

void FamilyInfoTip::ShowPerson() {
  eng::Node& root = *node();
  const HeadModel& p = model_.person;
  ui::SetText(root, "roleback/title/titleName", p.name);
  // The light background whatever the sex; the dark one for the dead.
  ui::SetSprite(root, P(kInfo, "uiHeadBack"), p.alive ? "family/node_bg_boy" : "family/node_bg_dark");
  if (auto sprite = PlayerPrefsMgr::Instance().GetIconSpriteIndex(p.sex, p.phase, p.icon, p.alive))
    if (auto* icon = eng::findComponent<eng::Image>(root, P(kInfo, "uiHeadBack/uiIcon"))) icon->setSprite(sprite);
  // Badge and age colour both follow this one test, so a sex value other than Boy gets the girl's
  // look.
  const bool boy = p.sex == static_cast<int>(RoleSex::Boy);
  ui::SetSprite(root, P(kInfo, "uiAgeRoot/uiXinbie"), boy ? "family/badge_boy" : "family/badge_girl");
  ui::SetText(root, P(kInfo, "uiAgeRoot/uiXinbie/uiyear"), std::to_string(model_.age));
  SetColor(root, P(kInfo, "uiAgeRoot/uiXinbie/uiyear"),
           boy ? eng::Color{0.15f, 0.57f, 0.96f} : eng::Color{0.84f, 0.06f, 0.23f});
  ui::SetText(root, P(kInfo, "uiPetRoot/uiChongwu"), model_.pet);
}

void FamilyInfoTip::ShowStats() {
  eng::Node& root = *node();
  ui::SetText(root, P(kInfo, "uiMoneyRoot/uiaddmoney"), model_.income);
  // Zero income is no loss and takes the green colour.
  SetColor(root, P(kInfo, "uiMoneyRoot/uiaddmoney"),
           model_.incomeLoss ? eng::Color{0.8f, 0.06f, 0.0f} : eng::Color{0.2f, 0.56f, 0.1f});
  // The index pairs each model row with its nodes in kStatParts, so both must keep the same order
  // and length; a fifth stat without a fifth entry would read past the table.
  for (size_t i = 0; i < model_.stats.size(); ++i) {
    const MemberStatRow& s = model_.stats[i];
    const StatParts& parts = kStatParts[i];
    ShowStatBar(eng::findComponent<eng::Image>(root, P(parts.row, parts.bar)), s.value, s.maximum);
    ui::SetText(root, P(parts.row, parts.number), std::to_string(s.value));
    // The button needs both a low stat and a boost panel that can be opened; either one missing
    // hides it.
    ui::SetActive(root, P(parts.row, parts.boost), s.boost && CanOpenStatBoost());
  }
  ShowStatBar(eng::findComponent<eng::Image>(root, P(kProficiency, "track/uiShulian")), model_.proficiency,
              GC::MaxProficiency);
  ui::SetText(root, P(kProficiency, "uiShuiNum"), std::to_string(model_.proficiency));
  // Proficiency has no boost: kStatParts covers four stats, and this button gets no tap handler.
  ui::SetActive(root, P(kProficiency, "_ShuLAdd"), false);
}

void FamilyInfoTip::ShowHome() {
  eng::Node& root = *node();
  const HomeComfort home = model_.home;
  // With no home both marks are off and the text falls through to the labelled "none".
  ui::SetActive(root, P(kInfo, "uiHomeRoot/_kaixin"), home == HomeComfort::Roomy);
  ui::SetActive(root, P(kInfo, "uiHomeRoot/_Nokaixin"), home == HomeComfort::Crowded);
  ui::SetText(root, P(kInfo, "uiHomeRoot/uiHomeText"),
              home == HomeComfort::Roomy     ? ui::Lang("ssdxw")
              : home == HomeComfort::Crowded ? ui::Lang("yjdxw")
                                             : LabelledNone("Label_HomeComfort"));
}

void FamilyInfoTip::ShowOccupation() {
  eng::Node& root = *node();
  ui::SetText(root, P(kOccupation, "head/uiZhiYe"), model_.occupation);
  ui::SetActive(root, P(kOccupation, "uiZhuWuRoot"), model_.hasOccupation);
  ui::SetText(root, P(kWork, "uiWorkName"), model_.workName);
  // workName is written even when it stays hidden; workShown alone decides whether it is seen.
  ui::SetActive(root, P(kWork, "uiWorkName"), model_.workShown);
}

void FamilyInfoTip::ShowLog() {
  eng::Node& root = *node();
  ui::SetActive(root, "roleback/uiLogRoot/uiXueLiWu", model_.log.empty());
  eng::Node* holder = root.find(kLogHolder);
  const eng::Node* tmpl = root.find("roleback/uiObjectInfo");
  // The template is itself a node of the panel, so it is hidden to keep it from looking like an
  // extra row.
  ui::SetActive(root, "roleback/uiObjectInfo", false);
  logRows_.reserve(model_.log.size());
  int i = 0;
  for (const MemberLogRow& row : model_.log) {
    eng::Node* r = ui::CloneTemplate(tmpl, holder, "log" + std::to_string(++i));
    // Later rows would use the same template and holder, so one failed clone ends the list.
    if (!r) return;
    if (auto* item = r->getComponent<LogInfoItem>()) item->InitLogData(row);
    logRows_.push_back(r);
  }
}

void FamilyInfoTip::DeleteLogRows() {
  // The pointers are dropped together with the nodes, so a second call, such as Hide followed by
  // InitPanel, finds an empty list.
  for (eng::Node* r : logRows_) {
    r->setActive(false);
    r->destroy();
  }
  logRows_.clear();
}

void FamilyInfoTip::OnBtnClickAddStats(int statsid) {
  ui::Click();
  // The callback captures nothing of this view and goes through the system, so a reward that
  // arrives late does not depend on the view's lifetime.
  OpenStatBoost(statsid, [](int kind, int amount) { FamilyInfoTipSystem::Instance().ReflushStatsInfo(kind, amount); });
}

void FamilyInfoTip::OnBtnClose() {
  ui::Click();
  FamilyInfoTipSystem::Instance().Hide();
}

}  // namespace hl
