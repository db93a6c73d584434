#pragma once
// Proves the translation files beside the tables: every row text has a
// Traditional Chinese and an English version, no translation names a text the
// tables lack, and each keeps the source's placeholders: the name markers the
// dialogs fill in, the money markers between slashes, the "{0}" of format texts
// and the colour tags (which must also close).
#include <filesystem>
#include <string>
#include <vector>

#include "game/rules/tables/ConfigTables.h"
#include "game/rules/tables/PlayableTables.h"

namespace hl::content {

// How a translated text differs from its source in placeholders; empty when it
// keeps them all. `nameMarkers`: how many of "xx", "po", "mz" the text's dialog
// fills in (0 to 3); only those are counted, any other letters are just words.
std::vector<std::string> PlaceholderFaults(const std::string& source, const std::string& translation,
                                           int nameMarkers);

// Faults of `translationsDir`/<lang>/<Table>.json against the loaded source tables.
std::vector<TableFault> CheckTranslations(ConfigTables& tables, const std::filesystem::path& translationsDir);

}  // namespace hl::content
