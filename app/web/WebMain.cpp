// The game in a browser. The page mounts the data folder from the browser's
// storage before main() runs and passes the page's options (language, demo
// family) as arguments; the browser's animation frames drive the loop, which
// plays the game's fixed 1/30 s frames, so the clock runs a day per 1/30 s
// whatever the display's refresh rate.
#include <emscripten.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/GameHook.h"
#include "app/Options.h"
#include "app/RunSettings.h"
#include "app/web/FrameClock.h"
#include "app/web/WebRun.h"
#include "engine/Engine.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/SdlGraphics.h"
#include "engine/sdl/SdlInput.h"

namespace {

namespace fs = std::filesystem;
namespace sdl = eng::sdl;

// Where the page puts things: the packaged assets and the persistent folder.
const fs::path kAssets = "/assets";
const fs::path kData = "/data";
const fs::path kFont = "/fonts/cjk.ttc";  // the font cut down to the game's characters

struct WebRun {
  std::unique_ptr<eng::Engine> engine;
  sdl::SdlGraphics* graphics = nullptr;
  std::unique_ptr<app::GameHandle> game;
  app::FrameClock clock;
  bool stopped = false;
  bool firstFrameShown = false;
};

WebRun* g_run = nullptr;

void say(const std::string& text) { std::fprintf(stderr, "hearthline: %s\n", text.c_str()); }

// Tells the page; the page shows the message over the canvas.
void reportFatal(const std::string& text) {
  say(text);
  EM_ASM(
      {
        if (Module.hlFatal) Module.hlFatal(UTF8ToString($0));
      },
      text.c_str());
}

void stop(WebRun& run) {
  if (run.stopped) return;
  run.stopped = true;
  emscripten_cancel_main_loop();
  run.game->saveBeforeExit();
  EM_ASM(
      {
        if (Module.hlEnded) Module.hlEnded($0);
      },
      run.engine->exitCode());
}

void frame(void* arg) {
  WebRun& run = *static_cast<WebRun*>(arg);
  if (run.stopped) return;
  int steps = run.clock.stepsDue(emscripten_get_now() / 1000.0);
  if (steps == 0) return;
  double start = emscripten_get_now();
  for (int i = 0; i < steps; ++i) {
    if (sdl::pumpSdlEvents(run.engine->input(), *run.graphics).quit || run.engine->quitRequested()) {
      stop(run);
      return;
    }
    run.game->beforeFrame(*run.engine);
    run.engine->step(app::FrameClock::kStep);
  }
  run.engine->render();
  run.clock.recordWork((emscripten_get_now() - start) / steps);
  if (!run.firstFrameShown) {
    run.firstFrameShown = true;
    EM_ASM({
      if (Module.hlFirstFrame) Module.hlFirstFrame();
    });
  }
}

}  // namespace

eng::Engine* app::runningEngine() { return g_run && !g_run->stopped ? g_run->engine.get() : nullptr; }

// Called by the page.
extern "C" {

// Writes the family's files once more (the page is being hidden or left).
EMSCRIPTEN_KEEPALIVE int hl_web_save() {
  if (!g_run || g_run->stopped) return 1;
  return g_run->game->saveBeforeExit() ? 1 : 0;
}

// Stops the game without saving: the page is about to replace the data folder.
EMSCRIPTEN_KEEPALIVE void hl_web_halt() {
  if (!g_run || g_run->stopped) return;
  g_run->stopped = true;
  emscripten_cancel_main_loop();
}

// The mean time, in milliseconds, the last frames took to play and draw.
EMSCRIPTEN_KEEPALIVE double hl_web_frame_ms() { return g_run ? g_run->clock.meanWorkMs() : 0; }

}  // extern "C"

int main(int argc, char** argv) {
  app::ParsedOptions parsed = app::parseOptions(argc, argv);
  if (parsed.exitCode) {
    reportFatal(parsed.message);
    return *parsed.exitCode;
  }
  const app::AppOptions& options = parsed.options;
  // SDL's browser driver is the display; the desktop check for one looks at
  // DISPLAY, which a browser has none of.
  setenv("SDL_VIDEODRIVER", "emscripten", 1);
  try {
    eng::Settings settings = app::readRunSettings(kAssets, kData);
    sdl::SdlGraphicsOptions gopt;
    gopt.fontFile = options.font.empty() ? app::fontFromSettings(settings, kAssets) : options.font;
    if (gopt.fontFile.empty()) gopt.fontFile = kFont;
    auto graphics = sdl::SdlGraphics::createWindow(gopt);
    auto run = std::make_unique<WebRun>();
    run->graphics = graphics.get();
    eng::EngineConfig config;
    config.assetsRoot = kAssets;
    config.dataRoot = kData;
    config.seed = options.effectiveSeed(static_cast<uint64_t>(emscripten_get_now() * 1000.0));
    config.graphics = std::move(graphics);
    config.settings = std::move(settings);
    config.audio = std::make_unique<sdl::SdlAudio>();
    // One tab at a time holds the folder (the page checks), so nobody else waits on the store.
    config.prefsBusyMs = 0;
    run->engine = std::make_unique<eng::Engine>(std::move(config));
    run->engine->data().removeStaleTemps();
    run->game = app::bootGame(*run->engine, options);
    g_run = run.release();             // lives as long as the page
  } catch (const std::exception& e) {  // no font, SDL itself
    reportFatal(e.what());
    return 1;
  }
  g_run->clock.start(emscripten_get_now() / 1000.0);
  // 0: the browser's animation frame paces the loop.
  emscripten_set_main_loop_arg(frame, g_run, 0, false);
  return 0;
}
