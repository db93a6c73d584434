#pragma once
// Facade of the advertising and sign-in services. For now the interstitial and
// start calls only; the local services of our own come with the services work.
#include <functional>

#include "game/scene/GameContext.h"

namespace hl {

class AdsSDK : public Singleton<AdsSDK> {
 public:
  const char* typeName() const override { return "AdsSDK"; }

  bool isLogin = false;
  int interShown = 0;  // interstitials asked for (diagnostics)

  void InitSDK();
  // Seam: signs the player in; the login flag is `isLogin`.
  void Login();
  // Seam: shows an interstitial advertisement, then runs the action.
  void ShowInter(std::function<void()> action = {});
};

}  // namespace hl
