/*
 * Checks how professions, majors and baby names are looked up and drawn, on a table of five
 * professions. LoadAllOccupationID fills the pools of a CareerPools, and each draw then takes its
 * choice out of a pool, so a test that needs full pools loads them again first. The plain look-ups
 * read only the config tables. DrawOptionName sits on top of both and turns a code in an option's
 * text into a drawn name. Draws come from a seeded generator, and planInt fixes the next values
 * where a test needs an exact one.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "game/rules/CareerPools.h"
#include "tests/rules/support/RuleTables.h"

namespace hl::test {
namespace {

// Professions: 1 courier (no major), 2 teacher (majors 201, 202), 3 lawyer
// (major 301, locked behind achievement 2 at three children), 4 doctor (major 202
// as well: a major listed by two rows), 5 cook (no major).
const char* kOccupations = R"({"datas": [
  {"ID": 1, "Profession": 1, "ProfessionName": "快递员", "OccupationID": 1, "OccupationName": ["a"], "SpecialtyID": ["0"], "SpecialtyName": ["无"], "WorkingMoney": [], "RoleProficiency": [], "ProficiencyMoney": [], "BasicMoney": [], "AcheveID": 0},
  {"ID": 2, "Profession": 2, "ProfessionName": "教师", "OccupationID": 2, "OccupationName": ["a"], "SpecialtyID": ["201", "202"], "SpecialtyName": ["师范", "数学"], "WorkingMoney": [], "RoleProficiency": [], "ProficiencyMoney": [], "BasicMoney": [], "AcheveID": 0},
  {"ID": 3, "Profession": 3, "ProfessionName": "律师", "OccupationID": 3, "OccupationName": ["a"], "SpecialtyID": ["301"], "SpecialtyName": ["法学"], "WorkingMoney": [], "RoleProficiency": [], "ProficiencyMoney": [], "BasicMoney": [], "AcheveID": 2},
  {"ID": 4, "Profession": 4, "ProfessionName": "医生", "OccupationID": 4, "OccupationName": ["a"], "SpecialtyID": ["202", "401"], "SpecialtyName": ["统计", "临床"], "WorkingMoney": [], "RoleProficiency": [], "ProficiencyMoney": [], "BasicMoney": [], "AcheveID": 0},
  {"ID": 5, "Profession": 5, "ProfessionName": "厨师", "OccupationID": 5, "OccupationName": ["a"], "SpecialtyID": ["0"], "SpecialtyName": ["无"], "WorkingMoney": [], "RoleProficiency": [], "ProficiencyMoney": [], "BasicMoney": [], "AcheveID": 0}]})";

// GoogleTest builds a new fixture for each test, so the pools start unloaded and the generator
// starts from the same seed, whichever tests ran before.
class CareersTest : public ::testing::Test {
 protected:
  void SetUp() override { LoadTables(cfg_, {{"GameOccupation", kOccupations}}); }
  ConfigTables cfg_;
  rules::CareerPools pools_;
  eng::Random rng_{3};
};

// The lawyer is the only row with an AcheveID. At a count of 2 profession 3 is missing from both
// the full list and the college list; at 3 it appears in its table position.
TEST_F(CareersTest, ALockedProfessionJoinsThePoolsOnceItsAchievementIsReached) {
  pools_.LoadAllOccupationID(cfg_, 2);
  EXPECT_EQ(pools_._OccuptionID, (std::vector<int>{1, 2, 4, 5}));
  EXPECT_EQ(pools_._SpecialtyID, (std::vector<int>{2, 4}));
  EXPECT_EQ(pools_._NoSchoolID, (std::vector<int>{1, 5}));
  // The second load replaces the lists instead of adding to them; otherwise 1, 2, 4 and 5 would
  // stand in the list twice.
  pools_.LoadAllOccupationID(cfg_, 3);
  EXPECT_EQ(pools_._OccuptionID, (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(pools_._SpecialtyID, (std::vector<int>{2, 3, 4}));
}

// Major 202 stands in rows 2 and 4, and the teacher wins because row 2 comes first. An unknown
// major gives a fixed error text, while an unknown major name gives 0, so callers have to tell
// these apart from real answers.
TEST_F(CareersTest, LookUpsTakeTheFirstRowAndCompareExactly) {
  EXPECT_EQ(rules::GetRoleSpecialtyToProfessionName(cfg_, 202), "教师");
  EXPECT_EQ(rules::GetRoleSpecialtyToProfessionName(cfg_, 999), "专业对应职业错误");
  EXPECT_EQ(rules::GetRoleProfessionNameToID(cfg_, "医生"), 4);
  EXPECT_EQ(rules::GetRoleSpecialtyNameToID(cfg_, "临床"), 401);
  EXPECT_EQ(rules::GetRoleSpecialtyNameToID(cfg_, "Linchuang"), 0);
}

TEST_F(CareersTest, DrawsInOneDialogNeverRepeat) {
  pools_.LoadAllOccupationID(cfg_, 3);
  // Major 202 leads to teacher and doctor: the three others come out, once each.
  std::set<std::string> other;
  for (int i = 0; i < 3; ++i) other.insert(pools_.RandomRoleSpecialtyToProfessionName(cfg_, 202, rng_));
  EXPECT_EQ(other, (std::set<std::string>{"快递员", "律师", "厨师"}));
  EXPECT_EQ(pools_.RandomRoleSpecialtyToProfessionName(cfg_, 202, rng_), "");  // pool used up: an empty text

  // The draws above emptied the pool, so it is filled again before the college draws.
  pools_.LoadAllOccupationID(cfg_, 3);
  std::set<std::string> majors{pools_.RandomRoleCollegiateSpecialtyToProfessionName(cfg_, rng_),
                               pools_.RandomRoleCollegiateSpecialtyToProfessionName(cfg_, rng_),
                               pools_.RandomRoleCollegiateSpecialtyToProfessionName(cfg_, rng_)};
  // The map goes by name because major 202 is called differently in rows 2 and 4, which tells the
  // two professions apart. at() throws on a name outside the table, so an empty draw would fail
  // the test too.
  const std::map<std::string, int> professionOf{
      {"师范", 2}, {"数学", 2}, {"法学", 3}, {"统计", 4}, {"临床", 4}};
  // Three different professions from three draws show that a draw uses up the whole profession and
  // not just the major: two teacher majors would leave only two entries here.
  std::set<int> professions;
  for (const std::string& m : majors) professions.insert(professionOf.at(m));
  EXPECT_EQ(professions, (std::set<int>{2, 3, 4}));  // one major of each college profession

  std::set<std::string> plain{pools_.RandomRoleNoCollegiateSpecialtyToProfessionName(cfg_, rng_),
                              pools_.RandomRoleNoCollegiateSpecialtyToProfessionName(cfg_, rng_)};
  EXPECT_EQ(plain, (std::set<std::string>{"快递员", "厨师"}));
}

// A draw removes a whole row, whichever sex it was for. Two draws leave one row, so the table has
// three; the third draw takes the last, and after the fourth the refilled list stands at 3 - 1 =
// 2.
TEST_F(CareersTest, BabyNamesUseUpWholeRowsThenStartOver) {
  // Only the first two draws are planned, because only their names are checked. The later two take
  // seeded values, and just the row count matters.
  rng_.planInt(0);
  rng_.planInt(0);
  EXPECT_EQ(pools_.GetChildRoleName(cfg_, 1, rng_), "欣怡");
  EXPECT_EQ(pools_.GetChildRoleName(cfg_, 0, rng_), "浩然");
  EXPECT_EQ(pools_.roleNames.size(), 1u);
  pools_.GetChildRoleName(cfg_, 0, rng_);
  pools_.GetChildRoleName(cfg_, 0, rng_);
  EXPECT_EQ(pools_.roleNames.size(), 2u);  // the table was used again
}

TEST_F(CareersTest, NameCodesInOptionsAreReplacedByDrawnNames) {
  pools_.LoadAllOccupationID(cfg_, 0);
  RoleBaseData graduate;
  graduate.RoleSchoolID = {1, 1, 1, 2};
  graduate.RoleEducational = 401;
  RoleBaseData dropout;
  dropout.RoleSchoolID = {1, 1, 1, 0};
  RoleBaseData girl;
  girl.RoleSex = 1;
  // Passing null for the first member stands for a spouse. The girl is handed over in every call,
  // and her sex decides which baby name "rm" draws.
  auto draw = [&](const char* text, size_t option, const RoleBaseData* first) {
    return rules::DrawOptionName(text, {cfg_, pools_, rng_, option, first, &girl});
  };
  // Major 401 belongs to the doctor row, so option 0 offers the graduate his own profession, and
  // option 1 must offer one that does not fit his major.
  rules::OptionName own = draw("hy", 0, &graduate);
  EXPECT_EQ(own.text, "医生");
  EXPECT_TRUE(own.matchesMajor && own.isProfession);
  rules::OptionName other = draw("hy", 1, &graduate);
  EXPECT_NE(other.text, "医生");
  EXPECT_FALSE(other.matchesMajor);
  // The last RoleSchoolID of 0 means no college, so the draw comes from the professions without a
  // major. Either of the two is right, as this value is not planned.
  EXPECT_TRUE(std::set<std::string>({"快递员", "厨师"}).count(draw("hy", 0, &dropout).text));
  EXPECT_EQ(draw("hy", 0, nullptr).text, "hy");  // a spouse draws no profession
  rng_.planInt(0);
  EXPECT_EQ(draw("rm", 0, nullptr).text, "欣怡");
  rules::OptionName plain = draw("上班", 0, &graduate);
  EXPECT_FALSE(plain.drawn);
  EXPECT_EQ(plain.text, "上班");
}

}  // namespace
}  // namespace hl::test
