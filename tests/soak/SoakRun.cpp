// Plays games by themselves, seed after seed, and checks the family after
// every game year. Usage: soak_run [--seeds N | --seed S] [--years Y]
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unistd.h>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "game/rules/soak/DetachedState.h"
#include "game/rules/soak/FamilyInvariants.h"
#include "game/rules/soak/RulesPlay.h"
#include "game/shell/Game.h"

namespace {

namespace fs = std::filesystem;

struct Args {
  uint64_t firstSeed = 1;
  int seeds = 1;
  int years = 100;
};

bool parseInt(std::string_view s, long long& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size() && out >= 0;
}

std::optional<Args> parse(int argc, char** argv) {
  Args a;
  for (int i = 1; i < argc; ++i) {
    std::string_view opt = argv[i];
    long long v = 0;
    if (i + 1 >= argc || !parseInt(argv[i + 1], v)) return std::nullopt;
    ++i;
    if (opt == "--seeds") a.seeds = static_cast<int>(v);
    else if (opt == "--seed") a.firstSeed = static_cast<uint64_t>(v), a.seeds = 1;
    else if (opt == "--years") a.years = static_cast<int>(v);
    else return std::nullopt;
  }
  return a;
}

// One game of one seed, booted headless in its own data folder up to the
// moment its family exists; its own clock is never stepped again.
class SoakGame {
 public:
  explicit SoakGame(uint64_t seed)
      : dir_(fs::temp_directory_path() / ("hearthline-soak-" + std::to_string(::getpid()) + "-" + std::to_string(seed))) {
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    eng::EngineConfig cfg;
    cfg.assetsRoot = HEARTHLINE_ASSETS_DIR;
    cfg.dataRoot = dir_;
    cfg.seed = seed;
    engine_ = std::make_unique<eng::Engine>(std::move(cfg));
    hl::GameOptions options;
    options.lang = "cn";
    options.headless = true;
    options.assumePrivacyAccepted = true;
    game_ = std::make_unique<hl::Game>(*engine_, std::move(options));
    for (int frame = 0; frame < 900 && !familyExists(); ++frame) engine_->step(1.0f / 30.0f);
  }
  ~SoakGame() {
    game_.reset();
    engine_.reset();
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  bool familyExists() {
    const auto& save = game_->state().save;
    return save && save->roleTreeNode && save->roleTreeNode->familyData->RoleID != 0;
  }
  const std::string& startupError() const { return game_->startupError(); }

  hl::GameState& state() { return game_->state(); }

 private:
  fs::path dir_;
  std::unique_ptr<eng::Engine> engine_;
  std::unique_ptr<hl::Game> game_;
};

// Returns false, after printing what failed and how to replay it, at the first
// year whose checks find a problem.
bool soakSeed(uint64_t seed, int years, const char* program) {
  SoakGame game(seed);
  auto fail = [&](int year, const std::string& what) {
    std::fprintf(stderr, "seed %llu, year %d: %s\n", static_cast<unsigned long long>(seed), year, what.c_str());
    std::fprintf(stderr, "replay: %s --seed %llu --years %d\n", program, static_cast<unsigned long long>(seed), years);
    return false;
  };
  if (!game.startupError().empty()) return fail(0, "the game did not start: " + game.startupError());
  if (!game.familyExists()) return fail(0, "no family after start-up");
  const std::unique_ptr<hl::StandaloneGameState> s = hl::soak::DetachFromServices(game.state(), seed);
  hl::soak::RulesPlay play(s->state);
  for (int year = 1; year <= years; ++year) {
    play.PlayYear();
    const std::vector<std::string> problems = hl::soak::CheckFamilyInvariants(s->state);
    if (!problems.empty()) {
      std::string all;
      for (const std::string& p : problems) all += "\n  " + p;
      return fail(year, std::to_string(problems.size()) + " problem(s):" + all);
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Args> args = parse(argc, argv);
  if (!args) {
    std::fprintf(stderr, "usage: %s [--seeds N | --seed S] [--years Y]\n", argv[0]);
    return 2;
  }
  eng::setLogEcho(std::getenv("HEARTHLINE_LOG") != nullptr);
  const auto start = std::chrono::steady_clock::now();
  int failed = 0;
  for (int i = 0; i < args->seeds; ++i)
    if (!soakSeed(args->firstSeed + static_cast<uint64_t>(i), args->years, argv[0])) ++failed;
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("%d seed(s) x %d years: %d failed, %.1f s\n", args->seeds, args->years, failed, seconds);
  return failed == 0 ? 0 : 1;
}
