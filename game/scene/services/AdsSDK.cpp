/*
 * Passes sign-in, advertisement and toast calls to one backend, which Backend() makes and
 * initialises on the first call that needs it and then keeps in dBase. A fallback steps in when no
 * factory is installed or the factory returns null. IsLogin() reads dBase directly, so asking it
 * does not make the backend.
 */
#include "game/scene/services/AdsSDK.h"

#include "engine/core/Log.h"
#include "game/scene/services/LoadGameCfg.h"

namespace hl {

namespace {
// Without an installed backend (a scene built without the shell) nothing can be
// shown: sign-in passes and every advertisement fails at once.
class NoAdService final : public ADBase {
 public:
  void InitAD() override {}
  void Login() override { bLogin = true; }
  void ShowInter(std::function<void()> action) override {
    if (action) action();
  }
  void ShowReward(std::function<void()>, std::function<void()> fail, std::function<void()>) override {
    if (fail) fail();
  }
  void ShowToast(const std::string&) override {}
};
}  // namespace

ADBase& AdsSDK::Backend() {
  if (!dBase) {
    // The factory has to be installed before the first forwarded call: while dBase is set,
    // makeBackend is not looked at again.
    if (makeBackend) dBase = makeBackend();
    if (!dBase) dBase = std::make_unique<NoAdService>();
    dBase->InitAD();
  }
  return *dBase;
}

void AdsSDK::InitSDK() {
  eng::logInfo(" Init SDK ");
  Backend();
}

void AdsSDK::Login() {
  Backend().Login();
}

void AdsSDK::ShowInter(std::function<void()> action) {
  ++interShown;
  Backend().ShowInter(std::move(action));
}

void AdsSDK::ShowReward(std::function<void()> success, std::function<void()> fail, std::function<void()> closed) {
  Backend().ShowReward(std::move(success), std::move(fail), std::move(closed));
}

void AdsSDK::LogError(int v) {
  LoadGameCfg& cfg = LoadGameCfg::Instance();
  Backend().ShowToast(cfg.GetLanguageStr(v == 2 ? "myhscy" : "loadadserror"));
}

}  // namespace hl
