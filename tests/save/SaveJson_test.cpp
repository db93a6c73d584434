// The save file text: golden files byte for byte, round trips, escapes, and what
// the reader does with keys it does not know, keys that are missing and values
// of the wrong kind.
#include "game/model/SaveJson.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <random>
#include <sstream>

namespace hl {
namespace {

// Tests the save text on its own, without booting the game. Text goes through ReadSaveJson into a
// record, CheckSaveUsable judges the record, and WriteSaveJson turns it back into text. The reader
// throws SaveFormatError, naming the place, for bad JSON or a value of the wrong kind; the check
// returns a problem text for a record that was read but cannot be played, or an empty string if it
// can. Fixtures are read in binary so that they compare byte for byte, and one that cannot be
// found reads as empty.
std::string Fixture(const std::string& name) {
  std::ifstream in(std::string(HEARTHLINE_SOURCE_DIR) + "/tests/fixtures/saves/" + name, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// The other texts of the entry are left at their defaults, so the golden file also fixes how unset
// texts are written.
std::shared_ptr<RoleLogData> Log(const char* time, const char* school) {
  auto l = std::make_shared<RoleLogData>();
  l->LogType = 1;
  l->LogTime = time;
  l->text1 = school;
  return l;
}

// The family of small_family.json, made the way the game makes records.
PlayerSaveData SmallFamily() {
  PlayerSaveData s;
  // A new PlayerSaveData already holds a tree node with its family record, and that record holds a
  // spouse record. This is why they can be dereferenced here without being made first.
  auto& f = *s.roleTreeNode->familyData;
  s.roleTreeNode->BRoot = 1;
  f.RoleCreater = 1;
  f.RoleID = 10000001;
  f.Name = "Leo";
  f.RoleIcon = 3;
  f.RoleYear = 25;
  f.RoleOccupation = 5;
  f.RoleWork = 1;
  // Four entries, the length CheckSaveUsable asks for.
  f.RoleSchoolID = {1, 2, 3, 0};
  f.RoleEvenID = {10001, 10002, 10003};
  f.EventRoleID = {};
  f.RoleIntelligence = 90;
  f.RoleCharm = 61;
  f.RoleHealth = 95;
  f.RoleHappy = 70;
  f.RoleProficiency = 41;
  f.RoleProficiencyID = 2;
  f.RoleEconomy = 152;
  f.RoleMate = 1;
  f.roleLogData = {Log("1974-1-1", "Oak Primary"), Log("1980-1-1", "River Middle"),
                   Log("1983-1-1", "Lake High")};
  auto& m = *f.mateData;
  m.RoleID = 10000002;
  m.Name = "Mia";
  m.RoleIcon = 2;
  m.RoleSex = 1;
  m.RoleYear = 24;
  m.RoleOccupation = 3;
  m.RoleWork = 1;
  m.RoleSchoolID = {2, 5, 1, 0};
  m.RoleEvenID = {};
  m.EventRoleID = {};
  m.RoleIntelligence = 70;
  m.RoleCharm = 88;
  m.RoleHealth = 75;
  m.RoleHappy = 66;
  m.RoleProficiency = 12;
  m.RoleEconomy = 130;
  m.roleLogData = {Log("1966-1-1", "Pine Primary"), Log("1972-1-1", "Hill Middle")};

  auto baby = std::make_shared<TreeNode>();
  auto& b = *baby->familyData;
  b.RoleCreater = 1;
  b.RoleID = 10000003;
  b.Name = "";
  b.RoleIcon = 4;
  b.RoleSex = 1;
  b.RoleYear = 1;
  b.RoleSchoolID = {0, 0, 0, 0};
  b.RoleEvenID = {};
  b.EventRoleID = {};
  b.RoleIntelligence = 35;
  b.RoleCharm = 50;
  b.RoleHealth = 90;
  b.RoleHappy = 80;
  // A negative value, so the golden file covers the minus sign too.
  b.RoleEconomy = -25;
  s.roleTreeNode->Children.push_back(baby);

  auto home = std::make_shared<HoseData>();
  home->mUnitID = 1;
  home->mLeve = 1;
  home->mRoleID = {10000001, 10000002, 10000003};
  s.hoseDatas.push_back(home);
  s.NowYear = 1993;
  s.YearEventRole = {};
  for (int ymd : {19930412, 19931107}) {
    auto t = std::make_shared<TriggerEventData>();
    t->EventYMD = ymd;
    s.triggerEventDatas.push_back(t);
  }
  s.triggerYear = 2010;
  return s;
}

TEST(SaveJson, WriterProducesTheGoldenFile) {
  // Compares the whole text, so key order, spacing and the defaults of fields not set above all
  // count. A change to any of them changes the save format.
  EXPECT_EQ(WriteSaveJson(SmallFamily()), Fixture("small_family.json"));
}

TEST(SaveJson, LoadThenSaveGivesTheSameBytes) {
  for (const char* name : {"small_family.json", "chinese_family.json"}) {
    SCOPED_TRACE(name);
    std::string text = Fixture(name);
    // Stops at a fixture that was not found, instead of failing later in the reader with a
    // misleading message.
    ASSERT_FALSE(text.empty());
    auto save = ReadSaveJson(text);
    ASSERT_TRUE(save);
    EXPECT_EQ(CheckSaveUsable(*save), "");
    // Works because the fixtures are in the writer's own form. Other spellings of the same values
    // are read too but would not come back the same.
    EXPECT_EQ(WriteSaveJson(*save), text);
  }
  std::string acheve = Fixture("acheve.json");
  EXPECT_EQ(WriteAcheveJson(*ReadAcheveJson(acheve)), acheve);
}

TEST(SaveJson, ReaderDecodesEscapesAndKeepsNoneApartFromEmpty) {
  auto save = ReadSaveJson(Fixture("chinese_family.json"));
  auto& root = *save->roleTreeNode;
  EXPECT_EQ(root.familyData->Name, "张伟");
  EXPECT_EQ(root.familyData->mateData->Name, "王秀英");
  auto& son = *root.Children.at(0);
  EXPECT_EQ(son.familyData->Name, "家豪");
  EXPECT_EQ(son.Children.at(1)->familyData->Name,
            "\xF0\xA0\x80\x80雪");  // U+20000, a surrogate pair in the file
  auto& daughterLog = *root.Children.at(1)->familyData->roleLogData.at(0);
  EXPECT_EQ(daughterLog.text3, "备注\t一");
  EXPECT_FALSE(daughterLog.text2.isNull);  // "" stays ""
  // A text that was null has to be written as null again, or loading and saving would change the
  // file.
  EXPECT_TRUE(son.familyData->roleLogData.at(0)->text2.writesNull());
  EXPECT_TRUE(save->triggerEventDatas.at(3)->RoleList.writesNull());
  EXPECT_TRUE(save->triggerEventDatas.at(1)->BGUDing);
  EXPECT_EQ(save->loanMoney->LoanGold, 36000);
  EXPECT_EQ(save->loveEvent.size(), 4u);
  // An unmarried member still carries an empty spouse record, whose lists are none.
  auto& lone = *root.Children.at(1)->familyData;
  EXPECT_EQ(lone.RoleMate, 0);
  ASSERT_TRUE(lone.mateData);
  EXPECT_TRUE(lone.mateData->RoleSchoolID.writesNull());
  EXPECT_TRUE(lone.mateData->Name.writesNull());
}

TEST(SaveJson, StringEscapes) {
  struct Case {
    std::string in, out;
  } cases[] = {
      {"家", R"("\u5BB6")"},
      {"plain text / ~", R"("plain text / ~")"},
      {"q\"b\\", R"("q\"b\\")"},
      {"\b\t\n\f\r", R"("\b\t\n\f\r")"},
      {std::string("\x01\x1F\x7F", 3), R"("\u0001\u001F\u007F")"},
      {std::string("a\0b", 3), R"("a\u0000b")"},
      {"é", R"("\u00E9")"},
      {"😀", R"("\uD83D\uDE00")"},
      {"\xFF"
       "a",
       R"("\uFFFDa")"},                             // a stray byte
      {"\xE5\xAE", R"("\uFFFD\uFFFD")"},            // a cut-off sequence
      {"\xC0\x80", R"("\uFFFD\uFFFD")"},            // an overlong form
      {"\xED\xA0\x80", R"("\uFFFD\uFFFD\uFFFD")"},  // an encoded surrogate
  };
  for (auto& c : cases) {
    std::string out;
    // Appends to the string it is given and adds the surrounding quotes itself.
    AppendJsonString(out, c.in);
    EXPECT_EQ(out, c.out) << "for " << c.in;
  }
}

TEST(SaveJson, UnknownKeysAreIgnoredAndMissingKeysKeepDefaults) {
  auto save = ReadSaveJson(
      R"({"NowYear":1999,"extra":{"a":[1,{"b":null}]},"roleTreeNode":{"familyData":{"RoleID":7,"Future":true},)"
      R"("Children":[{"BRoot":0}]},"loanMoney":{"LoanGold":5}})");
  EXPECT_EQ(save->NowYear, 1999);
  EXPECT_EQ(save->loanMoney->LoanGold, 5);
  // Defaults differ from list to list: without their keys, hoseDatas is an empty list but
  // YearEventRole is none, and they are written as [] and null.
  EXPECT_FALSE(save->hoseDatas.writesNull());
  EXPECT_TRUE(save->YearEventRole.writesNull());
  auto& root = *save->roleTreeNode;
  EXPECT_EQ(root.familyData->RoleID, 7);
  ASSERT_TRUE(root.familyData->mateData);
  ASSERT_EQ(root.Children.size(), 1u);
  ASSERT_TRUE(root.Children[0]->familyData);  // a new record when the key is missing
  EXPECT_EQ(CheckSaveUsable(*save), "");
  // Written back, the record is complete and in order.
  std::string out = WriteSaveJson(*save);
  // rfind at position 0 checks how the text begins: missing keys are filled in, and the unknown
  // ones are gone.
  EXPECT_EQ(
      out.rfind(R"({"roleTreeNode":{"BRoot":0,"JsonParent":null,"familyData":{"RoleCreater":0,"RoleID":7,)",
                0),
      0u);
  EXPECT_NE(out.find(R"("hoseDatas":[],"NowYear":1999,"RunEventID":0,"OldYearDead":0,"YearEventRole":null,)"),
            std::string::npos);
  // One pass through the writer completes the record; a second pass must change nothing more.
  EXPECT_EQ(WriteSaveJson(*ReadSaveJson(out)), out);

  auto acheve = ReadAcheveJson(R"({"BuildBaby":3})");
  EXPECT_EQ(WriteAcheveJson(*acheve), R"({"BuildBaby":3,"acheveDatas":[],"guideDatas":[]})");
}

TEST(SaveJson, ValuesOfTheWrongKindFailWithTheirPlace) {
  // `where` is only the beginning of the message. It gives the path down to the value, list
  // positions counted from 0, and then the reason.
  struct Case {
    const char* text;
    const char* where;
  } cases[] = {
      {"{\"NowYear\":", "file: not JSON"},
      {"[1,2]", "file: expected an object"},
      {R"({"NowYear":"1999"})", "NowYear: expected a number"},
      {R"({"NowYear":1.5})", "NowYear: not a whole number"},
      {R"({"NowYear":2147483648})", "NowYear: number out of range"},
      {R"({"NowYear":null})", "NowYear: expected a number"},
      {R"({"roleTreeNode":{"Children":[{},{"familyData":{"RoleID":"x"}}]}})",
       "roleTreeNode.Children[1].familyData.RoleID: expected a number"},
      {R"({"triggerEventDatas":[{"BGUDing":1}]})", "triggerEventDatas[0].BGUDing: expected true or false"},
      {R"({"hoseDatas":{}})", "hoseDatas: expected a list"},
      {R"({"YearEventRole":[1,"2"]})", "YearEventRole[1]: expected a number"},
      {R"({"roleTreeNode":{"familyData":{"Name":5}}})", "roleTreeNode.familyData.Name: expected a string"},
      {R"({"loanMoney":[]})", "loanMoney: expected an object"},
      {"{\"a\":\"\\uD800\"}", "file: not JSON"},  // a lone surrogate
      {R"({"NowYear":99999999999999999999})", "NowYear: not a whole number"},  // beyond 64 bits
      {R"({"NowYear":-2147483649})", "NowYear: number out of range"},
      {R"({"NowYear":01})", "file: not JSON"},
      {R"({"NowYear":1,})", "file: not JSON"},
      {"{\"NowYear\":1} x", "file: not JSON"},
      {"{\"Name\":\"a\x01\"}", "file: not JSON"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      ReadSaveJson(c.text);
      // Reached only when the reader accepted the text, since otherwise the call above has thrown.
      ADD_FAILURE() << "accepted";
    } catch (const SaveFormatError& e) {
      EXPECT_EQ(std::string(e.what()).rfind(c.where, 0), 0u) << e.what();
    }
  }
  // The smallest 32-bit number is still in range, one less is refused above. 3.0 is accepted
  // because its value is whole, unlike 1.5.
  EXPECT_NO_THROW(ReadSaveJson(R"({"NowYear":-2147483648,"RunEventID":3.0})"));
  // Ten thousand open brackets must end in the same exception and not in exhausted stack space.
  std::string deep(10000, '[');
  EXPECT_THROW(ReadSaveJson(deep), SaveFormatError);
}

// Every way JSON can spell the same values reads alike: escapes, raw UTF-8,
// spacing, numbers in other forms, a key given twice (the last one counts).
TEST(SaveJson, OtherSpellingsOfTheSameValuesReadAlike) {
  // 2.0e3 counts as the whole number 2000 and -0 as 0. Where NowYear is given as 1 and later as 7,
  // the 7 stays.
  struct Case {
    const char* text;
    int year;
    const char* name;
  } cases[] = {
      {R"({"NowYear":1999,"roleTreeNode":{"familyData":{"Name":"\u738B\u5C0F\u660E"}}})", 1999, "王小明"},
      {"{\"NowYear\":1999,\"roleTreeNode\":{\"familyData\":{\"Name\":\"王小明\"}}}", 1999, "王小明"},
      {R"({"NowYear":2.0e3,"roleTreeNode":{"familyData":{"Name":"a\"\\\/\n\t\uD83D\uDE00"}}})", 2000,
       "a\"\\/\n\t\xF0\x9F\x98\x80"},
      {" {\r\n \"NowYear\" : -0 , \"roleTreeNode\" : { \"familyData\" : { \"Name\" : \"\" } } } \n", 0, ""},
      {R"({"NowYear":1,"roleTreeNode":{"familyData":{"Name":"x"}},"NowYear":7})", 7, "x"},
      {"{\"roleTreeNode\":{\"familyData\":{\"Name\":\"é\",\"Name\":\"z\"}},\"NowYear\":3}", 3, "z"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    auto save = ReadSaveJson(c.text);
    EXPECT_EQ(save->NowYear, c.year);
    // Both pointers are followed in the next line, so a missing record has to end the test here.
    ASSERT_TRUE(save->roleTreeNode && save->roleTreeNode->familyData);
    EXPECT_EQ(std::string(save->roleTreeNode->familyData->Name), c.name);
  }
}

TEST(SaveJson, RecordsTheGameCannotRunOnAreNamed) {
  // Only the first problem found is returned, so the order of the checks shows. A root without a
  // family record is reported before its empty child, and a missing spouse record before the
  // missing founder number. An absent family record is an error at the root only.
  struct Case {
    const char* text;
    const char* problem;
  } cases[] = {
      {R"({"roleTreeNode":null})", "roleTreeNode: missing"},
      {R"({})", "roleTreeNode: missing"},
      {R"({"NowYear":2000,"hoseDatas":[]})", "roleTreeNode: missing"},
      {R"({"roleTreeNode":{"BRoot":1,"Children":[]}})", "roleTreeNode.familyData: missing"},
      {R"({"roleTreeNode":{"familyData":{}}})", "roleTreeNode.familyData.RoleID: no founder"},
      {R"({"roleTreeNode":{"familyData":{"RoleID":10000001}},"loanMoney":null})", "loanMoney: missing"},
      {R"({"roleTreeNode":{"familyData":null}})", "roleTreeNode.familyData: missing"},
      {R"({"roleTreeNode":{"Children":[{},null]}})", "roleTreeNode.familyData: missing"},
      {R"({"roleTreeNode":{"familyData":{"RoleID":10000001},"Children":[{},null]}})",
       "roleTreeNode.Children[1]: empty entry"},
      {R"({"roleTreeNode":{"familyData":{"RoleMate":1,"mateData":null}}})",
       "roleTreeNode.familyData.mateData: married without a spouse record"},
      {R"({"roleTreeNode":{"familyData":{"RoleSchoolID":[1,2,3]}}})",
       "roleTreeNode.familyData.RoleSchoolID: needs 4"},
      {R"({"roleTreeNode":{"familyData":{"roleLogData":[null]}}})",
       "roleTreeNode.familyData.roleLogData[0]: empty"},
      {R"({"roleTreeNode":{"familyData":{"RoleID":10000001}},"triggerEventDatas":[null]})",
       "triggerEventDatas[0]: empty entry"},
  };
  for (auto& c : cases) {
    auto save = ReadSaveJson(c.text);
    EXPECT_EQ(CheckSaveUsable(*save).rfind(c.problem, 0), 0u) << c.text << " -> " << CheckSaveUsable(*save);
  }
  // A spouse record that is gone after a marriage ended is fine; a child's
  // absent record takes its defaults.
  EXPECT_EQ(CheckSaveUsable(*ReadSaveJson(
                R"({"roleTreeNode":{"familyData":{"RoleID":10000001,"RoleMate":0,"mateData":null}}})")),
            "");
  EXPECT_EQ(CheckSaveUsable(*ReadSaveJson(
                R"({"roleTreeNode":{"familyData":{"RoleID":10000001},"Children":[{"BRoot":0}]}})")),
            "");
  EXPECT_NE(CheckAcheveUsable(*ReadAcheveJson(R"({"acheveDatas":[null]})")), "");
}

// Damaged copies of a real save (bytes changed, cut off, spliced) are either
// read or refused with SaveFormatError, never anything else; what is read
// writes back to a text that reads the same.
TEST(SaveJson, DamagedCopiesAreReadOrRefusedCleanly) {
  const std::string golden = Fixture("chinese_family.json");
  // The standard fixes the number sequence of mt19937 for a given seed, so each run damages the
  // text in the same way and a failing round can be repeated.
  std::mt19937 gen(7);
  int read = 0, refused = 0;
  for (int round = 0; round < 3000; ++round) {
    std::string text = golden;
    // The three kinds of damage take turns, a thousand rounds each.
    switch (round % 3) {
      case 0:
        for (int k = 0; k < 3; ++k) {
          // Brackets, separators, digits and escape letters are the bytes most likely to change
          // the structure. 0-9 is no range here but the three characters 0, minus and 9.
          static const std::string kBytes = "{}[],:\"\\0-9ntu\x80\xFF";
          text[gen() % text.size()] = kBytes[gen() % kBytes.size()];
        }
        break;
      case 1:
        // The remainder is always below the full length, so at least one byte is lost, and at
        // times all of them.
        text.resize(gen() % text.size());
        break;
      default: {
        size_t a = gen() % text.size(), b = gen() % text.size();
        // Cuts out the bytes between the two positions: 5 and 12 remove bytes 5 to 11. Equal
        // positions leave the text whole.
        text = text.substr(0, std::min(a, b)) + text.substr(std::max(a, b));
      }
    }
    try {
      auto save = ReadSaveJson(text);
      (void)CheckSaveUsable(*save);
      std::string again = WriteSaveJson(*save);
      // The damaged text itself may be spelled in ways the writer never uses, so the comparison
      // starts from the first rewritten text.
      ASSERT_EQ(WriteSaveJson(*ReadSaveJson(again)), again);
      ++read;
    } catch (const SaveFormatError&) {
      ++refused;
    }
  }
  // Both counts must be above zero, or the rounds would have tried only one of the two outcomes.
  EXPECT_GT(refused, 0);
  EXPECT_GT(read, 0);
}

TEST(SaveJson, NoRecordTexts) {
  // Blank text and a lone byte order mark count as no record, as does null with space around it.
  for (const char* t : {"", "null", " null\n", "\r\n", "\xEF\xBB\xBF"}) EXPECT_TRUE(IsNoRecordText(t)) << t;
  // The word has to stand alone and in lower case. {} is a record, if one that CheckSaveUsable
  // turns down.
  for (const char* t : {"nul", "{}", "Null", "null null"}) EXPECT_FALSE(IsNoRecordText(t)) << t;
}

}  // namespace
}  // namespace hl
