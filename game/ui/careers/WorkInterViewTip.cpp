/*
 * Shows a job interview and passes the chosen option back to whoever opened it.
 * ShowInterviewDialog hands over a model, InitPanel draws the head, texts, offer and buttons from
 * it, and a tap calls the model's onOption. RefreshInterviewOffer swaps the offer lines of an open
 * dialog and leaves the buttons alone. answered_ lets one final answer through for each showing.
 */
#include "game/ui/careers/WorkInterViewTip.h"

#include "engine/core/Log.h"
#include "game/ui/careers/WorkInterViewTipSystem.h"
#include "game/ui/parts/DialogParts.h"
#include "game/ui/parts/OptionButton.h"

namespace hl {

namespace {
const char* const kPanel = "roleback/uiPanel";

// The node paths are made from one name: "uiDaxue" gives "uiDaxueRoot/uiDaxue" for the text, with
// "Ok" and "No" added for the marks. One mark is switched on and the other off, so a refreshed
// offer leaves no old mark behind.
void Requirement(eng::Node& panel, const std::string& name, const InterviewRequirement& r) {
  ui::SetText(panel, name + "Root/" + name, r.text);
  ui::SetActive(panel, name + "Root/" + name + "Ok", r.met);
  ui::SetActive(panel, name + "Root/" + name + "No", !r.met);
}

WorkInterViewTip* View() {
  auto& system = WorkInterViewTipSystem::Instance();
  return system.uiPanel ? system.uiPanel->getComponent<WorkInterViewTip>() : nullptr;
}
}  // namespace

void WorkInterViewTip::SetModel(InterviewModel model) {
  model_ = std::move(model);
  answered_ = false;
}

void WorkInterViewTip::DeleteChildObj() {
  ui::ClearChildren(node()->find(std::string(kPanel) + "/uiHeadRoot"));
  ui::ClearChildren(node()->find(std::string(kPanel) + "/uiBtnRoot"));
}

void WorkInterViewTip::InitPanel() {
  // Reset here as well as in SetModel, so showing the panel again with the same model accepts a
  // new answer.
  answered_ = false;
  DeleteChildObj();
  eng::Node* panel = node()->find(kPanel);
  if (!panel) return;
  ui::SetText(*panel, "title/uiTitle", model_.title);
  // The head template lies outside uiHeadRoot, so clearing that holder does not remove it.
  ui::AddHeads(node()->find("roleback/uiHeadChild"), panel->find("uiHeadRoot"), {model_.member}, model_.onHead);
  ui::SetText(*panel, "uieventTextRoot/uieventText", ui::FillNameMarkers(model_.text, {model_.member.name}));
  ReflushWorkData(model_.offer);
  InitChildBtn();
}

void WorkInterViewTip::ReflushWorkData(const InterviewOffer& offer) {
  // Stored before the panel is looked up, so model() and a later InitPanel give the new offer, not
  // the first one.
  model_.offer = offer;
  eng::Node* panel = node()->find(kPanel);
  if (!panel) return;
  ui::SetText(*panel, "uiHangyeRoot/uiHangye", offer.professionLine);
  ui::SetText(*panel, "uiWorkRoot/uiWork", offer.postLine);
  ui::SetText(*panel, "uiMoneyRoot/uiMoney", offer.salaryLine);
  ui::SetText(*panel, "uiYaoqiuRoot/uiYaoqiu", offer.requirementsHeading);
  Requirement(*panel, "uiShulian", offer.proficiency);
  Requirement(*panel, "uiZhuanye", offer.specialty);
  Requirement(*panel, "uiDaxue", offer.college);
}

void WorkInterViewTip::InitChildBtn() {
  eng::Node* holder = node()->find(std::string(kPanel) + "/uiBtnRoot");
  const eng::Node* tmpl = node()->find("roleback/uiBtnChild");
  int total = static_cast<int>(model_.options.size());
  // Raising showing_ in the capture gives this builder its own number and outdates any earlier
  // one, which then stops at its next step.
  ui::BuildOneByOne(node(), total, 2, [this, holder, tmpl, showing = ++showing_](int i) -> eng::Node* {
    if (showing != showing_) return nullptr;
    eng::Node* b = ui::CloneTemplate(tmpl, holder, "option" + std::to_string(i + 1));
    if (!b) return b;
    // A copy, so filling in the name leaves the markers in model_ intact for the next showing.
    EventOptionModel option = model_.options[i];
    option.label = ui::FillNameMarkers(option.label, {model_.member.name});
    // The flag is captured by value because option is gone by the time the button is tapped.
    ShowOption(*b, option, [this, i, ad = option.ad] {
      ui::Click();
      // An advertisement option may be tapped again (another offer); an answer only once.
      if (answered_) return;
      // Set before onOption runs: if that call opens another interview, SetModel clears the flag,
      // and setting it afterwards would block the new dialog.
      if (!ad) answered_ = true;
      // The index passed on counts from 0, so the button named "option1" reports 0.
      if (model_.onOption) model_.onOption(i);
    });
    return b;
  });
}

bool ShowInterviewDialog(InterviewModel model) {
  return ui::OpenWithModel<WorkInterViewTip>(WorkInterViewTipSystem::Instance(), std::move(model), "找工作 事件配置表空");
}

bool RefreshInterviewOffer(const InterviewOffer& offer) {
  WorkInterViewTip* view = View();
  // A hidden view keeps its old model: the new offer is dropped and the caller is told so by
  // false.
  if (!view || !view->node()->activeSelf()) return false;
  view->ReflushWorkData(offer);
  return true;
}

}  // namespace hl
