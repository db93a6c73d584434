/*
 * Turns rows written in a test into the JSON text of a table, and fills a ConfigTables from the
 * fixture files with such texts put in place of some of them. EventTable and TriggerTable write
 * the text, padding short columns through list. LoadTables gathers all texts in a map before the
 * loader runs, and the loader then gets them from that map through a callback.
 */
#include "tests/rules/support/RuleTables.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "game/model/RecordFields.h"

namespace hl::test {

namespace {

// The length comes from n, not from v: {5} with n = 3 gives [5, 0, 0], and a longer v is cut.
// Strings are written without escaping, so they must hold no quote or backslash.
template <class T>
std::string list(const std::vector<T>& v, size_t n) {
  std::ostringstream s;
  s << "[";
  for (size_t i = 0; i < n; ++i) {
    if (i) s << ", ";
    if constexpr (std::is_same_v<T, std::string>)
      s << "\"" << (i < v.size() ? v[i] : std::string()) << "\"";
    else
      s << (i < v.size() ? v[i] : T{});
  }
  return s.str() + "]";
}

}  // namespace

std::string EventTable(const std::vector<EventRow>& rows) {
  std::ostringstream s;
  s << "{\"datas\": [";
  for (size_t r = 0; r < rows.size(); ++r) {
    const EventRow& e = rows[r];
    const size_t n = e.options.size();
    s << (r ? ",\n" : "\n") << "{\"ID\": " << e.id << ", \"EventType\": " << e.type
      << ", \"Conditions\": " << e.conditions << ", \"ConditionsTow\": " << e.conditionsTow
      << ", \"Title\": \"t\", \"EventText\": \"xx\", \"BAds\": " << list(e.bads, n)
      << ", \"EventOptions\": " << list(e.options, n) << ", \"Chance\": " << list(e.chance, n)
      << ", \"EventSkip\": " << list(e.skip, n);
    for (size_t k = 0; k < 8; ++k) {
      // A result column that was not given becomes ["0"], while a given one keeps its own length,
      // whatever the number of options.
      std::vector<std::string> res = k < e.results.size() ? e.results[k] : std::vector<std::string>{"0"};
      s << ", \"ResultIndex" << k + 1 << "\": " << list(res, res.size());
    }
    s << ", \"EventChance\": " << list(e.eventChance, n) << "}";
  }
  return s.str() + "\n]}";
}

std::string TriggerTable(const std::vector<TriggerRow>& rows) {
  std::ostringstream s;
  s << "{\"datas\": [";
  for (size_t r = 0; r < rows.size(); ++r) {
    const TriggerRow& t = rows[r];
    s << (r ? ",\n" : "\n") << "{\"ID\": " << t.id << ", \"YearSection\": [" << t.ageMin << ", " << t.ageMax
      << "], \"ConditionsOne\": 0, \"ConditionsTwo\": 0, \"ConditionsThree\": 0, \"ConditionsFour\": 0,"
         " \"ConditionsFive\": 0, \"ConditionsSix\": 0, \"EventType\": "
      << list(t.types, t.types.size()) << ", \"EventChance\": " << list(t.chances, t.chances.size()) << "}";
  }
  return s.str() + "\n]}";
}

void LoadTables(ConfigTables& tables, const std::map<std::string, std::string>& replaced) {
  eng::setLogEcho(false);
  namespace fs = std::filesystem;
  std::map<std::string, std::string> texts;
  for (const char* name : kTableNames) {
    std::ifstream in(fs::path(HEARTHLINE_SOURCE_DIR) / "tests/fixtures/content-min" /
                     (std::string(name) + ".json"));
    std::ostringstream ss;
    ss << in.rdbuf();
    texts[name] = ss.str();
  }
  // Runs after the files are read, so the test's text wins over the fixture's.
  for (const auto& [name, text] : replaced) texts[name] = text;
  TableLoadError e = tables.LoadPlainTables([&](const std::string& path) -> std::optional<std::string> {
    // Drops the first five characters of the path, which leaves the table name used as the key.
    auto it = texts.find(path.substr(5));
    if (it == texts.end()) return std::nullopt;
    return it->second;
  });
  // A failure returns from this function only; the SetUp that called it carries on.
  ASSERT_FALSE(e) << e.message;
}

}  // namespace hl::test
