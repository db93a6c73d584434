/*
 * Fills the result dialog from a ResultDialogModel and opens it. InitPanel clears the nodes of the
 * last showing, turns on one of six panels, writes its title and text and then adds heads, rows or
 * gains and the money line. The nodes made on the way are kept in _child, which the next fill or
 * Hide empties. The stat rows start their animation after a wait, so that step guards itself
 * against a dialog refilled in the meantime.
 */
#include "game/ui/events/WorkResultTip.h"

#include "engine/core/Log.h"
#include "game/ui/panels/Anim.h"
#include "game/model/GameConfigSetting.h"
#include "game/ui/panels/PanelManager.h"
#include "game/ui/events/WorkResultTipSystem.h"
#include "game/ui/parts/DialogParts.h"
#include "game/ui/events/WorkResultChildStats.h"

namespace hl {

namespace {
std::string Panel(int i) { return "roleback/uiPanel" + std::to_string(i); }
}  // namespace

void WorkResultTip::SetModel(ResultDialogModel model) {
  model_ = std::move(model);
  answered_ = false;
}

void WorkResultTip::onCreate() {
  // The handlers are bound once but read model_ at the tap, so a later SetModel needs no
  // rebinding. All six buttons share answered_, which SetModel and InitPanel reset for the next
  // showing.
  for (int i = 1; i <= 6; ++i)
    ui::OnTap(*node(), Panel(i) + "/btnSure" + std::to_string(i), [this] { ui::AnswerOnce(answered_, model_.onConfirm); });
}

void WorkResultTip::ShowChildPanel(int n) {
  for (int i = 1; i <= 6; ++i) ui::SetActive(*node(), Panel(i), i == n);
  // FillMoney builds its node names from this number, so it must be set before the money line is
  // filled.
  indexchildpanel = n;
}

void WorkResultTip::DeleteScrollChild() {
  for (eng::Node* c : _child) {
    // Switched off first, so the node is out of sight even while its destruction is still pending.
    c->setActive(false);
    c->destroy();
  }
  _child.clear();
}

void WorkResultTip::InitPanel() {
  answered_ = false;
  DeleteScrollChild();
  const int n = model_.panel;
  ShowChildPanel(n);
  eng::Node* panel = node()->find(Panel(n));
  if (!panel) {
    eng::logError(" 结果异常 ！");
    return;
  }
  const std::string s = std::to_string(n);
  // Panel 4 has fixed texts and returns before heads and money, so ShowLoanRepaidDialog needs to
  // set just the panel number and the button's action.
  if (n == 4) {
    ui::SetText(*panel, "title/uiTitle4", ui::Lang("daikaun"));
    ui::SetText(*panel, "uieventText4Root/uieventText4", ui::Lang("daikuanjieqing"));
    return;
  }
  ui::SetText(*panel, "title/uiTitle" + s, model_.title);
  ui::SetText(*panel, "uieventText" + s + "Root/uieventText" + s,
              ui::FillNameMarkers(model_.text, ui::NamesOf(model_.heads)));
  if (eng::Node* holder = panel->find("uiscrollCenter" + s)) {
    ui::AddHeads(node()->find("roleback/uiHeadChild"), holder, model_.heads, model_.onHead);
    // Heads of the previous showing may still hang here awaiting destruction; taking them in again
    // would leave stale pointers in _child.
    for (const auto& c : holder->children())
      if (!c->destroyPending()) _child.push_back(c.get());
  }
  if (n == 1) FillRows(*panel);
  if (n == 5) FillGains(*panel);
  FillMoney(*panel);
  // Must follow FillRows, because the animation works on a snapshot of _child.
  if (n == 1 && !model_.rows.empty()) PlayStatsAnim();
  if (model_.celebrate) PanelManager::Instance().PlayEffect({});
}

void WorkResultTip::FillRows(eng::Node& panel) {
  eng::Node* holder = panel.find("uiscrollRoot1/uiscrollBtnCenter1");
  const eng::Node* withIcon = node()->find("roleback/uiChildStats");
  const eng::Node* noIcon = node()->find("roleback/uiChildStatsNoIcon");
  const eng::Node* separator = node()->find("roleback/uiChildName");
  int i = 0;
  for (const StatRowModel& row : model_.rows) {
    eng::Node* r = ui::CloneTemplate(row.withIcon ? withIcon : noIcon, holder, "row" + std::to_string(++i));
    if (!r) return;
    if (auto* stats = r->getComponent<WorkResultChildStats>()) stats->InitChildStats(row);
    _child.push_back(r);
    // A separator takes the number of the row above it: "row2" is followed by "separator2".
    if (row.separatorAfter)
      if (eng::Node* line = ui::CloneTemplate(separator, holder, "separator" + std::to_string(i))) _child.push_back(line);
  }
}

void WorkResultTip::FillGains(eng::Node& panel) {
  eng::Node* holder = panel.find("uiscrollBtnCenter5");
  const eng::Node* tmpl = node()->find("roleback/uichildAddstats");
  int i = 0;
  for (const GainRowModel& gain : model_.gains) {
    eng::Node* r = ui::CloneTemplate(tmpl, holder, "gain" + std::to_string(++i));
    if (!r) return;
    ui::SetSprite(*r, "image", StatOf(gain.statType).icon);
    ui::SetText(*r, "txtName", ui::Lang(StatOf(gain.statType).nameKey));
    // The plus sign is added by hand, while a negative number brings its own minus: 5 gives "+5",
    // -3 gives "-3".
    ui::SetText(*r, "txtAdd", gain.amount > 0 ? "<color=#07911C>+" + std::to_string(gain.amount) + "</color>"
                                              : "<color=#D71100>" + std::to_string(gain.amount) + "</color>");
    _child.push_back(r);
    PopStatChange(r->find("txtAdd"));
  }
}

void WorkResultTip::FillMoney(eng::Node& panel) {
  const std::string s = std::to_string(indexchildpanel);
  const bool show = !model_.moneyLine.empty();
  // Panel 1's nodes carry no number: "uiGoldRoot/uiGoldTxt" there, "uiGoldRoot3/uiGoldTxt3" on
  // panel 3. An income line on panel 1 is written to "uiGoldRoot2/uiGoldTxt2" instead.
  const std::string money = "uiGoldRoot" + (s == "1" ? std::string() : s);
  const bool income = indexchildpanel == 1 && model_.incomeLine;
  ui::SetActive(panel, money, show && !income);
  ui::SetActive(panel, "uiGoldRoot2", indexchildpanel == 1 && show && income);
  ui::SetActive(panel, "uiGoldRoot" + s + "1", false);
  if (income) ui::SetText(panel, "uiGoldRoot2/uiGoldTxt2", model_.moneyLine);
  else ui::SetText(panel, money + "/uiGoldTxt" + (s == "1" ? std::string() : s), model_.moneyLine);
}

void WorkResultTip::PlayStatsAnim() {
  // Rows of a showing replaced within the wait are gone: their tokens say so.
  std::vector<std::pair<eng::Node*, std::weak_ptr<eng::NodeToken>>> rows;
  for (eng::Node* r : _child) rows.emplace_back(r, r->token());
  anim::afterSeconds(node(), GameConfigSetting::PlayStatsNumWiteTime, [rows] {
    for (auto& [r, token] : rows) {
      auto alive = token.lock();
      // The token has to be tested before r is touched, since r may point to a freed node. The
      // last test drops rows that still exist but are already on their way out.
      if (!alive || !alive->alive || r->destroyPending()) continue;
      // _child also holds heads and separators; nodes without this component are passed over.
      if (auto* stats = r->getComponent<WorkResultChildStats>()) stats->StartSway();
    }
  });
}

void WorkResultTip::Hide() { DeleteScrollChild(); }

bool ShowResultDialog(ResultDialogModel model) {
  return ui::OpenWithModel<WorkResultTip>(WorkResultTipSystem::Instance(), std::move(model), "WorkResultTipSystem Init Panel is null!");
}

bool ShowLoanRepaidDialog() {
  ResultDialogModel m;
  m.panel = 4;
  m.onConfirm = [] {
    GameContext::current().state().log.Add("事件结束2ID");
    eng::logInfo(" 贷款结清 ");
    WorkResultTipSystem::Instance().Hide();
  };
  return ShowResultDialog(std::move(m));
}

}  // namespace hl
