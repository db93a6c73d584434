#include "game/ui/services/LocalAdService.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneLoader.h"
#include "game/scene/GameContext.h"
#include "game/ui/main/LoadSystem.h"
#include "game/ui/parts/DialogParts.h"
#include "game/ui/services/AdOutcome.h"
#include "game/ui/services/AdOverlay.h"

namespace hl {

namespace {
eng::Settings& Settings() { return GameContext::current().engine().settings(); }
AdOutcome Outcome() { return AdOutcomeFromSettings(Settings(), GameContext::current().options().headless); }
}  // namespace

void LocalAdService::InitAD() {
  bLogin = false;
  // The ids identify the game at the services; only whether they are set is said.
  configured_ = Settings().has("Login.ClientId") && Settings().has("Login.Token");
  if (!configured_) eng::logWarning("sign-in settings Login.ClientId and Login.Token are missing");
}

void LocalAdService::Login() {
  // "Login.Outcome" = "fail" plays the refused sign-in: the loading screen offers
  // its login button again.
  if (Settings().getString("Login.Outcome") == "fail") {
    bLogin = false;
    eng::logError("sign-in failed (local): Login.Outcome is fail");
    LoadSystem::Instance().ReflushLogin();
    return;
  }
  bLogin = true;
  eng::logInfo("signed in (local)");
}

AdOverlay* LocalAdService::Overlay() {
  eng::Engine& e = GameContext::current().engine();
  eng::Node* root = e.canvas().find("uiAdOverlay");
  if (!root) root = e.scenes().instantiate("panels/uiAdOverlay", &e.canvas());
  return root ? root->getComponent<AdOverlay>() : nullptr;
}

void LocalAdService::ShowInter(std::function<void()> action) {
  // The game goes on as the advertisement starts, whatever becomes of it.
  if (Outcome() == AdOutcome::Play)
    if (AdOverlay* overlay = Overlay()) overlay->Play({AdCountdownSeconds(Settings()), false, -1, {}, {}, {}});
  if (action) action();
}

void LocalAdService::ShowReward(std::function<void()> success, std::function<void()> fail) {
  const AdOutcome outcome = Outcome();
  if (outcome == AdOutcome::Instant) {
    if (success) success();
    return;
  }
  // Closing early grants nothing and says nothing; a video that could not play
  // says so.
  auto closed = fail;
  auto failed = [this, fail = std::move(fail)] {
    if (fail) fail();
    ShowToast(ui::Lang("loadadserror"));
  };
  AdOverlay* overlay = outcome == AdOutcome::NoFill ? nullptr : Overlay();
  const int seconds = AdCountdownSeconds(Settings());
  // A failing video stops half-way through its countdown.
  const int failAfter = outcome == AdOutcome::Fail ? (seconds + 1) / 2 : -1;
  if (!overlay || !overlay->Play({seconds, true, failAfter, std::move(success), closed, failed})) failed();
}

void LocalAdService::ShowToast(const std::string& text) {
  if (AdOverlay* overlay = Overlay()) overlay->ShowToast(text);
  else eng::logWarning(text);
}

}  // namespace hl
