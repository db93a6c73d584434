/*
 * Boots a Game on its own engine and temporary data folder, then steps frames until the save holds
 * a founder, start-up fails or the frame limit is reached. Callers check problem() before they use
 * the state.
 */
#include "game/shell/HeadlessFamily.h"

#include <unistd.h>

#include <atomic>

#include "engine/Engine.h"
#include "game/scene/services/GameMgr.h"
#include "game/shell/Game.h"

namespace hl {

namespace fs = std::filesystem;

namespace {
// Start-up makes the family within the first second of frames; this is a bound, not a wait.
constexpr int kMaxBootFrames = 900;
}  // namespace

HeadlessFamily::HeadlessFamily(const fs::path& assets, uint64_t seed, const std::string& lang) {
  static std::atomic<int> counter{0};
  // Process id plus counter keeps families apart within and between running processes: the second
  // one in process 4120 gets "hearthline-selfplay-4120-1".
  dir_ = fs::temp_directory_path() /
         ("hearthline-selfplay-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  // A folder left under a reused process id could hold an old save, which would be loaded instead
  // of a new family.
  fs::remove_all(dir_);
  fs::create_directories(dir_);
  eng::EngineConfig cfg;
  cfg.assetsRoot = assets;
  cfg.dataRoot = dir_;
  cfg.seed = seed;
  engine_ = std::make_unique<eng::Engine>(std::move(cfg));
  GameOptions options;
  options.lang = lang;
  options.headless = true;
  options.assumePrivacyAccepted = true;
  game_ = std::make_unique<Game>(*engine_, std::move(options));
  for (int frame = 0; frame < kMaxBootFrames && game_->startupError().empty() && !familyExists(); ++frame)
    engine_->step(1.0f / 30.0f);
}

HeadlessFamily::~HeadlessFamily() {
  // The game goes first because its destructor still uses the engine; the folder goes last, once
  // neither can write to it.
  game_.reset();
  engine_.reset();
  std::error_code ec;
  fs::remove_all(dir_, ec);
}

bool HeadlessFamily::familyExists() const {
  const auto& save = game_->state().save;
  // A record whose RoleID is 0 counts as no family yet.
  return save && save->roleTreeNode && save->roleTreeNode->familyData &&
         save->roleTreeNode->familyData->RoleID != 0;
}

std::string HeadlessFamily::problem() const {
  if (!game_->startupError().empty()) return "the game did not start: " + game_->startupError();
  if (!familyExists()) return "no family after start-up";
  return "";
}

GameState& HeadlessFamily::state() { return game_->state(); }

LanguageType HeadlessFamily::language() {
  return game_->service<GameMgr>().languageType;
}

}  // namespace hl
