#include "game/ui/services/LocalAdService.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneLoader.h"
#include "game/scene/GameContext.h"
#include "game/ui/main/LoadSystem.h"
#include "game/ui/parts/DialogParts.h"
#include "game/ui/services/AdOutcome.h"
#include "game/ui/services/AdOverlay.h"
#include "game/ui/services/PlaytimeCheck.h"
#include "game/ui/panels/Anim.h"
#include "game/scene/services/AdsSDK.h"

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
  eng::logInfo("signed in (local)");
  CheckPlaytime();
}

void LocalAdService::CheckPlaytime() {
  const PlaytimeAnswer a = PlaytimeAnswerFromSettings(Settings(), playtimeChecks_++);
  const std::string line = "playtime check (local): " + std::to_string(a.code) + " " + a.message;
  // A pass is how every start goes: it is no error.
  if (a.reaction == PlaytimeReaction::Play) eng::logInfo(line);
  else eng::logError(line);
  LoadSystem& loading = LoadSystem::Instance();
  loading.ShowPlaytimeNotice(a.noticeKey.empty() ? std::string() : ui::Lang(a.noticeKey));
  switch (a.reaction) {
    case PlaytimeReaction::Play:
      bLogin = true;
      LoadAD();
      break;
    case PlaytimeReaction::SwitchAccount:
      bLogin = false;
      loading.ReflushLogin();
      break;
    case PlaytimeReaction::AskAgain:
      // Asked again a moment later, as the service would, never in a loop.
      if (loading.uiPanel) anim::afterSeconds(loading.uiPanel, 0.2f, [this] { CheckPlaytime(); });
      break;
    case PlaytimeReaction::Refused:
    case PlaytimeReaction::Unknown:
      bLogin = false;
      break;
  }
}

void LocalAdService::LoadAD() {
  if (adsStarted_) return;
  adsStarted_ = true;
  // The splash, once per start of the advertising service; it grants nothing.
  if (Outcome() == AdOutcome::Play)
    if (AdOverlay* overlay = Overlay()) overlay->Play({AdCountdownSeconds(Settings()), false, -1, {}, {}, {}});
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

void LocalAdService::ShowReward(std::function<void()> success, std::function<void()> fail,
                                std::function<void()> closed) {
  const AdOutcome outcome = Outcome();
  if (outcome == AdOutcome::Instant) {
    if (success) success();
    return;
  }
  // Closing early grants nothing and says nothing; a video that could not play
  // says so.
  if (!closed) closed = fail;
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
