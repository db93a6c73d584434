#pragma once
// Proves a content folder of plain tables: every row maps onto its record, ids are
// unique, every id a cell refers to exists and has the right kind, and the rules
// the game's draws rely on hold. One fault per line: table, row ID, field, what.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "game/rules/tables/PlayableTables.h"

namespace hl::content {

// Faults of the game's own playable rules and of the content alike.
using Fault = TableFault;

struct Report {
  std::vector<Fault> faults;
  std::vector<std::string> stats;  // lines of --stats
};

// `panelsDir` (optional): panel files whose TextLanguage keys must exist too.
// `usedKeys`: the keys looked up by code; null means the game's list (UsedLanguageKeys.h).
// `translationsDir` (optional): the translation files every row text needs.
Report CheckFolder(const std::filesystem::path& dir, bool withStats = false,
                   const std::filesystem::path& panelsDir = {},
                   const std::vector<std::string_view>* usedKeys = nullptr,
                   const std::filesystem::path& translationsDir = {});

}  // namespace hl::content
