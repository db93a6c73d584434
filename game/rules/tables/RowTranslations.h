#pragma once
// The row texts of one language other than Simplified Chinese, read from the
// translation files beside the tables ({"<row ID>": {"<cell key>": "text"}},
// one file per table with texts). Applying them replaces each row text in the
// loaded tables; a text without a translation keeps the Simplified Chinese.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/model/Enums.h"
#include "game/rules/tables/ConfigTables.h"

namespace hl {

// The translation folder of a language ("fcn", "en"); none for Simplified Chinese.
std::optional<std::string> TranslationFolder(LanguageType language);

// A row text that has no translation.
struct UntranslatedText {
  std::string table;
  int rowID = 0;
  std::string key;
};

class RowTranslations {
 public:
  // Reads one table's file; "" on success, else why it cannot be used (the
  // table's texts then stay untranslated).
  std::string addTable(const std::string& table, std::string_view json);
  // Nullptr when the cell has no (non-empty) translation.
  const std::string* find(const std::string& table, int rowID, const std::string& key) const;
  // Every translated cell of a table, by row ID and key.
  const std::map<int, std::map<std::string, std::string>>* table(const std::string& name) const;

 private:
  std::map<std::string, std::map<int, std::map<std::string, std::string>>> texts_;
};

// Replaces each row text of `tables` with its translation; gives the texts left
// in Simplified Chinese.
std::vector<UntranslatedText> ApplyTranslations(ConfigTables& tables, const RowTranslations& translations);

struct TranslationReport {
  std::vector<std::string> fileProblems;  // a translation file missing or damaged, by name
  std::vector<UntranslatedText> missing;  // texts left in Simplified Chinese
};

// Reads "Json/<folder>/<Table>" for every table that has row texts (deciphered
// with `key`, plain when null) and applies them. Nothing for Simplified Chinese.
TranslationReport TranslateTables(ConfigTables& tables, LanguageType language,
                                  const ConfigTables::TextSource& source, const AesKey* key);

// The log line of a text left untranslated.
std::string UntranslatedLine(const UntranslatedText& t, LanguageType language);

}  // namespace hl
