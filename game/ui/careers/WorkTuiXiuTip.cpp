/*
 * Shows a death or end notice on one of two panels in the same view and reports the confirmation
 * once. ShowNotice passes the model in, InitPanel fills the chosen panel, and either confirm
 * button leads to the model's onConfirm. Money and stat lines are drawn on panel 1 only.
 */
#include "game/ui/careers/WorkTuiXiuTip.h"

#include <cstdlib>

#include "engine/core/Log.h"
#include "game/ui/careers/WorkTuiXiuTipSystem.h"
#include "game/model/MoneyText.h"
#include "game/ui/parts/DialogParts.h"
#include "game/ui/parts/ResultDialogModel.h"

namespace hl {

namespace {
// Panel(2) gives "roleback/uiPanel2"; the nodes inside carry the same number as a suffix.
std::string Panel(int i) { return "roleback/uiPanel" + std::to_string(i); }
}  // namespace

std::string NoticeStatText(int change) {
  // 5 becomes "+ 5" and -3 becomes "- 3"; the sign is written apart, so the number itself is made
  // absolute. InitPanel hides the line for 0.
  return (change > 0 ? "+ " : "- ") + std::to_string(std::llabs(change));
}

std::string NoticeMoneyText(long long money) {
  // A loss of 500 is shown in red with "-$" before the text for 500, a gain in green without a
  // sign. InitPanel does not call this for 0.
  if (money < 1) return "<color=#D71100>-$" + ShortMoneyText(std::llabs(money)) + "</color>";
  return "<color=#07911C>$" + ShortMoneyText(money) + "</color>";
}

void WorkTuiXiuTip::SetModel(NoticeModel model) {
  model_ = std::move(model);
  answered_ = false;
}

void WorkTuiXiuTip::onCreate() {
  // Both buttons are bound once and share answered_. The handler reads model_ at the tap, so it
  // follows a model set later.
  for (int i : {1, 2})
    ui::OnTap(*node(), Panel(i) + "/btnDeadSure" + std::to_string(i),
              [this] { ui::AnswerOnce(answered_, model_.onConfirm); });
}

void WorkTuiXiuTip::ShowIndexPanel(int indexID) {
  ui::SetActive(*node(), Panel(1), indexID == 1);
  ui::SetActive(*node(), Panel(2), indexID == 2);
}

void WorkTuiXiuTip::Hide() {
  for (int i : {1, 2}) ui::ClearChildren(node()->find(Panel(i) + "/uiscrollCenter" + std::to_string(i)));
}

void WorkTuiXiuTip::InitPanel() {
  answered_ = false;
  // Clears the heads of both panels, since the previous notice may have used the other one.
  Hide();
  ShowIndexPanel(model_.panel);
  eng::Node* panel = node()->find(Panel(model_.panel));
  if (!panel) return;
  const std::string n = std::to_string(model_.panel);
  ui::SetText(*panel, "title/uiTitle" + n, model_.title);
  ui::AddHeads(node()->find("roleback/uiHeadChild"), panel->find("uiscrollCenter" + n), model_.heads, model_.onHead);
  ui::SetText(*panel, "uieventText" + n + "Root/uieventText" + n,
              ui::FillNameMarkers(model_.text, ui::NamesOf(model_.heads)));
  if (model_.panel != 1) return;
  ui::SetActive(*panel, "uiGoldRoot1", model_.money != 0);
  if (model_.money != 0) ui::SetText(*panel, "uiGoldRoot1/uiGoldTxt1", NoticeMoneyText(model_.money));
  // Only types 1 to 5 reach StatOf: type 3 with a change of -2 shows "- 2", while type 0 or a
  // change of 0 hides the line.
  const bool stat = model_.statType >= 1 && model_.statType <= 5 && model_.statChange != 0;
  ui::SetActive(*panel, "uiStatsRoot", stat);
  if (stat) {
    ui::SetSprite(*panel, "uiStatsRoot/uiStatsIcon", StatOf(model_.statType).icon);
    ui::SetText(*panel, "uiStatsRoot/uiStatsTxt", NoticeStatText(model_.statChange));
  }
}

bool ShowNotice(NoticeModel model) {
  return ui::OpenWithModel<WorkTuiXiuTip>(WorkTuiXiuTipSystem::Instance(), std::move(model), "结果异常！");
}

}  // namespace hl
