// Row texts in other languages: the placeholder comparison, the content check of
// translation files, and the loader that puts them over the Simplified Chinese.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "game/rules/tables/RowTexts.h"
#include "game/rules/tables/RowTranslations.h"
#include "tests/config/ConfigFixture.h"
#include "tools/contentcheck/TranslationCheck.h"

namespace hl::test {
namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

TEST(Placeholders, ATranslationKeepsEveryMarkerOfItsSource) {
  struct Case {
    const char* name;
    const char* source;
    const char* translation;
    // How many participant markers the check watches: 2 covers both xx and po, 1 covers xx alone.
    // So "xx went to the post office" passes with 1, while with 2 the po inside "post" is counted
    // as a second marker.
    int nameMarkers;
    const char* fault;  // a fragment of the first fault; "" when none
  } cases[] = {
      {"kept", "xx和po结婚了", "xx and po got married", 2, ""},
      {"name lost", "xx和po结婚了", "They got married", 2, "\"xx\" stands 0 times, the source has 1"},
      {"name added", "xx笑了", "xx laughed at xx", 1, "\"xx\" stands 2 times, the source has 1"},
      // A word that holds a marker is filled in too when the dialog has that participant.
      {"word holding a marker", "xx和po去了邮局", "xx and po went to the post office", 2,
       "\"po\" stands 2 times, the source has 1"},
      {"unfilled marker is just letters", "xx去了邮局", "xx went to the post office", 1, ""},
      {"money marker lost", "买房 /1001/", "Buy a house", 1, "placeholders none, the source has /1001/"},
      {"money markers swapped", "/1001/ 或 /1002/", "/1002/ or /1001/", 0, "placeholders /1002/ /1001/"},
      {"format argument lost", "还剩{0}天", "Days left", 0, "placeholders none, the source has {0}"},
      {"colour tag kept", "<color=#D71100>-5</color>", "<color=#D71100>-5</color>", 0, ""},
      {"colour tag unclosed", "<color=#D71100>-5</color>", "<color=#D71100>-5", 0, "colour tags"},
      {"closing tag first", "<color=#D71100>a</color>", "</color>a<color=#D71100>", 0, "closes no tag"},
  };
  for (const Case& c : cases) {
    auto faults = content::PlaceholderFaults(c.source, c.translation, c.nameMarkers);
    if (std::string(c.fault).empty()) {
      EXPECT_TRUE(faults.empty()) << c.name << ": " << (faults.empty() ? "" : faults.front());
    } else {
      ASSERT_FALSE(faults.empty()) << c.name;
      // The faults are joined before the search, so a row passes whichever of its faults holds the
      // fragment, and the order of the faults does not matter here.
      std::string all;
      for (const auto& f : faults) all += f + "\n";
      EXPECT_NE(all.find(c.fault), std::string::npos) << c.name << ": " << all;
    }
  }
}

// The fixture's row texts with every text "translated" as itself, by language.
class TranslationFiles : public ::testing::Test {
 protected:
  // Builds a complete set of translations from the loaded tables, so a test needs to change just
  // the cells it is about.
  void SetUp() override {
    LoadFixture(tables);
    // The directory carries the running test's name, so tests of this fixture that run at the same
    // time in separate processes do not overwrite each other's files. Clearing it first removes
    // what an interrupted run left behind.
    dir = fs::temp_directory_path() /
          ("hl-translations-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir);
    tables.ForEachTable([&](auto& table, const std::string&) {
      const std::string name = std::decay_t<decltype(table)>::configName;
      // Fills the nesting the files are written in, for example
      // files["en"]["GameEvent"]["10001"]["Title"]. The row ID becomes a string because JSON
      // object keys are strings; a number in the brackets would index an array instead.
      ForEachRowText(table, [&](int id, const std::string& key, std::string& text) {
        for (const char* lang : {"fcn", "en"}) files[lang][name][std::to_string(id)][key] = text;
      });
    });
  }
  void TearDown() override { fs::remove_all(dir); }
  // Writes one file per language and table from the present state of `files`. A file already on
  // disk is overwritten, but none is deleted, so erasing a table from `files` after a write leaves
  // its old file in place.
  void write() {
    for (const auto& [lang, byTable] : files.items())
      for (const auto& [table, rows] : byTable.items()) {
        fs::create_directories(dir / lang);
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // a check that follows reads the whole file.
        std::ofstream(dir / lang / (table + ".json")) << rows.dump(1);
      }
  }
  // Writes the files and returns one line for each fault found; an empty string means that the
  // check found none.
  std::string faults() {
    write();
    std::string out;
    for (const auto& f : content::CheckTranslations(tables, dir)) out += f.line() + "\n";
    return out;
  }

  // Serves as the source text that `files` is copied from and as the target that TranslateTables
  // changes in place.
  ConfigTables tables;
  fs::path dir;
  json files;
};

TEST_F(TranslationFiles, CompleteFilesPassAndEachFaultIsNamedByTableRowAndCell) {
  // The unedited copy has to pass first; otherwise the faults looked for below could not be put
  // down to the edits.
  EXPECT_EQ(faults(), "");
  files["en"]["GameEvent"]["10001"].erase("Title");
  files["fcn"]["GameEvent"]["10002"]["Extra"] = "多余";
  files["en"]["GameEvent"]["10010"]["EventOptions[0]"] = "Deposit";
  // Two professions the rules tell apart by name may not share one.
  files["en"]["GameOccupation"]["2"]["ProfessionName"] = "Teacher";
  // Rows 2 and 5 now share a name. The fault is expected on row 5, and it quotes the source name
  // of row 2.
  files["en"]["GameOccupation"]["5"]["ProfessionName"] = "Teacher";
  const std::string lines = faults();
  EXPECT_NE(lines.find("GameEvent 10001 Title: has no English text"), std::string::npos) << lines;
  EXPECT_NE(lines.find("GameEvent 10002 Extra: fcn: translates a text the table does not have"), std::string::npos)
      << lines;
  EXPECT_NE(lines.find("GameEvent 10010 EventOptions[0]: en: placeholders none, the source has /1001/"),
            std::string::npos)
      << lines;
  EXPECT_NE(lines.find("GameOccupation 5 ProfessionName: en: \"Teacher\" also names \"教师\" of row 2"),
            std::string::npos)
      << lines;
}

TEST_F(TranslationFiles, AMissingFileIsReported) {
  // Writes directly instead of calling faults(), which would create the removed file again before
  // checking.
  write();
  fs::remove(dir / "en" / "GameEvent.json");
  std::string lines;
  for (const auto& f : content::CheckTranslations(tables, dir)) lines += f.line() + "\n";
  EXPECT_NE(lines.find("GameEvent -: no English texts: en/GameEvent.json is missing"), std::string::npos) << lines;
}

TEST_F(TranslationFiles, TheLoaderPutsTheTranslationOverTheSourceAndKeepsTheSourceWhereThereIsNone) {
  files["en"]["GameEvent"]["10001"]["Title"] = "Off to School";
  files["en"]["GameEvent"]["10002"].erase("Title");
  std::map<std::string, std::string> plain;
  // The loader asks by path without an extension, so the keys look like "Json/en/GameEvent".
  for (const auto& [table, rows] : files["en"].items()) plain["Json/en/" + table] = rows.dump();
  // One unreadable file must cost just its own table: the single file problem expected below names
  // GameSchool, while GameEvent is still translated.
  plain["Json/en/GameSchool"] = "not json";
  auto source = [&](const std::string& path) -> std::optional<std::string> {
    auto it = plain.find(path);
    if (it == plain.end()) return std::nullopt;
    return it->second;
  };
  // A copy, taken before the call, because TranslateTables writes into the same Title field.
  const std::string before = tables._allEventDics.at(10002)->Title;
  TranslationReport r = TranslateTables(tables, LanguageType::EN, source, nullptr);
  EXPECT_EQ(tables._allEventDics.at(10001)->Title, "Off to School");
  EXPECT_EQ(tables._allEventDics.at(10002)->Title, before) << "the Simplified Chinese stays";
  ASSERT_EQ(r.fileProblems.size(), 1u);
  EXPECT_EQ(r.fileProblems[0], "translations Json/en/GameSchool: GameSchool: the translation file is not valid JSON");
  bool reported = false;
  for (const auto& m : r.missing) reported = reported || (m.table == "GameEvent" && m.rowID == 10002 && m.key == "Title");
  EXPECT_TRUE(reported);
  // The record is put together by hand, so this fixes the wording of the line independently of the
  // report above.
  EXPECT_EQ(UntranslatedLine({"GameEvent", 10002, "Title"}, LanguageType::EN),
            "GameEvent: ID 10002: Title has no English text; the Simplified Chinese is shown");
}

TEST_F(TranslationFiles, SimplifiedChineseReadsNoTranslation) {
  bool asked = false;
  // The flag shows whether the loader asked for a file at all. An empty report alone would not
  // prove that.
  auto source = [&](const std::string&) -> std::optional<std::string> {
    asked = true;
    return std::nullopt;
  };
  TranslationReport r = TranslateTables(tables, LanguageType::CN, source, nullptr);
  EXPECT_FALSE(asked);
  EXPECT_TRUE(r.fileProblems.empty());
  EXPECT_TRUE(r.missing.empty());
}

}  // namespace
}  // namespace hl::test
