#include "game/ui/careers/WorkInterViewTip.h"

#include "engine/core/Log.h"
#include "game/ui/careers/WorkInterViewTipSystem.h"
#include "game/ui/main/MainSystem.h"
#include "game/ui/events/DialogParts.h"
#include "game/ui/events/OptionButton.h"

namespace hl {

namespace {
const char* const kPanel = "roleback/uiPanel";

void Requirement(eng::Node& panel, const std::string& name, const std::string& text, bool met) {
  ui::SetText(panel, name + "Root/" + name, text);
  ui::SetActive(panel, name + "Root/" + name + "Ok", met);
  ui::SetActive(panel, name + "Root/" + name + "No", !met);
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
  answered_ = false;
  DeleteChildObj();
  eng::Node* panel = node()->find(kPanel);
  if (!panel) return;
  ui::SetText(*panel, "title/uiTitle", model_.title);
  ui::AddHeads(node()->find("roleback/uiHeadChild"), panel->find("uiHeadRoot"), {model_.member}, model_.onHead);
  ui::SetText(*panel, "uieventTextRoot/uieventText", ui::FillNameMarkers(model_.text, {model_.member.name}));
  ReflushWorkData(model_.offer);
  InitChildBtn();
}

void WorkInterViewTip::ReflushWorkData(const InterviewOffer& offer) {
  model_.offer = offer;
  eng::Node* panel = node()->find(kPanel);
  if (!panel) return;
  ui::SetText(*panel, "uiHangyeRoot/uiHangye", ui::Lang("hangyezgz") + offer.professionName);
  ui::SetText(*panel, "uiWorkRoot/uiWork", ui::Lang("zgzwork") + offer.postName);
  ui::SetText(*panel, "uiMoneyRoot/uiMoney",
              ui::WithArg(ui::Lang("zgzgongzi"), MainSystem::GetCurrentAllIncomeToString(offer.salary)));
  ui::SetText(*panel, "uiYaoqiuRoot/uiYaoqiu", ui::Lang("zgzyaoqiu"));
  Requirement(*panel, "uiShulian",
              ui::WithArg(ui::Lang(offer.proficiencyMet ? "zgzshuliandublue" : "zgzshuliandured"),
                          std::to_string(offer.requiredProficiency)),
              offer.proficiencyMet);
  Requirement(*panel, "uiZhuanye",
              offer.anySpecialty ? ui::Lang("zgzzhuanye")
                                 : ui::WithArg(ui::Lang(offer.specialtyMet ? "zgzzhuanyeblue" : "zgzzhuanyered"),
                                               offer.specialtyName),
              offer.anySpecialty || offer.specialtyMet);
  Requirement(*panel, "uiDaxue",
              offer.anyCollege ? ui::Lang("zgzdaxue")
                               : ui::WithArg(ui::Lang(offer.collegeMet ? "zgzdaxueblue" : "zgzdaxuered"),
                                             offer.collegeName),
              offer.anyCollege || offer.collegeMet);
}

void WorkInterViewTip::InitChildBtn() {
  eng::Node* holder = node()->find(std::string(kPanel) + "/uiBtnRoot");
  const eng::Node* tmpl = node()->find("roleback/uiBtnChild");
  int total = static_cast<int>(model_.options.size());
  ui::BuildOneByOne(node(), total, 2, [this, holder, tmpl, showing = ++showing_](int i) -> eng::Node* {
    if (showing != showing_) return nullptr;
    eng::Node* b = ui::CloneTemplate(tmpl, holder, "option" + std::to_string(i + 1));
    if (!b) return b;
    EventOptionModel option = model_.options[i];
    option.label = ui::FillNameMarkers(option.label, {model_.member.name});
    ShowOption(*b, option, [this, i, ad = option.ad] {
      ui::Click();
      // An advertisement option may be tapped again (another offer); an answer only once.
      if (answered_) return;
      if (!ad) answered_ = true;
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
  if (!view || !view->node()->activeSelf()) return false;
  view->ReflushWorkData(offer);
  return true;
}

}  // namespace hl
