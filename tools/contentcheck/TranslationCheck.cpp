/*
 * Compares the translation files of two languages with the texts of the loaded tables and returns
 * the differences as faults. CheckTranslations first works out how many name markers each event's
 * text may carry, then walks the tables twice per language. The first walk notes which texts the
 * tables have and reads the matching files; the second looks up each text, hands the pair to
 * PlaceholderFaults and then searches for translations without a source. The second walk reads
 * what the first one gathered, so the two can't be merged or swapped without care.
 */
#include "tools/contentcheck/TranslationCheck.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "game/rules/tables/RowTexts.h"
#include "game/rules/tables/RowTranslations.h"
#include "tools/contentcheck/NameMarkers.h"

namespace hl::content {

namespace fs = std::filesystem;

namespace {

// Counts matches that do not overlap: "xxx" holds "xx" once. `what` must not be empty, because the
// search moves on by its length and would stand still.
size_t count(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t pos = text.find(what); pos != std::string::npos; pos = text.find(what, pos + what.size())) ++n;
  return n;
}

// Matches come out in the order they stand in the text, which the comparison of money markers and
// arguments relies on.
std::vector<std::string> all(const std::string& text, const std::regex& re) {
  std::vector<std::string> out;
  for (std::sregex_iterator it(text.begin(), text.end(), re), end; it != end; ++it) out.push_back(it->str());
  return out;
}

// Where the colour tags of a text do not pair up; empty when they do.
std::string unclosedTag(const std::string& text) {
  static const std::regex tag("<color=#[0-9A-Fa-f]{6}>|</color>");
  int open = 0;
  // `open` is 0 or 1 between tags, since a second opening tag returns at once. So "</color>" with
  // nothing open takes it to -1 and fails, and a text that ends at 1 has an unclosed tag.
  for (const std::string& t : all(text, tag)) {
    if (t == "</color>") {
      if (--open < 0) return "a </color> closes no tag";
    } else if (open++ > 0) {
      return "a colour tag opens inside another";
    }
  }
  return open ? "a colour tag does not close" : "";
}

// An empty list reads "none", so a fault line still names both sides when one has no placeholders.
std::string joined(const std::vector<std::string>& v) {
  std::string s;
  for (const auto& x : v) {
    if (!s.empty()) s.push_back(' ');
    s.append(x);
  }
  return s.empty() ? "none" : s;
}

const char* languageName(const std::string& folder) { return folder == "en" ? "English" : "Traditional Chinese"; }

}  // namespace

std::vector<std::string> PlaceholderFaults(const std::string& source, const std::string& translation,
                                           int nameMarkers) {
  std::vector<std::string> faults;
  static const std::string markers[] = {"xx", "po", "mz"};
  // The count may exceed the three known markers, as it can come from an event's own number of
  // participants; the second bound keeps the index inside the array. With 2, "xx" and "po" are
  // compared and "mz" is left alone as ordinary letters.
  for (int k = 0; k < nameMarkers && k < 3; ++k) {
    size_t want = count(source, markers[k]), got = count(translation, markers[k]);
    if (want == got) continue;
    std::ostringstream line;
    line << '"' << markers[k] << "\" stands " << got << " times, the source has " << want;
    faults.push_back(line.str());
  }
  // Money markers and format arguments in the same order; colour tags as a set.
  static const std::regex money("/\\d+/"), arg("\\{\\d+\\}"), tag("<color=#[0-9A-Fa-f]{6}>|</color>");
  // The lists are compared element by element, so "{1} {0}" against a source of "{0} {1}" is a
  // fault although both hold the same arguments. The two patterns are checked apart, so an
  // argument may change sides with a money marker.
  for (const auto* re : {&money, &arg}) {
    auto want = all(source, *re), got = all(translation, *re);
    if (want != got) faults.push_back("placeholders " + joined(got) + ", the source has " + joined(want));
  }
  // A multiset ignores order but not number: two coloured words may swap places, while a colour
  // used twice in the source must be used twice here. Pairing is a separate test, as
  // "</color><color=#D71100>" has the right tags in the wrong order.
  auto want = all(source, tag), got = all(translation, tag);
  std::multiset<std::string> a(want.begin(), want.end()), b(got.begin(), got.end());
  if (a != b) faults.push_back("colour tags " + joined(got) + ", the source has " + joined(want));
  if (std::string u = unclosedTag(translation); !u.empty()) faults.push_back(u);
  return faults;
}

