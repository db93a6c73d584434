// One idle frame, headless: engine step plus drawing to the 720x1280 software
// image, the path screenshots and the frame budget are measured on.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "app/GameHook.h"
#include "app/Options.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/sdl/SdlGraphics.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

namespace fs = std::filesystem;

struct Run {
  fs::path data = fs::temp_directory_path() / ("hl_frame_bench_" + std::to_string(::getpid()));
  std::unique_ptr<eng::Engine> engine;
  Run() {
    eng::setLogEcho(false);
    eng::EngineConfig c;
    c.assetsRoot = HEARTHLINE_ASSETS_DIR;
    c.dataRoot = data;
    c.graphics = eng::sdl::SdlGraphics::createSoftware({720, 1280});
    engine = std::make_unique<eng::Engine>(std::move(c));
  }
  ~Run() {
    engine.reset();
    std::error_code ec;
    fs::remove_all(data, ec);
  }
  void frame() {
    engine->step(1.0f / 30);
    engine->render();
  }
};

// A panel of the main screen's weight: a background, a dozen icons and labels.
void buildPanel(eng::Engine& e) {
  eng::Node* panel = e.canvas().createChild("panel");
  panel->rect.anchorMin = {0, 0};
  panel->rect.anchorMax = {1, 1};
  panel->rect.size = {0, 0};
  panel->addComponent<eng::Image>()->color = {0.96f, 0.93f, 0.88f, 1};
  const char* icons[] = {"icons/coin",   "icons/heart", "icons/home",
                         "icons/family", "icons/star",  "icons/clock"};
  for (int i = 0; i < 12; ++i) {
    eng::Node* row = panel->createChild("row" + std::to_string(i));
    row->rect.anchorMin = row->rect.anchorMax = {0.5f, 1};
    row->rect.size = {680, 90};
    row->position = {0, -60.0f - 95.0f * static_cast<float>(i), 0};
    row->addComponent<eng::Image>()->color = {1, 1, 1, 0.8f};
    eng::Node* icon = row->createChild("icon");
    icon->rect.anchorMin = icon->rect.anchorMax = {0, 0.5f};
    icon->rect.size = {64, 64};
    icon->position = {50, 0, 0};
    icon->addComponent<eng::Image>()->setSprite(icons[i % 6]);
    eng::Node* label = row->createChild("label");
    label->rect.size = {520, 80};
    label->position = {40, 0, 0};
    auto* t = label->addComponent<eng::Text>();
    t->text = "第" + std::to_string(i + 1) + "代 王家 Generation " + std::to_string(i + 1);
    t->fontSize = 30;
    t->color = {0.2f, 0.15f, 0.1f, 1};
  }
}

void BM_IdleFramePanel(benchmark::State& state) {
  Run run;
  buildPanel(*run.engine);
  run.frame();
  for (auto _ : state) run.frame();
}
BENCHMARK(BM_IdleFramePanel)->Unit(benchmark::kMillisecond);

// The game's main screen with a new family, the clock running: logic and
// drawing only, since the game day keeps its date in memory (no disk sync).
void BM_IdleFrameMainScreen(benchmark::State& state) {
  Run run;
  app::AppOptions options;
  options.headless = true;
  auto game = app::bootGame(*run.engine, options);
  eng::Node* main = run.engine->canvas().find("uiMain");
  for (int i = 0; i < 600 && !(main && main->activeSelf()); ++i) run.frame();
  if (!main || !main->activeSelf()) state.SkipWithError("the main screen did not open");
  for (int i = 0; i < 10; ++i) run.frame();
  for (auto _ : state) run.frame();
  game.reset();
}
BENCHMARK(BM_IdleFrameMainScreen)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
