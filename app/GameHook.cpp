#include "app/GameHook.h"

#include <optional>

#include "app/Options.h"
#include "engine/Engine.h"
#include "game/scene/GameContext.h"
#include "game/scene/services/PlayerPrefsMgr.h"
#include "game/shell/AutoPlayer.h"
#include "game/shell/DemoFamily.h"
#include "game/shell/Game.h"
#include "game/shell/ReplayPlayer.h"
#include "game/ui/main/MainSystem.h"
#include "game/ui/panels/EscapeClose.h"
#include "game/ui/panels/PanelManager.h"

namespace app {

namespace {

struct GameRun : GameHandle {
  GameRun(eng::Engine& engine, hl::GameOptions options) : game(engine, std::move(options)) {}
  std::string startupError() const override { return game.startupError(); }
  bool saveBeforeExit() override {
    game.FinishRecording();
    hl::PlayerPrefsMgr& prefs = hl::PlayerPrefsMgr::Instance();
    if (!startupError().empty() || !prefs.roleSaveData) return true;
    bool ok = prefs.SaveTreeJsonToFile();
    return prefs.SaveAcheveJsonToFile() && ok;
  }
  void beforeFrame(eng::Engine& engine) override {
    if (engine.input().escapePressed()) hl::CloseTopDialog(hl::PanelManager::Instance());
    if (autoplay) autoplay->BeforeFrame(engine);
    if (replay) replay->BeforeFrame(engine);
  }
  bool finished() const override { return replay && (replay->done() || !replay->problem().empty()); }
  std::string problem() const override { return replay ? replay->problem() : ""; }
  hl::Game game;
  std::optional<hl::AutoPlayer> autoplay;
  std::optional<hl::ReplayPlayer> replay;
};

hl::GameOptions gameOptions(const AppOptions& options, bool replaying) {
  hl::GameOptions g;
  g.recordFile = options.record.string();
  g.replaying = replaying;
  g.lang = options.lang;
  g.demoFamily = options.demoFamily;
  // A headless run without a script has nobody to tap the agreement: treat it as
  // accepted for this run only (nothing is stored).
  g.assumePrivacyAccepted = options.headless && (options.script.empty() || replaying);
  g.headless = options.headless;
  return g;
}

}  // namespace

std::unique_ptr<GameHandle> bootGame(eng::Engine& engine, const AppOptions& options,
                                     const hl::ActionRecord* replay) {
  auto run = std::make_unique<GameRun>(engine, gameOptions(options, replay != nullptr));
  if (replay) run->replay.emplace(*replay);
  hl::rules::AutoChoice choice;
  if (hl::rules::ParseAutoChoice(options.autoplay, choice))
    run->autoplay.emplace(choice, options.effectiveSeed(0));
  // A game that could not start has no loading screen to play through.
  if (options.demoFamily > 0 && run->startupError().empty()) {
    // Developer option: play through the loading screen at once, then grow the
    // family through the game's own births, so the run's frames show the tree.
    const float dt = 1.0f / static_cast<float>(engine.time().targetFrameRate);
    bool grown = false;
    for (int frame = 0; frame < 1800 && !grown && !engine.quitRequested(); ++frame) {
      engine.step(dt);
      auto& m = hl::MainSystem::Instance();
      if (m.uiPanel && m.uiPanel->activeSelf() && !m.isPaused) {
        hl::GrowDemoFamily(options.demoFamily);
        hl::FrameDemoFamily();
        grown = true;
      }
    }
  }
  return run;
}

}  // namespace app
