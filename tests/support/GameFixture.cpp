/*
 * Builds an engine and a game over a data folder owned by one fixture object, then lets a test
 * advance them frame by frame and reach the interface by canvas path. Each start tears down the
 * running pair and builds a new one over the same folder, so files written there outlive a
 * restart. Stepping, taps and label reads all go through the engine, so they need a start first.
 */
#include "tests/support/GameFixture.h"

#include <atomic>
#include <cstdlib>
#include <unistd.h>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/main/MainSystem.h"

namespace hl::test {

namespace fs = std::filesystem;

GameFixture::GameFixture() {
  static std::atomic<int> counter{0};
  // The process id separates test runs in parallel processes, the counter separates fixtures
  // within one process.
  dataDir_ = fs::temp_directory_path() /
             ("hearthline-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  fs::remove_all(dataDir_);
  fs::create_directories(dataDir_);
  eng::setLogEcho(std::getenv("HEARTHLINE_LOG") != nullptr);
  log_ = std::make_unique<eng::LogCapture>();
}

GameFixture::~GameFixture() {
  shutdown();
  // The error_code overload reports a failed removal without throwing, which a destructor must not
  // do.
  std::error_code ec;
  fs::remove_all(dataDir_, ec);
}

void GameFixture::shutdown() {
  // The game was built on a reference to the engine, so it has to go first.
  game_.reset();
  engine_.reset();
}

void GameFixture::start(GameOptions options) { start(std::move(options), {}); }

void GameFixture::start(GameOptions options, const std::function<void(eng::Engine&)>& prepare) {
  shutdown();
  eng::EngineConfig cfg;
  cfg.assetsRoot = HEARTHLINE_ASSETS_DIR;
  cfg.dataRoot = dataDir_;
  cfg.seed = 12345;
  engine_ = std::make_unique<eng::Engine>(std::move(cfg));
  if (prepare) prepare(*engine_);
  if (options.lang.empty()) options.lang = "cn";
  options.headless = true;  // no window here: advertisements complete at once unless a test sets otherwise
  game_ = std::make_unique<Game>(*engine_, std::move(options));
}

void GameFixture::step(int frames) {
  for (int i = 0; i < frames; ++i) engine_->step(1.0f / 30.0f);
}

bool GameFixture::stepUntil(const std::function<bool()>& pred, int maxFrames) {
  // The predicate is tested before each step, so a condition that already holds costs no frame.
  for (int i = 0; i < maxFrames && !pred(); ++i) step();
  return pred();
}

void GameFixture::startToMain(GameOptions options) {
  start(std::move(options));
  engine_->prefs().setInt("ysxy", 1);
  stepUntil([&] { return active("uiMain") && !MainSystem::Instance().isPaused; }, 900);
}

eng::Node* GameFixture::node(const std::string& canvasPath) { return engine_->canvas().find(canvasPath); }

bool GameFixture::tap(const std::string& canvasPath) {
  eng::Node* n = node(canvasPath);
  if (!n || !n->activeInHierarchy()) return false;
  auto* b = n->getComponent<eng::Button>();
  if (!b || !b->interactable) return false;
  // Calls the click handler directly with no hit test, so a button covered by another node still
  // answers.
  b->invokeClick();
  return true;
}

std::string GameFixture::label(const std::string& canvasPath) {
  eng::Node* n = node(canvasPath);
  auto* t = n ? n->getComponent<eng::Text>() : nullptr;
  return t ? t->text : std::string();
}

bool GameFixture::active(const std::string& canvasPath) {
  eng::Node* n = node(canvasPath);
  return n && n->activeInHierarchy();
}

}  // namespace hl::test