std::vector<TableFault> CheckTranslations(ConfigTables& tables, const fs::path& dir) {
  std::vector<TableFault> faults;
  // An event reached by a jump keeps the participants of the one it came from.
  std::map<int, int> eventMarkers;
  // A new id starts at 0, and the maximum keeps the larger count should an id occur twice. This
  // pass fills in the events' own counts before jumps raise them.
  for (const GameEvent& e : tables.gameEvent.datas) eventMarkers[e.ID] = std::max(eventMarkers[e.ID], NameMarkersOf(e));
  for (const GameEvent& e : tables.gameEvent.datas) {
    // Jump targets come from two places: the skip list, and the first cell of each of the eight
    // results when it parses as a number above 100. A smaller number there is not taken for an
    // event id.
    std::vector<int> targets(e.EventSkip.begin(), e.EventSkip.end());
    for (int ri = 1; ri <= 8; ++ri)
      if (const StrList& l = e.ResultIndex(ri); !l.empty())
        if (std::optional<int> v = ConfigTables::ParseDecimal(l[0]); v && *v > 100) targets.push_back(*v);
    // Counts are raised and not lowered: an event with 1 marker reached from one with 3 is checked
    // for 3.
    for (int t : targets)
      if (t > 100) eventMarkers[t] = std::max(eventMarkers[t], NameMarkersOf(e));
  }
  // Tables other than these two get 0, so "po" inside an ordinary word of a school or job name is
  // not counted as a marker.
  auto markersOf = [&](const std::string& table, int id) {
    if (table == "GameEvent") return eventMarkers[id];
    return table == "GameLoveEvent" ? 1 : 0;
  };
  for (const std::string lang : {"fcn", "en"}) {
    // Both collections start empty for each language, so a text present in one language can't hide
    // its absence in the other.
    RowTranslations translations;
    std::map<std::string, std::set<std::pair<int, std::string>>> sourceKeys;
    tables.ForEachTable([&](auto& table, const std::string&) {
      const std::string name = std::decay_t<decltype(table)>::configName;
      const auto& rows = table;
      ForEachRowText(rows, [&](int id, const std::string& key, const std::string&) { sourceKeys[name].insert({id, key}); });
      // A table without row texts needs no file. The return leaves just this table's callback, and
      // the walk goes on with the next one.
      if (!sourceKeys.count(name)) return;
      const fs::path file = dir / lang / (name + ".json");
      std::ifstream in(file, std::ios::binary);
      // A missing file is a fault of the whole table, hence row 0 and no field.
      if (!in) {
        faults.push_back({name, 0, "", std::string("no ") + languageName(lang) + " texts: " + lang + "/" + name +
                                           ".json is missing"});
        return;
      }
      std::ostringstream ss;
      ss << in.rdbuf();
      if (std::string err = translations.addTable(name, ss.str()); !err.empty())
        faults.push_back({name, 0, "", lang + "/" + name + ".json: " + err});
    });
    tables.ForEachTable([&](auto& table, const std::string&) {
      const std::string name = std::decay_t<decltype(table)>::configName;
      const auto& rows = table;
      ForEachRowText(rows, [&](int id, const std::string& key, const std::string& text) {
        const std::string* t = translations.find(name, id, key);
        // Without a translation there is nothing to compare, so this one fault stands for the
        // text.
        if (!t) {
          faults.push_back({name, id, key, std::string("has no ") + languageName(lang) + " text"});
          return;
        }
        for (const std::string& f : PlaceholderFaults(text, *t, markersOf(name, id)))
          faults.push_back({name, id, key, lang + ": " + f});
      });
      // The rules find an occupation or a major again by its name (GetRoleProfessionNameToID):
      // names the source keeps apart must stay apart.
      if (name == "GameOccupation") {
        // Professions and majors share this map, so a major translated like a profession is caught
        // too.
        std::map<std::string, std::pair<std::string, int>> seen;  // translation -> source, row
        ForEachRowText(rows, [&](int id, const std::string& key, const std::string& text) {
          if (key != "ProfessionName" && key.rfind("SpecialtyName[", 0) != 0) return;
          const std::string* t = translations.find(name, id, key);
          if (!t) return;
          // emplace keeps the first entry. If "A" in row 3 and "B" in row 7 both become "C", row 7
          // gets the fault and names "A" of row 3; a second "A" that becomes "C" is fine.
          auto [it, fresh] = seen.emplace(*t, std::make_pair(text, id));
          if (!fresh && it->second.first != text)
            faults.push_back({name, id, key, lang + ": \"" + *t + "\" also names \"" + it->second.first + "\" of row " +
                                                 std::to_string(it->second.second)});
        });
      }
      // The opposite direction: a translated cell whose row and key the source lacks, such as one
      // left behind when a row is removed.
      if (const auto* rowsOf = translations.table(name))
        for (const auto& [id, cells] : *rowsOf)
          for (const auto& [key, text] : cells)
            if (!sourceKeys[name].count({id, key}))
              faults.push_back({name, id, key, lang + ": translates a text the table does not have"});
    });
  }
  return faults;
}

}  // namespace hl::content
