/*
 * Forwards ad, sign-in and toast calls to one backend, built and initialised on first use, so no
 * call depends on InitSDK having run before it.
 */
#include "game/services/AdsSDK.h"

#include "engine/core/Log.h"
#include "game/config/LoadGameCfg.h"
#include "game/ui/services/LocalAdService.h"

namespace hl {

ADBase& AdsSDK::Backend() {
  if (!dBase) {
    dBase = std::make_unique<LocalAdService>();
    dBase->InitAD();
  }
  return *dBase;
}

void AdsSDK::InitSDK() {
  eng::logInfo(" Init SDK ");
  Backend();
}

void AdsSDK::Login() {
  // The local sign-in answers at once; the loading screen polls this flag.
  Backend().Login();
  // Backend() above has already filled dBase. The flag is copied once, so a sign-in finishing
  // later would not reach isLogin.
  isLogin = dBase->bLogin;
}

void AdsSDK::ShowInter(std::function<void()> action) {
  ++interShown;
  Backend().ShowInter(std::move(action));
}

void AdsSDK::ShowReward(std::function<void()> success, std::function<void()> fail) {
  Backend().ShowReward(std::move(success), std::move(fail));
}

void AdsSDK::LogError(int v) {
  auto* cfg = LoadGameCfg::Instance();
  if (cfg) Backend().ShowToast(cfg->GetLanguageStr(v == 2 ? "myhscy" : "loadadserror"));
}

}  // namespace hl
