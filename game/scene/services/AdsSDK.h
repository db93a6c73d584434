#pragma once
// Facade of the advertising and sign-in services: the rest of the game calls
// these; they forward to the backend, made on first use by the factory the
// shell installs (the local services live above this layer).
#include <functional>
#include <memory>

#include "game/scene/GameContext.h"
#include "game/scene/services/ADBase.h"

namespace hl {

class AdsSDK : public Singleton<AdsSDK> {
 public:
  const char* typeName() const override { return "AdsSDK"; }

  int interShown = 0;    // interstitials asked for (diagnostics)
  std::unique_ptr<ADBase> dBase;
  // Makes the backend on first use; the shell installs the local services.
  std::function<std::unique_ptr<ADBase>()> makeBackend;

  void InitSDK();
  void Login();
  // The backend's sign-in flag: signed in and the playtime check passed (the
  // loading screen waits for it). False before the backend exists.
  bool IsLogin() const { return dBase && dBase->bLogin; }
  void ShowInter(std::function<void()> action = {});
  // Without `closed`, an advertisement closed early runs `fail`.
  void ShowReward(std::function<void()> success, std::function<void()> fail, std::function<void()> closed = {});
  // The failure toast; for 2 with the "myhscy" text.
  void LogError(int v);

 private:
  ADBase& Backend();
};

}  // namespace hl
