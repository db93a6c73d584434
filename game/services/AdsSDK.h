#pragma once
// Facade of the advertising and sign-in services: the rest of the game calls
// these; they forward to the backend, created on first use.
#include <functional>
#include <memory>

#include "game/core/Game.h"
#include "game/services/ADBase.h"

namespace hl {

class AdsSDK : public Singleton<AdsSDK> {
 public:
  const char* typeName() const override { return "AdsSDK"; }

  bool isLogin = false;  // the loading screen waits for it
  int interShown = 0;    // interstitials asked for (diagnostics)
  std::unique_ptr<ADBase> dBase;

  void InitSDK();
  void Login();
  void ShowInter(std::function<void()> action = {});
  void ShowReward(std::function<void()> success, std::function<void()> fail);
  // The failure toast; for 2 with the "myhscy" text.
  void LogError(int v);

 private:
  ADBase& Backend();
};

}  // namespace hl
