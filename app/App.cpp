#include "app/App.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <optional>
#include <thread>

#include "app/DataLock.h"
#include "app/GameHook.h"
#include "app/RunSettings.h"
#include "app/Script.h"
#include "app/ScriptRunner.h"
#include "app/SelfPlay.h"
#include "app/StopSignals.h"
#include "game/rules/actions/ActionLog.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneLoader.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/SdlGraphics.h"
#include "engine/sdl/SdlInput.h"

namespace app {

namespace {

namespace fs = std::filesystem;
namespace sdl = eng::sdl;
using Clock = std::chrono::steady_clock;

// Screenshots are always the canvas at its reference size, so a window's match a
// headless run's byte for byte.
constexpr eng::Vec2 kShotSize{720, 1280};

void say(const std::string& text) { std::fprintf(stderr, "hearthline: %s\n", text.c_str()); }

bool writeText(const fs::path& file, const std::string& text) {
  std::error_code ec;
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
  std::ofstream out(file, std::ios::binary);
  out << text;
  return static_cast<bool>(out.flush());
}

std::string sceneDump(eng::Engine& engine) {
  return "{\n\"world\": " + eng::dumpScene(engine.world()) +
         ",\n\"canvas\": " + eng::dumpScene(engine.canvas()) + "\n}\n";
}

// The record a replay plays, read and checked before anything starts.
bool readReplay(const AppOptions& options, hl::ActionRecord& record) {
  std::ifstream in(options.replay, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string error;
  if (!in.good() && !in.eof()) error = "cannot be read";
  else if (!hl::ReadActionRecord(text, record, error)) {
  } else if (!record.freshStart) {
    error = "it was recorded over a family already in its data folder; a replay starts from a new family";
  }
  if (error.empty()) return true;
  say(options.replay.string() + ": " + error);
  return false;
}

// A replay's data folder: the one asked for, which must hold no family yet
// (the player's own is never the default), or a new temporary one.
bool replayFolder(const AppOptions& options, fs::path& data) {
  std::error_code ec;
  if (options.dataDir.empty()) {
    data = fs::temp_directory_path() / ("hearthline-replay-" + std::to_string(::getpid()));
    fs::remove_all(data, ec);
    say("replaying into " + data.string());
    return true;
  }
  data = options.dataDir;
  if (fs::exists(data, ec) && !fs::is_empty(data, ec)) {
    say(data.string() + ": a replay needs an empty data folder (it starts a new family there)");
    return false;
  }
  return true;
}

int runGame(const AppOptions& options, const fs::path& executable, const hl::ActionRecord* replay) {
  // The game logs every month, tap and decision for its developers: a player's
  // terminal stays quiet unless they are asked for.
  eng::setLogEcho(options.log == "info" || std::getenv("HEARTHLINE_LOG") != nullptr);
  // A bad script stops the run before anything starts.
  std::optional<ScriptRunner> runner;
  Script script;
  if (!options.script.empty()) {
    std::string error;
    if (!loadScript(options.script, script, error)) {
      say(error);
      return 2;
    }
  }

  fs::path assets = resolveAssets(options, executable);
  fs::path data = options.dataDir.empty() ? eng::DataFolder::defaultRoot() : options.dataDir;
  if (replay && !replayFolder(options, data)) return 1;
  sdl::SdlGraphicsOptions gopt;
  eng::Settings settings = readRunSettings(assets, data);
  gopt.fontFile = options.font.empty() ? fontFromSettings(settings, assets) : options.font;
  gopt.iconFile = assets / "icon" / "hearthline.svg";
  // Self-played years keep to folders of their own: they may run beside the player's game.
  if (options.years > 0) return runSelfPlay(options, assets, gopt.fontFile);
  DataLock lock(data);
  if (!lock.held()) {
    say(lock.error());
    return 1;
  }

  try {
    std::unique_ptr<sdl::SdlGraphics> graphics = options.headless
                                                     ? sdl::SdlGraphics::createSoftware(kShotSize, gopt)
                                                     : sdl::SdlGraphics::createWindow(gopt);
    sdl::SdlGraphics& gfx = *graphics;
    eng::EngineConfig config;
    config.assetsRoot = assets;
    config.dataRoot = data;
    config.seed = options.effectiveSeed(static_cast<uint64_t>(Clock::now().time_since_epoch().count()));
    config.graphics = std::move(graphics);
    config.settings = std::move(settings);
    if (!options.headless) config.audio = std::make_unique<sdl::SdlAudio>();
    eng::Engine engine(std::move(config));
    // Under the lock, what a killed run left half written is nobody's.
    engine.data().removeStaleTemps();
    catchStopSignals();
    std::unique_ptr<GameHandle> game = bootGame(engine, options, replay);
    // Headless there is nobody to read the error screen: say why and stop.
    if (options.headless && !game->startupError().empty()) {
      say(game->startupError());
      return 1;
    }

    bool drawn = false;  // the software image holds the latest frame
    auto screenshot = [&](const fs::path& file) {
      if (gfx.windowed()) {
        gfx.beginImageFrame(kShotSize);
        engine.render();
        gfx.endImageFrame();
      } else if (!drawn) {
        engine.render();
        drawn = true;
      }
      return gfx.saveScreenshot(file);
    };
    if (!options.script.empty())
      runner.emplace(std::move(script), [&](const std::string& file) { return screenshot(file); });

    const int frames = options.effectiveFrames();
    const float fixedDt = 1.0f / static_cast<float>(engine.time().targetFrameRate);
    const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(fixedDt));
    auto last = Clock::now();
    auto nextTick = last + period;
    int failed = 0;
    for (int frame = 0; frames == 0 || frame < frames; ++frame) {
      if (engine.quitRequested() || stopSignal()) break;
      if (gfx.windowed() && sdl::pumpSdlEvents(engine.input(), gfx).quit) break;
      if (runner) {
        ScriptRunner::Result r = runner->beforeFrame(engine);
        if (r == ScriptRunner::Result::Failed) {
          say(runner->error());
          failed = 1;
          break;
        }
        if (r == ScriptRunner::Result::Done) break;
      }
      game->beforeFrame(engine);
      if (game->finished()) break;
      float dt = fixedDt;
      if (gfx.windowed()) {
        auto now = Clock::now();
        dt = std::min(std::chrono::duration<float>(now - last).count(), 0.25f);
        last = now;
      }
      engine.step(dt);
      // Headless, nobody sees a frame until a screenshot asks for one.
      if (gfx.windowed()) engine.render();
      drawn = false;
      if (gfx.windowed()) {
        std::this_thread::sleep_until(nextTick);
        nextTick += period;
        if (Clock::now() > nextTick + period) nextTick = Clock::now() + period;  // fell behind: don't race
      }
    }

    if (!options.screenshot.empty() && !screenshot(options.screenshot)) failed = 1;
    if (!options.dumpScene.empty() && !writeText(options.dumpScene, sceneDump(engine))) {
      say("cannot write the scene dump \"" + options.dumpScene.string() + "\"");
      failed = 1;
    }
    if (std::string problem = game->problem(); !problem.empty()) {
      say(problem);
      failed = 1;
    }
    if (!game->saveBeforeExit()) failed = 1;
    if (int sig = stopSignal()) say("stopped by signal " + std::to_string(sig) + "; the family is saved");
    game.reset();
    return failed ? failed : engine.exitCode();
  } catch (const std::exception& e) {  // no display, no font, SDL itself
    say(e.what());
    return 1;
  }
}

}  // namespace

int runApp(const AppOptions& given, const fs::path& executable) {
  AppOptions options = given;
  std::optional<hl::ActionRecord> replay;
  if (!options.replay.empty()) {
    replay.emplace();
    if (!readReplay(options, *replay)) return 1;
    // The session's seed and language: the same draws and the same names.
    options.seed = replay->seed;
    options.lang = replay->lang;
  }
  return runGame(options, executable, replay ? &*replay : nullptr);
}

}  // namespace app
