#pragma once
// The local backend of the advertising and sign-in facade: sign-in succeeds
// (unless "Login.Outcome" is "fail"), and
// advertisements are our own overlay whose outcome is a setting (see AdOutcome).
// The client id and token are read from the settings and never logged.
#include <string>

#include "game/scene/services/ADBase.h"

namespace hl {

class AdOverlay;

class LocalAdService : public ADBase {
 public:
  void InitAD() override;
  void Login() override;
  void ShowInter(std::function<void()> action) override;
  void ShowReward(std::function<void()> success, std::function<void()> fail) override;
  void ShowToast(const std::string& text) override;

  // The overlay, made the first time an advertisement or toast is shown.
  AdOverlay* Overlay();

 private:
  bool configured_ = false;
};

}  // namespace hl
