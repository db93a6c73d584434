// A frame's settings writes (the date and the money) as the engine commits them
// at the frame's end, on disk: with the store free, and while another program
// holds its lock, when the writes wait in memory instead of the frame waiting.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"

namespace {

namespace fs = std::filesystem;

struct ScratchStore {
  fs::path root = fs::temp_directory_path() / ("hl_settings_bench_" + std::to_string(::getpid()));
  std::unique_ptr<eng::Prefs> prefs;
  sqlite3* other = nullptr;
  ScratchStore() {
    eng::setLogEcho(false);
    fs::create_directories(root);
    prefs = std::make_unique<eng::Prefs>(root / "prefs.sqlite3");
  }
  void lockByAnotherProgram() {
    sqlite3_open((root / "prefs.sqlite3").c_str(), &other);
    sqlite3_exec(other, "BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr);
  }
  ~ScratchStore() {
    if (other) {
      sqlite3_exec(other, "COMMIT;", nullptr, nullptr, nullptr);
      sqlite3_close(other);
    }
    prefs.reset();
    std::error_code ec;
    fs::remove_all(root, ec);
  }
};

void frameOfWrites(eng::Prefs& p, int day) {
  p.holdCommits();
  p.setInt("RoleFamilyTime_1", 19900101 + day % 28);
  p.setInt("RoleFamilyGold_1", 1000 + day);
  p.commitHeld();
}

void BM_SettingsFrameWrites(benchmark::State& state) {
  ScratchStore store;
  int day = 0;
  for (auto _ : state) frameOfWrites(*store.prefs, ++day);
}
BENCHMARK(BM_SettingsFrameWrites)->Unit(benchmark::kMicrosecond);

// The store's open waits up to five seconds for a lock; a frame must not.
void BM_SettingsFrameWritesWhileLocked(benchmark::State& state) {
  ScratchStore store;
  store.lockByAnotherProgram();
  int day = 0;
  for (auto _ : state) frameOfWrites(*store.prefs, ++day);
  state.counters["unwritten"] = static_cast<double>(store.prefs->unwritten());
  state.counters["lockWaits"] = store.prefs->lockWaits();
}
BENCHMARK(BM_SettingsFrameWritesWhileLocked)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
