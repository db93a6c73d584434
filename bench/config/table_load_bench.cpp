// Start-up cost of the tables: decipher, parse and index all 17 shipped tables
// (budget: 20 ms median). Files are read and enciphered once, outside the timing.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "game/rules/tables/ConfigTables.h"
#include "game/model/RecordFields.h"

namespace {

namespace fs = std::filesystem;

// Input shared by the benchmark's runs: the key and the enciphered tables, held in memory.
struct Shipped {
  hl::AesKey key;
  std::map<std::string, std::string> cipher;  // "Json/<Name>" -> Base64
};

const Shipped& shipped() {
  // A function-local static, so the files are read on the first call only and later repetitions
  // reuse the result.
  static Shipped s = [] {
    Shipped out;
    eng::Settings settings;
    std::string error;
    if (!settings.loadFile(fs::path(HEARTHLINE_ASSETS_DIR) / "settings.json", &error) ||
        !hl::JsonAes::KeyFromSettings(settings, out.key, &error))
      std::cerr << error << "\n";
    for (const char* name : hl::kTableNames) {
      std::ifstream in(fs::path(HEARTHLINE_SOURCE_DIR) / "content/tables" / (std::string(name) + ".json"),
                       std::ios::binary);
      std::ostringstream ss;
      ss << in.rdbuf();
      // Enciphered here with the same key that LoadTables is given, so the timed load has real
      // deciphering to do.
      out.cipher["Json/" + std::string(name)] = hl::JsonAes::EncryptStringToAes(ss.str(), out.key);
    }
    return out;
  }();
  return s;
}

void BM_LoadAllTables(benchmark::State& state) {
  const Shipped& s = shipped();
  eng::setLogEcho(false);
  auto source = [&](const std::string& path) -> std::optional<std::string> {
    auto it = s.cipher.find(path);
    if (it == s.cipher.end()) return std::nullopt;
    return it->second;
  };
  for (auto _ : state) {
    // A fresh object each time makes every iteration a full load; its destruction falls inside the
    // timing too.
    hl::ConfigTables tables;
    hl::TableLoadError e = tables.LoadTables(source, s.key);
    if (e) state.SkipWithError(e.message.c_str());
    // Using a result of the load keeps the compiler from dropping the work.
    benchmark::DoNotOptimize(tables._allEventDics.size());
  }
}
// Five repetitions with aggregates only, so the output gives the median that the budget is set
// against.
BENCHMARK(BM_LoadAllTables)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
