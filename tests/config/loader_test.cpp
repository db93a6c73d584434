// Loading the tables: the cipher, the mapping onto records, the indexes, and the
// reason given for each kind of damaged table.
#include <gtest/gtest.h>

#include <filesystem>

#include <nlohmann/json.hpp>
#include <random>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/rules/tables/ConfigTables.h"
#include "game/rules/tables/JsonAes.h"
#include "game/rules/tables/PlayableTables.h"
#include "game/model/TableList.h"
#include "tests/config/ConfigFixture.h"

namespace hl::test {
namespace {

using json = nlohmann::json;

// Exercises the path from enciphered text to usable tables: Base64 and cipher, JSON, typed
// records, then lookup indexes. Most tests take the fixture's plain texts, damage one table,
// encipher the set again and load it into a fresh ConfigTables. They then check the returned
// TableLoadError, which is true in a condition when the load failed, or the loaded contents.
// Faults that load well but make the game unplayable are found by a separate call after a
// successful load.
TEST(JsonAes, RoundTripsAndReadsWrappedBase64) {
  AesKey key = ShippedKey();
  std::string plain = "{\"datas\": [{\"ID\": 1, \"NameStr\": \"中文\"}]}";
  std::string b64 = JsonAes::EncryptStringToAes(plain, key);
  EXPECT_EQ(JsonAes::DecryptStringFromAes(b64, key), plain);
  // Line breaks every 64 characters, as other Base64 writers put them, still decode.
  std::string wrapped;
  // substr() shortens the last piece by itself, so any length works. The final piece gets a line
  // break too, which covers trailing white space.
  for (size_t i = 0; i < b64.size(); i += 64) wrapped += b64.substr(i, 64) + "\n";
  EXPECT_EQ(JsonAes::DecryptStringFromAes(wrapped, key), plain);
}

// The key is 64 hex digits (32 bytes) and the vector 32 digits (16 bytes). Each refusal must name
// the setting at fault, so only one of the two is wrong at a time.
TEST(JsonAes, KeySettingsMustBeHexOfTheRightLength) {
  AesKey key;
  std::string error;
  // 62 digits are all valid hex but one byte short, so this is refused for its length alone.
  EXPECT_FALSE(JsonAes::KeyFromHex(std::string(62, 'a'), std::string(32, '0'), key, &error));
  EXPECT_NE(error.find("JsonAes.Key"), std::string::npos);
  // 31 digits and a "g" make the right length of 32, so the refusal comes from the digit.
  EXPECT_FALSE(JsonAes::KeyFromHex(std::string(64, 'a'), std::string(31, '0') + "g", key, &error));
  EXPECT_NE(error.find("JsonAes.Iv"), std::string::npos);
  // Upper-case digits are accepted as well.
  EXPECT_TRUE(JsonAes::KeyFromHex(std::string(64, 'F'), std::string(32, '0'), key, &error));
}

// The loader, the content check, the fuzz target and the cipher tool all walk the
// tables through ForEachTable: it must visit each table once, in the order of
// kTableNames, with its own resource path.
TEST(TableLoader, TheTableVisitorFollowsTheOneListOfTables) {
  // The tables stay empty, as the visit needs only their types and paths.
  ConfigTables t;
  std::vector<std::string> names, paths;
  t.ForEachTable([&](auto& table, const std::string& path) {
    // The visitor receives a reference, so decay_t strips it to reach the static name of the table
    // type.
    names.emplace_back(std::decay_t<decltype(table)>::configName);
    paths.push_back(path);
  });
  // The loop below indexes kTableNames by the visited count, so unequal lengths must stop the test
  // first.
  ASSERT_EQ(names.size(), kTableNames.size());
  for (size_t i = 0; i < names.size(); ++i) {
    EXPECT_EQ(names[i], kTableNames[i]);
    EXPECT_EQ(paths[i], "Json/" + names[i]);
  }
}

// Checks the indexes by content and order. Code that walks the events of a type or the levels of a
// unit relies on the file order being kept.
TEST(TableLoader, FixtureBuildsTheIndexes) {
  ConfigTables t;
  LoadFixture(t);
  ASSERT_EQ(t.gameEvent.datas.size(), 15u);
  // Events of one type stay in file order.
  const auto& skips = t._GameEventDic.at(EventType::EventSkip);
  ASSERT_EQ(skips.size(), 2u);
  EXPECT_EQ(skips[0]->ID, 10011);
  EXPECT_EQ(skips[1]->ID, 10012);
  EXPECT_EQ(t._allEventDics.at(10030)->ConditionsTow, 3);
  // UtilID 23 is level 4 of Dining; the Dining list keeps file order.
  const auto& dining = t._HoseConfigData.at(HoseUnitType::Dining);
  ASSERT_EQ(dining.size(), 4u);
  EXPECT_EQ(dining[3]->UtilID, 23);
  // Level 4 is the entry at index 3 of the Dining list, the one with UtilID 23.
  EXPECT_EQ(t.GetHomeConfigData(HoseUnitType::Dining, 4)->UtilName, "酒楼");
  ASSERT_EQ(t.gameSavesData.size(), 3u);
  EXPECT_EQ(t.gameSavesData[2]->Money, 6);
  // Fields that no operation reads are still carried.
  EXPECT_EQ(t.schoolData.datas[0].SchoolGrade, "小学");
  EXPECT_EQ(t.gameEventChance.datas[0].OperationMode, "除法");
}

// Loads the shipped content twice, enciphered from the built assets and plain from the source
// tables, and compares the two. It needs the assets to have been built.
TEST(TableLoader, ShippedTablesLoadAsBuilt) {
  // assets/Json is made by the build from content/tables with the shipped key.
  eng::Resources res(HEARTHLINE_ASSETS_DIR);
  ConfigTables t;
  TableLoadError e = t.LoadTables([&](const std::string& p) { return res.loadText(p); }, ShippedKey());
  ASSERT_FALSE(e) << e.message;
  ConfigTables plain;
  eng::Resources content(std::filesystem::path(HEARTHLINE_SOURCE_DIR) / "content/tables");
  // Paths arrive as "Json/GameEvent". Dropping the first five characters leaves the bare table
  // name, which is how the source folder is laid out.
  ASSERT_FALSE(plain.LoadPlainTables([&](const std::string& p) { return content.loadText(p.substr(5)); }));
  // Row counts are compared here, and below a value computed from the tables.
  EXPECT_EQ(t.gameEvent.datas.size(), plain.gameEvent.datas.size());
  EXPECT_EQ(t.gameLanguage.datas.size(), plain.gameLanguage.datas.size());
  EXPECT_EQ(t.GetFamilyRoleFirstTime(), plain.GetFamilyRoleFirstTime());
}

// A repeated language key does not fail the load, unlike a repeated event ID. The log names the ID
// of the later row, 77, while lookups keep returning the first row's text.
TEST(TableLoader, RepeatedLanguageKeyKeepsTheFirstRowAndLogsTheLaterID) {
  auto texts = FixtureTexts();
  json lang = json::parse(texts["GameLanguage"]);
  lang["datas"].push_back({{"ID", 77}, {"NameStr", "xinyouxi"}, {"ChineseSimplified", "别的"},
                           {"ChineseTraditional", "別的"}, {"English", "Other"}});
  texts["GameLanguage"] = lang.dump();
  // Must exist before the load, since the message is written while the index is built.
  eng::LogCapture log;
  ConfigTables t;
  ASSERT_FALSE(t.LoadTables(EncipheredSource(texts, ShippedKey()), ShippedKey()));
  EXPECT_TRUE(log.contains(eng::LogLevel::Error, "重复 id: 77"));
  EXPECT_EQ(t.GetLanguageStr("xinyouxi", LanguageType::EN), "New Game");
}

// Each case breaks a different stage and must be reported with that stage's reason. The cases that
// break the JSON encipher their text correctly, so they get past the cipher and fail only at the
// later step.
TEST(TableLoader, DamagedTableStopsTheLoadWithItsReason) {
  AesKey key = ShippedKey();
  AesKey otherKey = key;
  // Changing some bits of one byte is enough to make a different key, while its length stays
  // valid.
  otherKey.key[0] ^= 0x5a;
  struct Case {
    const char* what;
    const char* table;
    std::function<std::optional<std::string>(const std::string& plain)> cipherText;  // nullopt: missing
    const char* message;
  };
  // The returned function keeps its own copy of the key, so it does not depend on the reference
  // passed in.
  auto enc = [&](const AesKey& k) {
    return [k](const std::string& p) -> std::optional<std::string> { return JsonAes::EncryptStringToAes(p, k); };
  };
  // The braces and quotes of plain JSON are outside the Base64 alphabet. The cut text keeps 24
  // characters, which decode to 18 bytes: one AES block of 16 and 2 bytes over, so it can't be
  // deciphered.
  std::vector<Case> cases = {
      {"missing resource", "GameSchool", [](const std::string&) { return std::nullopt; },
       "GameSchool: resource Json/GameSchool is missing"},
      {"not Base64", "GameEvent", [](const std::string&) { return std::string("{\"datas\": []}"); },
       "GameEvent: not Base64 text"},
      {"another key", "GameEvent", enc(otherKey), "GameEvent: cannot be deciphered (wrong key or padding)"},
      {"cut short", "GameHose",
       [&](const std::string& p) { return JsonAes::EncryptStringToAes(p, key).substr(0, 24); },
       "GameHose: cannot be deciphered (wrong key or padding)"},
      {"not JSON", "GameSave", [&](const std::string&) { return JsonAes::EncryptStringToAes("{\"datas\": [", key); },
       "GameSave: not JSON"},
      {"no datas", "GameSave", [&](const std::string&) { return JsonAes::EncryptStringToAes("[1, 2]", key); },
       "GameSave: not a table: the text must be an object with a \"datas\" list"},
  };
  for (const Case& c : cases) {
    auto texts = FixtureTexts();
    auto base = EncipheredSource(texts, key);
    std::string plain = texts[c.table];
    std::string path = std::string("Json/") + c.table;
    // Replaces the text of one path only. The other tables come from the intact source, so the
    // error can be blamed on the damaged one.
    auto source = [&](const std::string& p) -> std::optional<std::string> {
      return p == path ? c.cipherText(plain) : base(p);
    };
    ConfigTables t;
    TableLoadError e = t.LoadTables(source, key);
    EXPECT_EQ(e.table, c.table) << c.what;
    // rfind with position 0 tests for a prefix. The message may go on after it, for example with
    // the JSON parser's own detail.
    EXPECT_EQ(e.message.rfind(c.message, 0), 0u) << c.what << ": " << e.message;
    // Nothing after the damaged table is loaded, and no index is built.
    EXPECT_TRUE(t.gameAcheve.datas.empty()) << c.what;
    EXPECT_TRUE(t._allEventDics.empty()) << c.what;
  }
}

// Rows are counted from 1 in messages but list elements from 0: index 2 in the case gives "row 3",
// while the "x" in [0, "x"] is "element 1". The ID is given too, so the row can be found by
// either.
TEST(TableLoader, FieldOfTheWrongTypeNamesRowIdAndField) {
  struct Case {
    const char* table;
    int row;  // 0-based row to damage
    const char* field;
    json value;
    const char* message;
  } cases[] = {
      {"GameEvent", 2, "EventType", "8", "GameEvent: row 3 (ID 10010): field \"EventType\" must be a number"},
      {"GameEvent", 0, "EventSkip", json::array({0, "x"}),
       "GameEvent: row 1 (ID 10001): field \"EventSkip\" element 1 must be a number"},
      {"GameEvent", 0, "EventOptions", "a", "GameEvent: row 1 (ID 10001): field \"EventOptions\" must be a list of texts"},
      {"GameInitStats", 1, "Health", json::array({60, 101}),
       "GameInitStats: row 2 (ID 2): field \"Health\" element 0 must be a text"},
      {"GameBasics", 0, "Gold", 2.5, "GameBasics: row 1 (ID 1): field \"Gold\" must be a whole 32-bit number"},
      {"GameBasics", 0, "BeginTime", 19900101, "GameBasics: row 1 (ID 1): field \"BeginTime\" must be a text"},
  };
  AesKey key = ShippedKey();
  for (const Case& c : cases) {
    auto texts = FixtureTexts();
    json j = json::parse(texts[c.table]);
    // Overwrites one field with a value that is valid JSON but of the wrong kind, so the text
    // parses and the fault appears only when it is mapped onto the record.
    j["datas"][c.row][c.field] = c.value;
    texts[c.table] = j.dump();
    ConfigTables t;
    TableLoadError e = t.LoadTables(EncipheredSource(texts, key), key);
    // The whole message is compared, as these reasons are worded by the loader itself.
    EXPECT_EQ(e.message, c.message);
  }
}

// Index 4 is row 5, which takes the ID of row 1. Both positions are named, so the two rows can be
// compared.
TEST(TableLoader, RepeatedEventIdStopsBeforeTheLaterTables) {
  auto texts = FixtureTexts();
  json j = json::parse(texts["GameEvent"]);
  j["datas"][4]["ID"] = 10001;
  texts["GameEvent"] = j.dump();
  ConfigTables t;
  TableLoadError e = t.LoadTables(EncipheredSource(texts, ShippedKey()), ShippedKey());
  EXPECT_EQ(e.message, "GameEvent: row 5 (ID 10001): duplicate event ID (first at row 1)");
  // Languages and saves stay empty because the load ends at the event table.
  EXPECT_TRUE(t._AllLanguageData.empty());
  EXPECT_TRUE(t.gameSavesData.empty());
}

// Tables that read well but would hold the game for ever or fail at every start
// are refused before a family plays on them (the loader stops on the first fault).
TEST(TableLoader, JumpLoopsAndCostIdsBeyondAnIntAreRefused) {
  // The event rows at index 2, 3 and 4 are 10010, 10011 and 10012, and each already leads to the
  // next. Pointing the last back at 10010 therefore closes a ring of three. The cost ID
  // 99999999999 is above 2147483647, the largest 32-bit int.
  const struct {
    const char* what;
    std::function<void(json&)> damage;
    const char* fault;
  } cases[] = {
      {"an event that jumps to itself", [](json& j) { j["datas"][3]["EventSkip"][0] = 10011; },
       "GameEvent 10011 EventSkip[0]: jumps lead back in a loop (10011 -> 10011)"},
      {"a result list that leads back", [](json& j) { j["datas"][4]["ResultIndex1"][0] = "10010"; },
       "GameEvent 10012 ResultIndex1: jumps lead back in a loop (10010 -> 10011 -> 10012 -> 10010)"},
      {"a cost id beyond an int", [](json& j) { j["datas"][2]["EventOptions"][0] = "首付/99999999999/"; },
       "GameEvent 10010 EventOptions[0]: cost id /99999999999/ is beyond the int range"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto texts = FixtureTexts();
    json j = json::parse(texts["GameEvent"]);
    c.damage(j);
    texts["GameEvent"] = j.dump();
    ConfigTables t;
    // The damaged tables must load without an error, which shows that the types are right and that
    // only the playability check can catch these faults.
    ASSERT_FALSE(t.LoadTables(EncipheredSource(texts, ShippedKey()), ShippedKey()));
    std::vector<TableFault> faults = PlayableTablesFaults(t);
    // Guards front(), which is undefined on an empty list.
    ASSERT_FALSE(faults.empty());
    EXPECT_EQ(faults.front().line(), c.fault);
  }
  // The untouched fixture must give no faults, or the cases above would prove nothing.
  ConfigTables whole;
  ASSERT_FALSE(whole.LoadTables(EncipheredSource(FixtureTexts(), ShippedKey()), ShippedKey()));
  EXPECT_TRUE(PlayableTablesFaults(whole).empty());
}

// An absent field is allowed and keeps the record's default, here 0, while a field that is present
// with the wrong type is an error.
TEST(TableLoader, MissingKeysKeepTheirDefaults) {
  auto texts = FixtureTexts();
  json j = json::parse(texts["GameHose"]);
  j["datas"][0].erase("UnitLock");
  texts["GameHose"] = j.dump();
  ConfigTables t;
  ASSERT_FALSE(t.LoadTables(EncipheredSource(texts, ShippedKey()), ShippedKey()));
  EXPECT_EQ(t.gameHose.datas[0].UnitLock, 0);
}

// Damages the plain text, not the enciphered one. Otherwise nearly every change would stop at the
// cipher and the JSON reader and field mapping would hardly be reached.
TEST(TableLoader, DamagedBytesGiveAReasonNeverACrash) {
  // Seeded byte damage anywhere in a table: the loader names the table or copes.
  auto texts = FixtureTexts();
  // Each round starts from this copy, since the map entry is overwritten and damage would
  // otherwise add up.
  const std::string original = texts["GameEvent"];
  // A fixed seed repeats the same 300 damaged texts on each run, so the index printed on failure
  // is enough to reproduce one.
  std::mt19937 gen(2024);
  for (int i = 0; i < 300; ++i) {
    std::string damaged = original;
    int flips = 1 + static_cast<int>(gen() % 4);
    for (int k = 0; k < flips; ++k) damaged[gen() % damaged.size()] = static_cast<char>(gen() % 256);
    // About one text in three is also cut, to any length from 0 to one below the full size, so an
    // empty text can occur.
    if (gen() % 3 == 0) damaged.resize(gen() % damaged.size());
    texts["GameEvent"] = damaged;
    ConfigTables t;
    eng::LogCapture quiet;
    TableLoadError e;
    ASSERT_NO_THROW(e = t.LoadPlainTables([&](const std::string& p) -> std::optional<std::string> {
      return texts.at(p.substr(5));
    })) << i;
    // A load that succeeds is fine too: a changed byte inside a text can leave a valid table. If
    // it fails, the reason must name GameEvent, the one table that was touched.
    if (e) {
      EXPECT_EQ(e.message.rfind("GameEvent: ", 0), 0u) << e.message;
    }
  }
}

}  // namespace
}  // namespace hl::test
