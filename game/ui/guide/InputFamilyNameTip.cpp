/*
 * Takes a typed family name, has the rules check it, and applies it only once a rewarded
 * advertisement has been watched to the end. The check runs when editing ends and again at
 * confirm, both through Refused, which also sets or clears the message on the panel. From the
 * request until one of its three callbacks, adRunning_ blocks a second confirm; only the completed
 * one renames the family and hides the panel.
 */
#include "game/ui/guide/InputFamilyNameTip.h"

#include "engine/core/Log.h"
#include "engine/scene/FindComponent.h"
#include "engine/ui/InputField.h"
#include "game/rules/family/FamilyName.h"
#include "game/scene/services/AdsSDK.h"
#include "game/ui/guide/InputFamilyNameTipSystem.h"
#include "game/ui/parts/DialogParts.h"

namespace hl {

namespace {
constexpr const char* kError = "roleback/uiError";
using family_rules::FamilyNameProblem;
}  // namespace

eng::InputField* InputFamilyNameTip::Input() const {
  return eng::findComponent<eng::InputField>(*node(), "roleback/Input");
}

void InputFamilyNameTip::onCreate() {
  ui::OnTap(*node(), "roleback/btnConfirm", [this] { OnAdsRestartFamilyName(); });
  ui::OnTap(*node(), "roleback/btnClose", [this] { OnBtnHide(); });
  if (eng::InputField* f = Input()) f->onEndEdit.push_back([this](const std::string&) { OnInputEnd(); });
}

void InputFamilyNameTip::InitPanel() {
  adRunning_ = false;
  if (eng::InputField* f = Input()) f->setTextWithoutNotify("");
  ShowError("");
}

// Empty text hides the label as well, which is how an earlier message is cleared.
void InputFamilyNameTip::ShowError(const std::string& text) {
  ui::SetText(*node(), kError, text);
  ui::SetActive(*node(), kError, !text.empty());
}

std::string InputFamilyNameTip::ErrorText() const {
  const eng::Node* n = node()->find(kError);
  return n && n->activeSelf() ? ui::GetText(*node(), kError) : std::string();
}

// Updates the panel as it checks: a usable name removes the message left by the one before.
bool InputFamilyNameTip::Refused(const std::string& name) {
  switch (family_rules::CheckFamilyName(name)) {
    case FamilyNameProblem::Empty:
      eng::logError("input txt error！");
      ShowError(ui::Lang("Text_FamilyNameEmpty"));
      return true;
    case FamilyNameProblem::TooLong:
      ShowError(
          ui::WithArg(ui::Lang("Text_FamilyNameTooLong"), std::to_string(family_rules::kFamilyNameMaxChars)));
      return true;
    case FamilyNameProblem::None:
      break;
  }
  ShowError("");
  return false;
}

void InputFamilyNameTip::OnInputEnd() {
  if (eng::InputField* f = Input()) Refused(f->text());
}

void InputFamilyNameTip::OnAdsRestartFamilyName() {
  ui::Click();
  eng::InputField* f = Input();
  // A tap during an advertisement stops at adRunning_, before Refused can touch the message.
  if (!f || adRunning_ || Refused(f->text())) return;
  adRunning_ = true;
  // Captured by value, so the name applied is the one just checked, even if the field changes
  // meanwhile.
  const std::string name = f->text();
  AdsSDK::Instance().ShowReward(
      [this, name] {
        adRunning_ = false;
        GameContext::current().Apply(PlayerAction::Of(ActionKind::RenameFamily, 0, 0, 0, name));
        InputFamilyNameTipSystem::Instance().Hide();
      },
      [this] {
        // The service says why itself; the typed name stays for another try.
        adRunning_ = false;
        eng::logError("Ads Load error！");
      },
      // Closed early: nothing is said, the old name and the typed one stay.
      [this] { adRunning_ = false; });
}

void InputFamilyNameTip::OnBtnHide() {
  ui::Click();
  InputFamilyNameTipSystem::Instance().Hide();
}

}  // namespace hl
