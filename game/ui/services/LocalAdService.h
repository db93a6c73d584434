#pragma once
// The local backend of the advertising and sign-in facade: sign-in succeeds
// (unless "Login.Outcome" is "fail"), the playtime check then answers with the
// codes of "Login.Playtime" (see PlaytimeCheck.h; 500, passed, by default),
// the splash plays once the check has passed, and advertisements are our own
// overlay whose outcome is a setting (see AdOutcome).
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
  void ShowReward(std::function<void()> success, std::function<void()> fail,
                  std::function<void()> closed) override;
  void ShowToast(const std::string& text) override;

  // The overlay, made the first time an advertisement or toast is shown.
  AdOverlay* Overlay();

 private:
  void CheckPlaytime();
  // The advertising service starts once the check has passed: its splash shows.
  void LoadAD();
  bool configured_ = false;
  int playtimeChecks_ = 0;  // answers given so far (the codes are taken in turn)
  bool adsStarted_ = false;
};

}  // namespace hl
