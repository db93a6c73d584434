/*
 * Replaces the row texts of loaded tables with those of another language. TranslateTables fetches,
 * and with a key deciphers, one file per table that has texts, collects them in a RowTranslations
 * and then applies them all in one pass. A bad file is reported and skipped, so its table keeps
 * the Simplified Chinese and the other tables are still translated.
 */
#include "game/rules/tables/RowTranslations.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "game/rules/tables/JsonAes.h"
#include "game/rules/tables/RowTexts.h"

namespace hl {

std::optional<std::string> TranslationFolder(LanguageType language) {
  switch (language) {
    case LanguageType::FCN: return "fcn";
    case LanguageType::EN: return "en";
    default: return std::nullopt;
  }
}

std::string RowTranslations::addTable(const std::string& table, std::string_view json) {
  nlohmann::json j = nlohmann::json::parse(json, nullptr, false);
  if (j.is_discarded()) return table + ": the translation file is not valid JSON";
  if (!j.is_object()) return table + ": the translation file must be an object of rows";
  // Filled apart from `texts_`, so a file refused halfway leaves nothing behind.
  std::map<int, std::map<std::string, std::string>> rows;
  for (const auto& [id, cells] : j.items()) {
    int rowID = 0;
    auto [p, ec] = std::from_chars(id.data(), id.data() + id.size(), rowID);
    // The whole key must be used up: "12a" reads as 12 but stops at the "a" and is refused.
    if (ec != std::errc() || p != id.data() + id.size())
      return table + ": row key \"" + id + "\" is not a row ID";
    if (!cells.is_object()) return table + ": row " + id + " must be an object of texts";
    for (const auto& [key, text] : cells.items()) {
      if (!text.is_string()) return table + ": row " + id + ": \"" + key + "\" must be a string";
      rows[rowID][key] = text.get<std::string>();
    }
  }
  // A second file for the same table replaces the first rather than merging with it.
  texts_[table] = std::move(rows);
  return "";
}

const std::string* RowTranslations::find(const std::string& table, int rowID, const std::string& key) const {
  auto t = texts_.find(table);
  if (t == texts_.end()) return nullptr;
  auto r = t->second.find(rowID);
  if (r == t->second.end()) return nullptr;
  auto c = r->second.find(key);
  // An empty text counts as untranslated, so a blank entry never wipes out the original.
  return c == r->second.end() || c->second.empty() ? nullptr : &c->second;
}

const std::map<int, std::map<std::string, std::string>>* RowTranslations::table(const std::string& name) const {
  auto t = texts_.find(name);
  return t == texts_.end() ? nullptr : &t->second;
}

std::vector<UntranslatedText> ApplyTranslations(ConfigTables& tables, const RowTranslations& translations) {
  std::vector<UntranslatedText> missing;
  tables.ForEachTable([&](auto& table, const std::string&) {
    const std::string name = std::decay_t<decltype(table)>::configName;
    // `text` is the cell itself, so rows stay in place and pointers to them remain valid. A cell
    // replaced by plain ASCII is no longer a row text and a later pass skips it; to change
    // language again, start from freshly loaded tables.
    ForEachRowText(table, [&](int id, const std::string& key, std::string& text) {
      if (const std::string* t = translations.find(name, id, key)) text = *t;
      else missing.push_back({name, id, key});
    });
  });
  return missing;
}

TranslationReport TranslateTables(ConfigTables& tables, LanguageType language,
                                  const ConfigTables::TextSource& source, const AesKey* key) {
  TranslationReport report;
  std::optional<std::string> folder = TranslationFolder(language);
  if (!folder) return report;
  RowTranslations translations;
  tables.ForEachTable([&](auto& table, const std::string&) {
    const std::string name = std::decay_t<decltype(table)>::configName;
    bool hasTexts = false;
    // A dry pass that changes nothing; a table without texts needs no file, so its absence is not
    // reported.
    ForEachRowText(table, [&](int, const std::string&, std::string&) { hasTexts = true; });
    if (!hasTexts) return;
    const std::string path = "Json/" + *folder + "/" + name;
    std::optional<std::string> text = source(path);
    if (!text) {
      report.fileProblems.push_back("translations " + path + " are missing");
      return;
    }
    std::string plain = *text;
    if (key) {
      try {
        plain = JsonAes::DecryptStringFromAes(*text, *key);
      } catch (const JsonAesError& e) {
        report.fileProblems.push_back("translations " + path + ": " + e.what());
        return;
      }
    }
    if (std::string err = translations.addTable(name, plain); !err.empty())
      report.fileProblems.push_back("translations " + path + ": " + err);
  });
  // Runs even after file problems; every text of a table whose file failed then appears in
  // `missing` too.
  report.missing = ApplyTranslations(tables, translations);
  return report;
}

std::string UntranslatedLine(const UntranslatedText& t, LanguageType language) {
  // Any language but EN is named Traditional Chinese, so this suits only languages that have a
  // translation folder.
  const char* lang = language == LanguageType::EN ? "English" : "Traditional Chinese";
  return t.table + ": ID " + std::to_string(t.rowID) + ": " + t.key + " has no " + lang +
         " text; the Simplified Chinese is shown";
}

}  // namespace hl
