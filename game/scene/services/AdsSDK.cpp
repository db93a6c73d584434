#include "game/scene/services/AdsSDK.h"

namespace hl {

void AdsSDK::InitSDK() {}

void AdsSDK::Login() { isLogin = true; }

void AdsSDK::ShowInter(std::function<void()> action) {
  ++interShown;
  if (action) action();
}

}  // namespace hl
