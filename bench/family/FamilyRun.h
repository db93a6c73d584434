#pragma once
// A whole game, headless, drawing into the software image: the path the frame
// budget and the screenshots are measured on. Shared by the family benchmarks
// and the tree picture tool.
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/sdl/SdlGraphics.h"
#include "game/shell/Game.h"
#include "game/ui/main/MainSystem.h"

namespace family_bench {

namespace fs = std::filesystem;

struct FamilyRun {
  fs::path data;
  std::unique_ptr<eng::Engine> engine;
  std::unique_ptr<hl::Game> game;

  explicit FamilyRun(bool software = true, uint64_t seed = 7) {
    static int counter = 0;
    data = fs::temp_directory_path() /
           ("hl_family_run_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    fs::remove_all(data);
    fs::create_directories(data);
    eng::setLogEcho(std::getenv("HEARTHLINE_LOG") != nullptr);
    eng::EngineConfig c;
    c.assetsRoot = HEARTHLINE_ASSETS_DIR;
    c.dataRoot = data;
    c.seed = seed;
    if (software) c.graphics = eng::sdl::SdlGraphics::createSoftware({720, 1280});
    engine = std::make_unique<eng::Engine>(std::move(c));
    engine->prefs().setInt("ysxy", 1);
    hl::GameOptions o;
    o.lang = "cn";
    o.headless = true;  // no window: an advertisement completes at once
    game = std::make_unique<hl::Game>(*engine, o);
    for (int i = 0; i < 900; ++i) {
      frame(false);
      eng::Node* main = engine->canvas().find("uiMain");
      if (main && main->activeInHierarchy() && !hl::MainSystem::Instance().isPaused) break;
    }
  }
  ~FamilyRun() {
    game.reset();
    engine.reset();
    std::error_code ec;
    fs::remove_all(data, ec);
  }
  void frame(bool draw = true) {
    engine->step(1.0f / 30);
    if (draw) engine->render();
  }
};

}  // namespace family_bench
