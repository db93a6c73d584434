#pragma once
// The balance report of self-played runs, written to a folder: a CSV per run
// (a row per game year), the summary over the runs, and four pictures
// (population and money over the years with their spread over the runs, the
// causes of death, the events played most).
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "game/rules/report/BalanceYear.h"
#include "game/rules/tables/ConfigTables.h"

namespace app {

struct SeedRun {
  uint64_t seed = 0;
  std::vector<hl::report::BalanceYear> years;
};

// Empty when written; otherwise what could not be (the folder, a file, the font).
// Labels are in `lang`; event and job names come from `tables`, loaded in it.
std::string writeBalanceReport(const std::filesystem::path& dir, const std::vector<SeedRun>& runs,
                               const hl::ConfigTables& tables, const std::filesystem::path& fontFile,
                               hl::LanguageType lang);

}  // namespace app
