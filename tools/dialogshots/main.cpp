// Renders every dialog form with sample content to <out>/<lang>_<form>.png, so
// the panels can be looked at in each language.
//   dialogshots OUT_DIR [cn fcn en]
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/sdl/SdlGraphics.h"
#include "game/shell/Game.h"
#include "game/ui/main/MainSystem.h"
#include "tools/dialogshots/LiveDialogs.h"
#include "tools/dialogshots/LongestTexts.h"

namespace fs = std::filesystem;

namespace {

// Each step advances the engine by a fixed 1/30 second, whatever the real time taken, so 40 frames
// are about 1.33 seconds of animation.
void Steps(eng::Engine& e, int frames) {
  for (int i = 0; i < frames; ++i) e.step(1.0f / 30.0f);
}

// Hides every open dialog at once, so the next shot starts on the main screen.
void CloseAll(eng::Engine& e) {
  for (const auto& c : e.canvas().children()) {
    const std::string& n = c->name();
    // Dialogs are recognised by node name. One whose name fits none of these tests stays open and
    // shows up in the following pictures.
    if (n.rfind("uiWork", 0) == 0 || n == "uiViewAcheve") c->setActive(false);
    // For the ad overlay only the inner panel is hidden; the overlay node itself stays active.
    if (n == "uiAdOverlay")
      if (eng::Node* p = c->find("adPanel")) p->setActive(false);
  }
}

int Shoot(const fs::path& out, const std::string& lang) {
  auto data = fs::temp_directory_path() / ("hl_dialogshots_" + lang);
  // Clears what an earlier run may have left, so each language starts without saved data.
  fs::remove_all(data);
  auto graphics = eng::sdl::SdlGraphics::createSoftware({720, 1280});
  // Taken before the pointer moves into the configuration, because saveScreenshot is needed later;
  // the object itself stays where it is.
  eng::sdl::SdlGraphics& gfx = *graphics;
  eng::EngineConfig cfg;
  cfg.assetsRoot = HEARTHLINE_ASSETS_DIR;
  cfg.dataRoot = data;
  cfg.graphics = std::move(graphics);
  eng::Engine engine(std::move(cfg));
  hl::GameOptions options;
  options.lang = lang;
  options.headless = true;
  options.assumePrivacyAccepted = true;
  hl::Game game(engine, options);
  engine.settings().set("Ads.Outcome", "play");
  // Waits for the main panel to become active, for at most 900 steps or 30 simulated seconds.
  for (int i = 0; i < 900 && !(hl::MainSystem::Instance().uiPanel && hl::MainSystem::Instance().uiPanel->activeSelf());
       ++i)
    Steps(engine, 1);
  Steps(engine, 10);
  std::vector<shots::Shot> all = shots::SampleShots();
  for (auto& live : shots::LiveShots()) all.push_back(std::move(live));
  for (auto& longest : shots::LongestTextShots()) all.push_back(std::move(longest));
  // All shots share one engine and game, so a state change made by one shot carries over to those
  // after it.
  for (const auto& shot : all) {
    CloseAll(engine);
    shot.open();
    Steps(engine, 40);  // buttons built, rows counted up, opening animation done
    engine.render();
    fs::path file = out / (lang + "_" + shot.name + ".png");
    if (!gfx.saveScreenshot(file)) {
      std::fprintf(stderr, "dialogshots: could not write %s\n", file.c_str());
      return 1;
    }
  }
  fs::remove_all(data);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: dialogshots OUT_DIR [cn fcn en]\n");
    return 2;
  }
  fs::path out = argv[1];
  fs::create_directories(out);
  std::vector<std::string> langs;
  for (int i = 2; i < argc; ++i) langs.push_back(argv[i]);
  if (langs.empty()) langs = {"cn", "fcn", "en"};
  // Each language gets a new engine and game. The first failure ends the run and becomes the exit
  // code.
  for (const auto& lang : langs)
    if (int rc = Shoot(out, lang)) return rc;
  return 0;
}
