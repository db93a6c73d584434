// A game killed at any moment (while it grows a family of 200, while it saves
// it, while it plays) leaves a data folder whose every file reads and a whole
// family on disk (the game plays itself meanwhile, so its size may change).
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <random>
#include <thread>

#include "engine/core/DataFolder.h"
#include "tests/robust/DataFolderCheck.h"
#include "tests/robust/GameProcess.h"

namespace hl::test {
namespace {

namespace fs = std::filesystem;

// Waits up to `seconds` for a write in progress (its temporary file) in `dir`.
bool AwaitWrite(const fs::path& dir, double seconds) {
  auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < until) {
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir, ec))
      if (e.path().filename().string().find(eng::DataFolder::kTempMark) != std::string::npos) return true;
  }
  return false;
}

// Waits up to `seconds` for the game's first save in `dir`: before it there is no
// family on disk to lose, and a slow build may take long to get there.
bool AwaitFirstSave(const fs::path& dir, double seconds) {
  auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < until) {
    std::error_code ec;
    if (fs::is_regular_file(dir / "roletreedata1.json", ec)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return false;
}

int EnvInt(const char* name, int fallback) {
  const char* v = std::getenv(name);
  return v && *v ? std::atoi(v) : fallback;
}

TEST(KilledGame, EveryFileReadsAndTheFamilyIsWholeAfterEachKill) {
  const int kills = EnvInt("HEARTHLINE_KILLS", 5);
  const fs::path root = fs::temp_directory_path() / ("hearthline-kills-" + std::to_string(::getpid()));
  fs::remove_all(root);
  fs::create_directories(root);
  std::mt19937 rng(2026);
  int landed = 0, duringWrite = 0, folders = 0, most = 0;
  fs::path data;
  for (int round = 0; landed < kills && round < kills * 3; ++round) {
    // A fresh folder now and then, so kills also land while the family grows.
    if (round % 8 == 0) {
      data = root / ("data" + std::to_string(folders++));
      most = 0;
    }
    GameProcess game({"--headless", "--autoplay", "random", "--data-dir", data.string(), "--demo-family", "200", "--frames", "100000",
                      "--seed", std::to_string(round + 1)},
                     root / "game.log");
    ASSERT_TRUE(AwaitFirstSave(data, 120)) << "the game never saved; its log: " << (root / "game.log").string();
    std::uniform_int_distribution<int> delay(20, 3000);
    std::this_thread::sleep_for(std::chrono::milliseconds(delay(rng)));
    // Every other kill is aimed at a save in progress, the family of 200 by then.
    if (round % 2 == 1) AwaitWrite(data, 4);
    if (!game.running()) continue;
    game.signal(SIGKILL);
    int status = 0;
    ASSERT_TRUE(game.waitEnd(10, status));
    ++landed;
    FolderCheck check = CheckDataFolder(data);
    SCOPED_TRACE("kill " + std::to_string(landed) + " in " + data.string());
    for (const std::string& p : check.problems) ADD_FAILURE() << p;
    if (check.leftoverTemps > 0) ++duringWrite;
    // The game plays itself (members die, a family that ends is replaced), so the
    // size on disk may fall; what a kill must never leave is no family at all.
    EXPECT_GT(check.members, 0) << "a kill left no family on disk";
    most = std::max(most, check.members);
    if (HasFailure()) break;
  }
  EXPECT_EQ(landed, kills) << "the game ended before it could be killed";
  if (kills >= 20) {
    EXPECT_GE(duringWrite, kills / 10) << "too few kills landed during a save";
  }
  std::printf("%d kills, %d of them during a save; largest family on disk %d\n", landed, duringWrite, most);
  if (!HasFailure()) fs::remove_all(root);
}

}  // namespace
}  // namespace hl::test
