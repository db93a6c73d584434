/*
 * Shows an event as one of several sub-panels and reports a single answer back. The model must be
 * set before InitPanel, which picks the panel from the form and option count, clears what the last
 * showing left, fills in texts and heads, and then has the option buttons built one after another.
 * Fixed buttons are wired once in onCreate, generated ones as they are made; both answer through
 * Answer, which answered_ limits to one call per showing.
 */
#include "game/ui/events/WorkJiLieTip.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/FindComponent.h"
#include "engine/ui/Image.h"
#include "game/ui/panels/Anim.h"
#include "game/model/GameConfigSetting.h"
#include "game/ui/events/WorkJiLieTipSystem.h"
#include "game/ui/parts/DialogParts.h"
#include "game/ui/parts/OptionButton.h"

namespace hl {

int EventDialogPanelIndex(const EventDialogModel& model) {
  switch (model.form) {
    case EventDialogForm::GameOver: return 5;
    case EventDialogForm::Promotion: return 7;
    case EventDialogForm::CrowdedHome: return 8;
    case EventDialogForm::Options: break;
  }
  // A single option still gets a panel: with none shown the clock would stay
  // stopped behind an empty dialog. Five and more share the five-button panel.
  int n = static_cast<int>(model.options.size());
  // With 0, 1 or 2 options this gives panel 1, with 3 panel 2, with 4 panel 3, and with 5 or more
  // panel 4.
  return std::clamp(n, 2, 5) - 1;
}

namespace {
// Panels 1 to 4 hold option lists, 5 the game over, 7 the promotion and 8 the crowded home. No
// form leads to 6. A new panel must be added here, or ShowChildPanel will not hide it.
const int kPanels[] = {1, 2, 3, 4, 5, 7, 8};
std::string Panel(int i) { return "roleback/uiPanel" + std::to_string(i); }
// An option the event does not have gives an empty label instead of reading past the list.
std::string Label(const EventDialogModel& m, size_t i) { return i < m.options.size() ? m.options[i].label : ""; }
}  // namespace

void WorkJiLieTip::SetModel(EventDialogModel model) {
  model_ = std::move(model);
  answered_ = false;
}

void WorkJiLieTip::onCreate() {
  const eng::Node& root = *node();
  // These handlers are made once but read model_ when tapped, so they call the callbacks of the
  // model shown at that time.
  ui::OnTap(root, Panel(5) + "/uiBtn5", [this] { Answer(model_.onConfirm); });
  ui::OnTap(root, Panel(7) + "/uiBtn7", [this] { Answer(model_.onConfirm); });
  // uiBtn8 carries the first option ("go and expand"), uiBtnsure8 the second ("squeeze in").
  ui::OnTap(root, Panel(8) + "/buttons/uiBtn8", [this] { Answer(model_.onConfirm); });
  ui::OnTap(root, Panel(8) + "/buttons/uiBtnsure8", [this] { Answer(model_.onDecline); });
}

void WorkJiLieTip::Answer(const std::function<void()>& fn) { ui::AnswerOnce(answered_, fn); }

void WorkJiLieTip::ShowChildPanel(int count) {
  // The last showing may have left another panel on, so all are switched off before one is
  // switched on.
  for (int i : kPanels) ui::SetActive(*node(), Panel(i), false);
  mCountIndex = count;
  ui::SetActive(*node(), Panel(count), true);
  DeleteScrollChild();
}

void WorkJiLieTip::DeleteScrollChild() {
  // Heads and option buttons are added as children at each showing; left in place, the old ones
  // would stand beside the new. Panels 5 and 8 have only fixed buttons.
  for (int i : {1, 2, 3, 4, 7}) {
    ui::ClearChildren(node()->find(Panel(i) + "/uiscrollCenter" + std::to_string(i)));
    ui::ClearChildren(node()->find(Panel(i) + "/uiscrollBtnCenter" + std::to_string(i)));
  }
}

void WorkJiLieTip::InitPanel() {
  answered_ = false;
  const int count = EventDialogPanelIndex(model_);
  // Must come before the filling: it sets mCountIndex, which CreaterScollViewChild reads, and
  // empties the lists that the heads are added to.
  ShowChildPanel(count);
  eng::Node* panel = node()->find(Panel(count));
  if (!panel) return;
  const std::string n = std::to_string(count);
  const std::vector<std::string> names = ui::NamesOf(model_.participants);
  ui::SetText(*panel, "title/uiTitle" + n, model_.title);
  // The game-over text is shown as it is, markers included.
  bool withNames = count != 5;
  ui::SetText(*panel, "uieventText" + n + "Root/uieventText" + n,
              withNames ? ui::FillNameMarkers(model_.text, names) : model_.text);
  // Panel 4, for five and more options, shows no heads even if the model has participants.
  if (count <= 3 || count == 7)
    ui::AddHeads(node()->find("roleback/uiHeadChild"), panel->find("uiscrollCenter" + n), model_.participants,
                 model_.onHead);
  if (count == 5) ui::SetText(*panel, "uiBtn5/Text", Label(model_, 0));
  if (count == 7) FillPromotion(*panel);
  if (count == 8) {
    ui::SetText(*panel, "buttons/uiBtn8/Text", Label(model_, 0));
    ui::SetText(*panel, "buttons/uiBtnsure8/Text", Label(model_, 1));
  }
  CreaterScollViewChild();
}

void WorkJiLieTip::FillPromotion(eng::Node& panel) {
  const PromotionModel& p = model_.promotion;
  ui::SetText(panel, "uiOccpRoot/uiOldOccp", p.oldOccupation);
  ui::SetText(panel, "uiOccpRoot/uiNewOccp", p.newOccupation);
  // An economy of 12 with a raise of 3 reads "+$12/s(+$3/s)".
  ui::SetText(panel, "uiMoneyRoot/uimoney7",
              "<color=#07911C>+$" + std::to_string(p.economy) + "/s(+$" + std::to_string(p.raise) + "/s)</color>");
  // The divisor is made a float, since whole-number division would leave the bar empty until the
  // maximum. The clamp holds the fill between 0 and 1.
  if (auto* bar = eng::findComponent<eng::Image>(panel, "uiShuLianRoot/bar/uiImg"))
    bar->fillAmount = std::clamp(p.proficiency / float(GameConfigSetting::MaxProficiency), 0.0f, 1.0f);
  ui::SetText(panel, "uiShuLianRoot/uiShul", std::to_string(p.proficiency));
  ui::SetText(panel, "uiBtn7/Text", Label(model_, 0));
  // Kept off while the panel is filled; CreaterScollViewChild switches it on one frame later.
  ui::SetActive(panel, "uiBtn7/uiBtnAnim", false);
}

void WorkJiLieTip::CreaterScollViewChild() {
  const int count = mCountIndex;
  if (count == 7) {
    anim::afterFrames(node(), 1, [this] { ui::SetActive(*node(), Panel(7) + "/uiBtn7/uiBtnAnim", true); });
    return;
  }
  // Panels 5 and 8 have their buttons already, labelled in InitPanel.
  if (count > 4) return;
  eng::Node* holder = node()->find(Panel(count) + "/uiscrollBtnCenter" + std::to_string(count));
  const eng::Node* tmpl = node()->find("roleback/uiBtnChild");
  const std::vector<std::string> names = ui::NamesOf(model_.participants);
  int total = static_cast<int>(model_.options.size());
  // Buttons appear over time, so the builder remembers the number of its showing. If the dialog is
  // shown again meanwhile, showing_ has moved on and the old builder adds nothing to the new list.
  ui::BuildOneByOne(node(), total, 2, [this, holder, tmpl, names, showing = ++showing_](int i) -> eng::Node* {
    if (showing != showing_) return nullptr;
    eng::Node* b = ui::CloneTemplate(tmpl, holder, "option" + std::to_string(i + 1));
    if (!b) return b;
    EventOptionModel option = model_.options[i];
    // Names are filled into a copy, so the model keeps its label as given.
    option.label = ui::FillNameMarkers(option.label, names);
    // The answer is the option's index from 0, although the node names count from 1.
    ShowOption(*b, option, [this, i] { Answer([this, i] { if (model_.onOption) model_.onOption(i); }); });
    return b;
  });
}

void WorkJiLieTip::Hide() {
  // Only the generated children go; the panel itself stays as it is until the next ShowChildPanel.
  DeleteScrollChild();
}

bool ShowEventDialog(EventDialogModel model) {
  return ui::OpenWithModel<WorkJiLieTip>(WorkJiLieTipSystem::Instance(), std::move(model), "WorkJiLieTipSystem Init Panel is null!");
}

}  // namespace hl
