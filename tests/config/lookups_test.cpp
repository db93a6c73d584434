// Row look-ups: which row wins, what a miss gives and logs, and the texts by language.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/rules/tables/ConfigTables.h"
#include "tests/config/ConfigFixture.h"

namespace hl::test {
namespace {

class Lookups : public ::testing::Test {
 protected:
  void SetUp() override { LoadFixture(t); }
  ConfigTables t;
  // As a member it exists before SetUp runs, so errors logged while the fixture loads are counted
  // in these tests too.
  eng::LogCapture log;
};

// GetGameOccupation searches by Profession and the last matching row wins, while
// GetGameOccupationID searches by row ID. For the number 2 they therefore return different rows,
// ID 5 and ID 2.
TEST_F(Lookups, OccupationByProfessionTakesTheLastRowById) {
  // Profession 2 is on rows ID 2 and ID 5.
  EXPECT_EQ(t.GetGameOccupation(2)->ID, 5);
  EXPECT_EQ(t.GetGameOccupationID(2)->Profession, 2);
  EXPECT_EQ(t.GetGameOccupation(9), nullptr);
  const GameOccupation* teacher = t.GetGameOccupationID(2);
  EXPECT_EQ(t.GetSpecialtyName(teacher, 202), "数学");
  // Specialty 203 is not listed on this row, so the name is empty. A null row gives the same
  // result, which lets callers pass on a failed look-up.
  EXPECT_EQ(t.GetSpecialtyName(teacher, 203), "");
  EXPECT_EQ(t.GetSpecialtyName(nullptr, 202), "");
}

TEST_F(Lookups, MissesReturnNoneAndLogOnlyWhereTheyShould) {
  EXPECT_EQ(t.GetAcheveConfig(99), nullptr);
  EXPECT_EQ(t.GetSchoolIDConfig(5), nullptr);
  EXPECT_EQ(t.GetHoseConfig(99), nullptr);
  EXPECT_EQ(t.GetHomeGoldData(99), nullptr);
  EXPECT_EQ(t.GetEventChanceID(99), nullptr);
  EXPECT_EQ(t.GetEventCostGoldConfig(99), nullptr);
  // Has to stay ahead of the cases below, which log errors on purpose.
  EXPECT_EQ(log.count(eng::LogLevel::Error), 0);

  struct Case {
    std::function<bool()> miss;
    const char* logged;
  } cases[] = {
      {[&] { return t.GetHomeConfigData(HoseUnitType::Shop, 3) == nullptr; }, "未找到建筑类型：Shop,等级：3"},
      {[&] { return t.GetHomeConfigData(HoseUnitType::Cinema, 1) == nullptr; }, "未找到建筑类型：Cinema,等级：1"},
      {[&] { return t.GetEventTypeToConfig(4242) == 0; }, "事件id 错误"},
      {[&] { return t.GetEventStatsConfig(9) == nullptr; }, "GameEventStats id  error,id : 9"},
      {[&] { return t.GetGameLoveEventData(9) == nullptr; }, "爱心事件配置错误, ID:9"},
  };
  for (const Case& c : cases) {
    // Clearing before each miss ensures that a matching line was logged by this look-up and not by
    // an earlier one.
    log.clear();
    EXPECT_TRUE(c.miss()) << c.logged;
    EXPECT_TRUE(log.contains(eng::LogLevel::Error, c.logged)) << c.logged;
  }
}

TEST_F(Lookups, EventByTypeAndId) {
  EXPECT_EQ(t.GetEventTypeToConfig(EventType::EventGeneral, 10010)->Title, "买房");
  // The id exists, but under another type.
  EXPECT_EQ(t.GetEventTypeToConfig(EventType::EventSkip, 10010), nullptr);
  EXPECT_EQ(t.GetEventTypeToConfig(EventType::EventPet, 10010), nullptr);
  // The overload with a single argument returns the type number of an event, not its row; an
  // unknown ID gives 0, as the 4242 case above shows.
  EXPECT_EQ(t.GetEventTypeToConfig(10011), static_cast<int>(EventType::EventSkip));
}

TEST_F(Lookups, LanguageTextByLanguage) {
  struct Case {
    const char* key;
    LanguageType lang;
    const char* text;
  } cases[] = {
      {"xinyouxi", LanguageType::None, "新游戏"}, {"xinyouxi", LanguageType::CN, "新游戏"},
      {"xinyouxi", LanguageType::FCN, "新遊戲"},  {"xinyouxi", LanguageType::EN, "New Game"},
      {"xinyouxi", static_cast<LanguageType>(7), ""}, {"nosuchkey", LanguageType::CN, ""},
  };
  // None falls back to simplified Chinese, whereas a value outside the enum gives an empty text
  // and no fallback.
  for (const Case& c : cases) EXPECT_EQ(t.GetLanguageStr(c.key, c.lang), c.text) << c.key << int(c.lang);
}

TEST_F(Lookups, NewFamilyValuesAndGameDate) {
  EXPECT_EQ(t.GetFamilyRoleFirstLove(), 5);
  EXPECT_EQ(t.GetFamilyRoleFirstGold(), 3000);
  EXPECT_EQ(t.GetFamilyRoleFirstTime(), 19900101);
  // With no tables loaded there is no GameBasics row to read, and the getters must answer 0
  // without touching one.
  ConfigTables empty;
  EXPECT_EQ(empty.GetFamilyRoleFirstGold(), 0);
  EXPECT_EQ(empty.GetFamilyRoleFirstTime(), 0);

  struct Case {
    DayType type;
    int packed;
    int value;
  } cases[] = {
      {DayType::YMD, 20051231, 20051231}, {DayType::Day, 20051231, 31}, {DayType::Month, 20051231, 12},
      {DayType::Year, 20051231, 2005},    {DayType::None, 20051231, 2005}, {DayType::Day, 19900101, 1},
      // A year past 9999 keeps its last four digits.
      {DayType::Year, 123450101, 2345},
  };
  // A date is packed as year * 10000 + month * 100 + day, so 20051231 splits into 2005, 12 and 31.
  // For 123450101 the year part is 12345, of which 2345 remains. None gives the year.
  for (const Case& c : cases) EXPECT_EQ(ConfigTables::GetGameTime(c.type, c.packed), c.value) << int(c.type);
}

TEST_F(Lookups, FixedAgeEventAndStartingBuildings) {
  EXPECT_EQ(t.GetFamilyRoleEventImmobilizationID(6), 10001);
  EXPECT_EQ(t.GetFamilyRoleEventImmobilizationID(12), 10002);
  // No fixed event belongs to age 7, and 0 stands for "none".
  EXPECT_EQ(t.GetFamilyRoleEventImmobilizationID(7), 0);
  std::vector<FreeUnit> units = t.GetFreeUnit();
  ASSERT_EQ(units.size(), 2u);
  EXPECT_EQ(units[0].mUnitID, 1);
  EXPECT_EQ(units[0].mLeve, 1);
  EXPECT_EQ(units[1].mUnitID, 3);
  EXPECT_EQ(units[1].mLeve, 2);
}

TEST_F(Lookups, SchoolLogOfAJoiningMember) {
  // A 22-year-old joining in 2005 with a college place.
  auto log4 = t.GetRoleBasicsLog(22, {1, 2, 1, 3}, 203, 2, 20050301, LanguageType::CN);
  ASSERT_EQ(log4.size(), 4u);
  // The birth year is 2005 - 22 = 1983, and the four levels start at ages 6, 12, 15 and 18: 1989,
  // 1995, 1998 and 2001. Month and day are written without leading zeros.
  const char* dates[] = {"1989-1-1", "1995-1-1", "1998-1-1", "2001-1-1"};
  const char* schools[] = {"实验小学", "二中", "云城高中", "江南大学"};
  for (size_t k = 0; k < 4; ++k) {
    EXPECT_EQ(log4[k].LogType, 1);
    EXPECT_EQ(log4[k].LogTime, dates[k]);
    EXPECT_EQ(log4[k].text1, schools[k]);
  }
  // The major comes from the last row of the profession (ID 5), not the first.
  EXPECT_EQ(log4[3].text2, "专业：物理");
  // Specialty 201 is on row ID 2, but the name is sought on the last row of profession 2, ID 5,
  // which lacks it. Only the label remains.
  EXPECT_EQ(t.GetRoleBasicsLog(22, {1, 2, 1, 3}, 201, 2, 20050301, LanguageType::EN)[3].text2, "Major: ");

  // A school ID of 0 means that the level was not attended and gets no entry; with all four at 0
  // the log is empty.
  EXPECT_EQ(t.GetRoleBasicsLog(22, {1, 1, 1, 0}, 0, 1, 20050301, LanguageType::CN).size(), 3u);
  EXPECT_TRUE(t.GetRoleBasicsLog(22, {}, 0, 1, 20050301, LanguageType::CN).empty());

  // The college entry needs the occupation row for its major, and profession 9 has none, so the
  // error is logged. The returned entries do not matter here.
  t.GetRoleBasicsLog(22, {1, 1, 1, 2}, 201, 9, 20050301, LanguageType::CN);
  EXPECT_TRUE(log.contains(eng::LogLevel::Error, "school id is error ! id : 9"));
}

}  // namespace
}  // namespace hl::test
