// The content check: the shipped content and the fixture pass, and each kind of
// fault seeded into a copy of the fixture is reported on its table, row and field.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <nlohmann/json.hpp>

#include "game/model/UsedLanguageKeys.h"
#include "tools/contentcheck/ContentCheck.h"

namespace hl::test {
namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

// Runs the content check over whole folders and compares the fault lines it reports. The shipped
// tables and the unchanged fixture must give no faults. For the rest, the fixture class copies the
// fixture into a temporary folder, a test damages one table there through JSON or adds or removes
// a file, and the check runs on that copy. Its report is flattened to text, one fault per line,
// and searched for the expected wording. The source fixture is only read, so damage in one test
// can't reach another.
const fs::path kFixture = fs::path(HEARTHLINE_SOURCE_DIR) / "tests/fixtures/content-min";

// The fixture carries only the keys the config code itself looks up; the game's
// whole list is proved on the shipped content.
const std::vector<std::string_view> kFixtureKeys{"rizhizhuanye"};

// Checks a damaged copy against the short key list. Without that list, keys that the fixture does
// not carry would show up as faults of their own and hide the seeded one. An empty panels path
// means that no panel folder is named.
content::Report CheckFixtureCopy(const fs::path& dir, const fs::path& panels = {}) {
  return content::CheckFolder(dir, false, panels, &kFixtureKeys);
}

// Joins the faults into one text, each ended by a line break, so a report without faults gives an
// empty string. Tests can then search for a fragment, or compare the whole text when no other
// fault may appear.
std::string Lines(const content::Report& r) {
  std::string s;
  for (const auto& f : r.faults) s += f.line() + "\n";
  return s;
}

TEST(ContentCheck, ShippedContentAndFixturePass) {
  // The null key list stands for the game's whole list, so each text the code looks up must exist
  // in the shipped language table. Panels and translations are checked in the same run.
  content::Report shipped = content::CheckFolder(fs::path(HEARTHLINE_SOURCE_DIR) / "content/tables", false,
                                                 fs::path(HEARTHLINE_ASSETS_DIR) / "panels", nullptr,
                                                 fs::path(HEARTHLINE_SOURCE_DIR) / "content/translations");
  // The fault lines are streamed into the failure message, so a broken table can be found from the
  // test log alone.
  EXPECT_TRUE(shipped.faults.empty()) << Lines(shipped);
  content::Report fixture = content::CheckFolder(kFixture, true, {}, &kFixtureKeys);
  EXPECT_TRUE(fixture.faults.empty()) << Lines(fixture);
  // Stops here when there are no statistics, because front() on an empty list is undefined.
  ASSERT_FALSE(fixture.stats.empty());
  EXPECT_EQ(fixture.stats.front(), "events: 15");
}

// insert() returns false in its second part when the key is already in the set, so a repeat is
// reported by name and the loop goes on to find further repeats.
TEST(ContentCheck, EveryUsedLanguageKeyIsUnique) {
  std::set<std::string_view> seen;
  for (std::string_view k : kUsedLanguageKeys) EXPECT_TRUE(seen.insert(k).second) << "listed twice: " << k;
}

// Gives each test a private, writable copy of the fixture, with helpers to read a table, change a
// row by ID and write it back.
class SeededFault : public ::testing::Test {
 protected:
  // Rebuilds the folder from nothing, so it can be called again within a test to undo earlier
  // damage. The path depends only on the seed and the test name, so a second call lands on the
  // same folder.
  void SetUp() override {
    dir = fs::temp_directory_path() / ("hl-content-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                       "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an earlier call or an aborted run left. copy_file refuses to overwrite an
    // existing file by default, so the copy below would throw without this step.
    fs::remove_all(dir);
    fs::create_directories(dir);
    // Copies one level only. The fixture folder must hold plain files, as copy_file fails on a
    // directory.
    for (const auto& e : fs::directory_iterator(kFixture)) fs::copy_file(e.path(), dir / e.path().filename());
  }
  void TearDown() override { fs::remove_all(dir); }

  // Parses the copy in the temporary folder, not the source fixture. A table that is not valid
  // JSON throws here and fails the test.
  json table(const std::string& name) {
    std::ifstream in(dir / (name + ".json"));
    return json::parse(in);
  }
  // The stream is a temporary that closes at the end of the statement, so the text is fully on
  // disk before the check opens the file.
  void save(const std::string& name, const json& j) { std::ofstream(dir / (name + ".json")) << j.dump(1); }
  // Returns a reference into j, so a change made through it is what save() writes. It stays valid
  // only while the list is not resized. An unknown ID marks the test as failed but still returns
  // the first row, so the caller has something to write to.
  json& row(json& j, int id) {
    for (auto& r : j["datas"])
      if (r["ID"] == id) return r;
    ADD_FAILURE() << "no row " << id;
    return j["datas"][0];
  }

  fs::path dir;
};

// Each case seeds one fault, and the check must name it by table, row and field. The fragment is
// searched for, not compared with the whole report, because one change may cause further faults: a
// changed ID, for instance, also affects rows that refer to it.
TEST_F(SeededFault, EachKindIsReported) {
  struct Case {
    const char* table;
    // Changes the parsed table in place. It runs after the copy is fresh and before the table is
    // saved.
    std::function<void(json&)> damage;
    const char* expected;  // a fragment of one fault line
  };
  // Rows are chosen by ID through row(), but erase() takes a 0-based position, so those cases
  // depend on the row order of the fixture. Some cases also build on jumps already there: 10011
  // leads to 10012, so pointing 10012 back at 10011 closes the ring 10011 -> 10012 -> 10011. The
  // fault is reported on 10012, the row that was changed.
  std::vector<Case> cases = {
      {"GameEvent", [&](json& j) { row(j, 10010)["EventType"] = "8"; },
       "row 3 (ID 10010): field \"EventType\" must be a number"},
      {"GameEvent", [&](json& j) { row(j, 10010)["Chance"] = json::array({0, 50}); },
       "GameEvent 10010 Chance: has 2 cells for 3 options"},
      {"GameEvent", [&](json& j) { row(j, 10012)["EventOptions"] = json::array({"好吧"}); },
       "GameEvent 10012 EventOptions: has 1 options; events have 2 to 5"},
      {"GameEvent", [&](json& j) { row(j, 10012)["ID"] = 10011; }, "GameEvent 10011 ID: repeated ID"},
      {"GameEvent", [&](json& j) { row(j, 10010)["EventOptions"][0] = "首付/1009/"; },
       "GameEvent 10010 EventOptions[0]: cost 1009 in \"/1009/\" is not a GameEventCost ID"},
      {"GameEvent", [&](json& j) { row(j, 10010)["ResultIndex1"][4] = "1003"; },
       "GameEvent 10010 ResultIndex1[4]: money 1003 is above 1000"},
      {"GameEvent", [&](json& j) { row(j, 10010)["ResultIndex3"][2] = "-1500"; },
       "GameEvent 10010 ResultIndex3[2]: income -1500 is above 1000"},
      {"GameEvent", [&](json& j) { row(j, 10010)["ResultIndex2"][3] = "9"; },
       "GameEvent 10010 ResultIndex2[3]: stats 9 is not a GameEventStats ID"},
      {"GameEvent", [&](json& j) { row(j, 10010)["Chance"][1] = 150; },
       "GameEvent 10010 Chance[1]: chance 150 is not a GameEventChance ID"},
      {"GameEvent", [&](json& j) { row(j, 10010)["EventChance"][0] = 102; },
       "GameEvent 10010 EventChance[0]: chance 102 is not a GameEventChance ID"},
      {"GameEvent", [&](json& j) { row(j, 10010)["EventSkip"][2] = 10099; },
       "GameEvent 10010 EventSkip[2]: jump target 10099 does not exist"},
      {"GameEvent", [&](json& j) { row(j, 10010)["EventSkip"][2] = 10020; },
       "GameEvent 10010 EventSkip[2]: jump target 10020 has type 7"},
      {"GameEvent", [&](json& j) { row(j, 10011)["ResultIndex3"][0] = "10001"; },
       "GameEvent 10011 ResultIndex3: jump target 10001 has type 1"},
      {"GameEvent", [&](json& j) { row(j, 10011)["EventSkip"][0] = 10011; },
       "GameEvent 10011 EventSkip[0]: jumps lead back in a loop (10011 -> 10011)"},
      {"GameEvent", [&](json& j) { row(j, 10012)["EventSkip"][1] = 10011; },
       "GameEvent 10012 EventSkip[1]: jumps lead back in a loop (10011 -> 10012 -> 10011)"},
      {"GameEvent", [&](json& j) { row(j, 10012)["ResultIndex1"][0] = "10011"; },
       "GameEvent 10012 ResultIndex1: jumps lead back in a loop (10011 -> 10012 -> 10011)"},
      {"GameEvent", [&](json& j) { row(j, 10010)["EventOptions"][0] = "首付/99999999999/"; },
       "GameEvent 10010 EventOptions[0]: cost id /99999999999/ is beyond the int range"},
      {"GameEvent",
       [&](json& j) {
         json& r = row(j, 10012);
         // Five options are still within the allowed 2 to 5, so the count check passes and only
         // the fifth, at index 4, is reported as never shown.
         r["EventOptions"] = json::array({"一", "二", "三", "四", "五"});
         // The lists that run parallel to the options grow to five cells as well. Otherwise they
         // would be reported for their length, as in the case with 2 cells for 3 options.
         for (const char* k : {"BAds", "Chance", "EventSkip", "EventChance"}) r[k] = json::array({0, 0, 0, 0, 0});
       },
       "GameEvent 10012 EventOptions[4]: is never shown"},
      {"GameEventChance", [&](json& j) { row(j, 101)["ChanceNumber"] = json::array({0, 2, 2, 2}); },
       "GameEventChance 101 ChanceNumber[0]: divides the stat by 0"},
      {"GameEvent", [&](json& j) { row(j, 10001)["EventText"] = "xx和po去上学。"; },
       "GameEvent 10001 EventText: \"po\" names participant 2, but the event has at most 1"},
      {"GameEvent", [&](json& j) { row(j, 10020)["ResultIndex1"][1] = "xx、po和mz"; },
       "GameEvent 10020 ResultIndex1[1]: \"mz\" names participant 3, but the event has at most 2"},
      {"GameEvent", [&](json& j) { row(j, 10010)["ResultIndex4"] = json::array({"1", "text"}); },
       "GameEvent 10010 ResultIndex4: an outcome needs at least 5 elements"},
      {"GameEvent", [&](json& j) { j["datas"].erase(8); }, "GameEvent - ID: event 10121 (the old-age death draw) is missing"},
      {"GameEvent", [&](json& j) { row(j, 10132)["EventType"] = 18; }, "GameEvent 10132 EventType: game over must have type 20"},
      {"GameEvent", [&](json& j) { row(j, 10141)["EventType"] = 8; }, "GameEvent - EventType: no event of type 16 EventHappyLow"},
      {"GameEvent", [&](json& j) { row(j, 10142)["EventType"] = 24; row(j, 10142)["Conditions"] = 1; },
       "GameOccupation - Profession: occupation 2 has no EventBelongOccupation event"},
      {"GameEvent", [&](json& j) { row(j, 10142)["EventType"] = 24; row(j, 10142)["Conditions"] = 8; },
       "GameEvent 10142 Conditions: occupation 8 does not exist"},
      {"GameTriggerChance", [&](json& j) { row(j, 4)["ConditionsThree"] = 0; },
       "GameTriggerChance 4 ConditionsThree: offers births (type 7) but does not require a married member"},
      {"GameTriggerChance", [&](json& j) { row(j, 2)["EventChance"] = json::array({70, 90}); },
       "GameTriggerChance 2 EventChance: cumulative values must end at 100"},
      {"GameTriggerChance", [&](json& j) { row(j, 2)["EventChance"] = json::array({70, 60, 100}); },
       "GameTriggerChance 2 EventChance: must be as long as EventType"},
      {"GameTriggerChance", [&](json& j) { row(j, 3)["EventChance"] = json::array({60, 50}); },
       "GameTriggerChance 3 EventChance: cumulative values must not fall"},
      {"GameTriggerChance", [&](json& j) { row(j, 1)["EventType"] = json::array({14}); },
       "GameTriggerChance 1 EventType: no event has type 14"},
      {"GameHoseConfig", [&](json& j) { row(j, 4)["OccpID"] = json::array({201, 209}); },
       "GameHoseConfig 4 OccpID: post 209 does not exist in GameHoseGold"},
      {"GameHoseConfig", [&](json& j) { j["datas"].erase(4); },  // Dining level 3 of 4
       "GameHose 2 UnitLv: reaches level 3 of type 2, which GameHoseConfig lacks"},
      {"GameHose", [&](json& j) { row(j, 3)["UnitLv"] = 3; }, "GameHose 3 UnitLv: level 3 outside 1..2"},
      {"GameOccupation", [&](json& j) { row(j, 3)["AcheveID"] = 7; },
       "GameOccupation 3 AcheveID: achievement 7 does not exist"},
      {"GameOccupation", [&](json& j) { row(j, 5)["SpecialtyID"] = json::array({"201"}); },
       "GameOccupation 5 SpecialtyID: specialty 201 also belongs to occupation ID 2"},
      {"GameOccupation", [&](json& j) { row(j, 1)["WorkingMoney"] = json::array({"90", "1五0"}); },
       "GameOccupation 1 WorkingMoney: cell 1 \"1五0\" is not a decimal integer"},
      {"GameOccupation",
       [&](json& j) {
         // Zeroes each row that needs no achievement, which leaves no profession a new player
         // could be given. Changing just one of them would leave the others eligible.
         for (auto& r : j["datas"])
           if (r["AcheveID"] == 0) r["Profession"] = 0;
       },
       "GameOccupation - Profession: no row free of achievements with a non-zero Profession"},
      {"GameInitStats", [&](json& j) { j["datas"].erase(2); }, "GameInitStats - ID: no row 3"},
      {"GameLanguage", [&](json& j) { row(j, 1)["English"] = ""; },
       "GameLanguage 1 English: key \"rizhizhuanye\" used by the code has no text"},
      {"GameLanguage", [&](json& j) { row(j, 1)["NameStr"] = "other"; },
       "GameLanguage - NameStr: key \"rizhizhuanye\" used by the code is missing"},
      {"GameLanguage", [&](json& j) { row(j, 3)["NameStr"] = "xinyouxi"; },
       "GameLanguage 3 NameStr: key \"xinyouxi\" is repeated"},
      {"GameEventCost", [&](json& j) { row(j, 1001)["Section"] = json::array({5}); },
       "GameEventCost 1001 Section: must hold [low, high)"},
      {"GameSchool", [&](json& j) { j["datas"].erase(0); }, "GameSchool 1 ID: school level 1 must be row 1"},
      {"GameBasics", [&](json& j) { j["datas"][0]["BeginTime"] = "1990-01-01"; },
       "GameBasics 1 BeginTime: \"1990-01-01\" is not a date"},
      {"GameSave", [&](json& j) { j["datas"][0]["ID"] = 4; }, "GameSave - ID: no slot 1"},
      {"GameAcheve", [&](json& j) { j["datas"][0]["Extra"] = 1; },
       "field \"Extra\" is not a field of GameAcheve"},
  };
  for (const Case& c : cases) {
    // Restores the whole fixture before each case. Without it the damage of earlier cases would
    // pile up, and an expected line could come from the wrong case.
    SetUp();
    json j = table(c.table);
    c.damage(j);
    save(c.table, j);
    content::Report r = CheckFixtureCopy(dir);
    std::string lines = Lines(r);
    // A failed case prints the full report and the loop continues, so one run shows each case that
    // no longer matches.
    EXPECT_NE(lines.find(c.expected), std::string::npos) << "expected: " << c.expected << "\ngot:\n" << lines;
  }
}

// Keys used by panels must have a text too. Component a uses a key the fixture has, and b one it
// lacks. The plain Text component carries no key and must be ignored.
TEST_F(SeededFault, PanelKeyWithoutATextIsReported) {
  fs::path panels = dir / "panels";
  // The panel folder sits inside the copy, so TearDown removes it with the tables.
  fs::create_directories(panels);
  std::ofstream(panels / "uiTest.json") << R"({"name": "uiTest", "children": [{"name": "a", "components": [
      {"type": "Text", "text": "x"}, {"type": "TextLanguage", "NameStr": "Btn_Close"}]}, {"name": "b",
      "components": [{"type": "TextLanguage", "NameStr": "Btn_Nowhere"}]}]})";
  content::Report r = CheckFixtureCopy(dir, panels);
  // Compares the whole report, which also proves that Btn_Close and the plain text raise nothing
  // and that the extra folder does not disturb the table check.
  EXPECT_EQ(Lines(r), "GameLanguage - NameStr: key \"Btn_Nowhere\" used by panel uiTest.json is missing\n");
}

// A missing file must become a fault in the report, not an exception. Only a fragment is searched
// for, since GameHoseConfig refers to posts in this table and may add faults of its own.
TEST_F(SeededFault, MissingTableIsReported) {
  fs::remove(dir / "GameHoseGold.json");
  content::Report r = CheckFixtureCopy(dir);
  EXPECT_NE(Lines(r).find("GameHoseGold -: file GameHoseGold.json is missing"), std::string::npos) << Lines(r);
}

}  // namespace
}  // namespace hl::test
