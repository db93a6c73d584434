/*
 * Measures a progress count against the thresholds of a four-row achievement table: the order of
 * the cards, the bar and text of one card, and the unlocking of a profession. The table is loaded
 * anew for each test, and its thresholds 1, 3, 5 and 10 are the numbers the expectations rest on.
 */
#include "game/rules/achievements/Achievements.h"

#include <gtest/gtest.h>

#include "tests/rules/support/RuleTables.h"

namespace hl::test {
namespace {

class AchievementsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LoadTables(cfg_, {{"GameAcheve", R"({"datas": [
      {"ID": 1, "AcheveTitle": "a", "AcheveText": "", "AcheveType": 1, "AcheveNum": 1},
      {"ID": 2, "AcheveTitle": "b", "AcheveText": "", "AcheveType": 6, "AcheveNum": 3},
      {"ID": 3, "AcheveTitle": "c", "AcheveText": "", "AcheveType": 5, "AcheveNum": 5},
      {"ID": 4, "AcheveTitle": "d", "AcheveText": "", "AcheveType": 9, "AcheveNum": 10}]})"}});
  }
  ConfigTables cfg_;
};

TEST_F(AchievementsTest, CardsListTheUnreachedFirstEachGroupInTableOrder) {
  auto list = rules::InitAcheveData(cfg_);
  ASSERT_EQ(list.size(), 4u);
  // The first row's threshold is 1, so the 0 here is a fresh record's own count, not the table's
  // number.
  EXPECT_EQ(list[0]->AcheveNum, 0);
  std::vector<int> order;
  // With progress 4, thresholds 5 and 10 are unreached and 1 and 3 are reached, giving 3, 4, then
  // 1, 2.
  for (const auto& d : rules::CardOrder(list, cfg_, 4)) order.push_back(d->AcheveID);
  EXPECT_EQ(order, (std::vector<int>{3, 4, 1, 2}));
  EXPECT_FLOAT_EQ(rules::ProgressFill(*cfg_.GetAcheveConfig(3), 4), 0.8f);
  EXPECT_FLOAT_EQ(rules::ProgressFill(*cfg_.GetAcheveConfig(4), 4), 0.4f);
}

TEST_F(AchievementsTest, ProgressTextIsNotCappedWhileTheBarIs) {
  const GameAcheve& three = *cfg_.GetAcheveConfig(2);
  EXPECT_EQ(rules::ProgressText(three, 7), "7/3");
  // 7 of 3 would be 2.33; the bar stops at 1.
  EXPECT_FLOAT_EQ(rules::ProgressFill(three, 7), 1.0f);
}

TEST_F(AchievementsTest, AProfessionUnlocksAtItsThreshold) {
  GameOccupation lawyer;
  lawyer.AcheveID = 2;
  EXPECT_FALSE(rules::IsProfessionUnlocked(lawyer, cfg_, 2));
  EXPECT_TRUE(rules::IsProfessionUnlocked(lawyer, cfg_, 3));
  lawyer.AcheveID = 99;  // names no achievement: stays locked, as the first occupation draw has it
  EXPECT_FALSE(rules::IsProfessionUnlocked(lawyer, cfg_, 100));
}

}  // namespace
}  // namespace hl::test
