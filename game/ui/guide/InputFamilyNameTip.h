#pragma once
// The family name panel's view: the typed name is checked first (empty or too
// long is said on the panel and asks for no advertisement); a watched
// advertisement renames the family through the player's action and closes it.
#include <string>

#include "engine/scene/Component.h"
#include "game/ui/panels/BaseView.h"

namespace eng {
class InputField;
}

namespace hl {

class InputFamilyNameTip : public eng::Cloneable<InputFamilyNameTip, BaseView> {
 public:
  const char* typeName() const override { return "InputFamilyNameTip"; }

  void onCreate() override;
  void InitPanel() override;

  void OnInputEnd();
  void OnAdsRestartFamilyName();
  void OnBtnHide();

  // The message under the field; empty when none shows.
  std::string ErrorText() const;

 private:
  eng::InputField* Input() const;
  // Says why the typed name cannot be used; false when it can.
  bool Refused(const std::string& name);
  void ShowError(const std::string& text);
  bool adRunning_ = false;  // a second tap while the advertisement plays asks for no second one
};

}  // namespace hl
