// Start-up cost of the tables: decipher, parse and index all 17 shipped tables
// (budget: 20 ms median), and the same in English or Traditional Chinese, where
// the translation files are deciphered and put over the row texts as well.
// Files are read and enciphered once, outside the timing.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "game/rules/tables/ConfigTables.h"
#include "game/rules/tables/RowTranslations.h"
#include "game/model/RecordFields.h"

namespace {

namespace fs = std::filesystem;

// Input shared by the benchmark's runs: the key and the enciphered tables, held in memory.
struct Shipped {
  hl::AesKey key;
  std::map<std::string, std::string> cipher;  // "Json/<Name>" -> Base64
};

const Shipped& shipped() {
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
      out.cipher["Json/" + std::string(name)] = hl::JsonAes::EncryptStringToAes(ss.str(), out.key);
    }
    for (const char* lang : {"fcn", "en"})
      for (const auto& e : fs::directory_iterator(fs::path(HEARTHLINE_SOURCE_DIR) / "content/translations" / lang)) {
        std::ifstream in(e.path(), std::ios::binary);
        std::ostringstream ss;
        ss << in.rdbuf();
        out.cipher["Json/" + std::string(lang) + "/" + e.path().stem().string()] =
            hl::JsonAes::EncryptStringToAes(ss.str(), out.key);
      }
    return out;
  }();
  return s;
}

// state.range(0): the LanguageType (CN reads no translation).
void BM_LoadAllTables(benchmark::State& state) {
  const Shipped& s = shipped();
  eng::setLogEcho(false);
  const auto language = static_cast<hl::LanguageType>(state.range(0));
  auto source = [&](const std::string& path) -> std::optional<std::string> {
    auto it = s.cipher.find(path);
    if (it == s.cipher.end()) return std::nullopt;
    return it->second;
  };
  for (auto _ : state) {
    hl::ConfigTables tables;
    hl::TableLoadError e = tables.LoadTables(source, s.key);
    if (e) state.SkipWithError(e.message.c_str());
    hl::TranslationReport r = hl::TranslateTables(tables, language, source, &s.key);
    if (!r.fileProblems.empty() || !r.missing.empty()) state.SkipWithError("translations incomplete");
    benchmark::DoNotOptimize(tables._allEventDics.size());
  }
}
BENCHMARK(BM_LoadAllTables)
    ->ArgName("language")
    ->Arg(static_cast<int>(hl::LanguageType::CN))
    ->Arg(static_cast<int>(hl::LanguageType::FCN))
    ->Arg(static_cast<int>(hl::LanguageType::EN))
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
