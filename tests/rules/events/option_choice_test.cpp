// How a player without a screen picks an option: the greedy score of the
// result lists and the strategies over options already tried.
#include <gtest/gtest.h>

#include "game/rules/events/OptionChoice.h"
#include "tests/rules/support/RuleTables.h"

namespace hl {
namespace {

using rules::AutoChoice;
using test::Ev;
using test::EventRow;

class OptionChoiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EventRow e = Ev(20001, 8);
    e.options = {"pay", "gamble", "raise", "die"};
    e.results = {
        {"1", "t", "0", "0", "-500"},  {"0"},                         // option 0: always -500
        {"1", "t", "0", "0", "300"},   {"1", "t", "0", "0", "-900"},  // option 1: 30% +300, else -900
        {"1", "t", "10", "0", "1001"}, {"0"},  // option 2: +10 a month, a row of 100..199
        {"1", "t", "0", "7", "0"},     {"0"},  // option 3: a stats row that kills
    };
    test::LoadTables(
        cfg_,
        {{"GameEvent", test::EventTable({e})},
         {"GameEventCost", R"({"datas": [{"ID": 1001, "Disc": "", "Section": [100, 200]}]})"},
         {"GameEventStats",
          R"({"datas": [{"ID": 7, "RoleStatsOne": [0, 5, 5, 5, 5, 5], "RoleStatsTwo": [], "RoleStatsThree": [],
                    "RoleStatsFour": [], "RoleStatsFive": [], "RoleStatsSix": [], "RoleStatsSeven": []}]})"}});
    options_.resize(4);
    options_[1].view.btnLv = 30;
  }
  const GameEvent& ev() { return *cfg_._allEventDics.at(20001); }
  size_t pick(AutoChoice c, std::vector<bool> tried = {}) {
    return rules::PickOption(c, ev(), options_, tried, cfg_, rng_);
  }

  ConfigTables cfg_;
  std::vector<rules::EventOption> options_;
  std::mt19937_64 rng_{5};
};

TEST_F(OptionChoiceTest, TheGreedyScoreWeighsEachListByItsChance) {
  struct Case {
    size_t option;
    double score;
  } cases[] = {
      {0, -500},
      {1, 0.3 * 300 + 0.7 * -900},
      {2, 12 * 10 + 149.5},  // a year of the income, the middle of the cost row
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(rules::ExpectedOptionScore(ev(), c.option, options_[c.option], cfg_), c.score)
        << c.option;
  EXPECT_LT(rules::ExpectedOptionScore(ev(), 3, options_[3], cfg_), -rules::kDeath / 2)
      << "a death outweighs its stats";
  options_[0].view.coseGold = 900;  // the shown money counts as well
  EXPECT_DOUBLE_EQ(rules::ExpectedOptionScore(ev(), 0, options_[0], cfg_), 400);
}

TEST_F(OptionChoiceTest, EachStrategyPicksAmongTheOptionsNotYetTried) {
  EXPECT_EQ(pick(AutoChoice::Greedy), 2u);
  EXPECT_EQ(pick(AutoChoice::Greedy, {false, false, true, false}), 0u);
  EXPECT_EQ(pick(AutoChoice::First), 0u);
  EXPECT_EQ(pick(AutoChoice::First, {true, true}), 2u);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(pick(AutoChoice::Random, {true, false, true, true}), 1u);
  for (AutoChoice c : {AutoChoice::First, AutoChoice::Random, AutoChoice::Greedy})
    EXPECT_EQ(pick(c, {true, true, true, true}), 4u) << "nothing left";
}

TEST(AutoChoiceNames, OnlyTheThreeStrategiesAreKnown) {
  AutoChoice c = AutoChoice::First;
  EXPECT_TRUE(rules::ParseAutoChoice("greedy", c));
  EXPECT_EQ(c, AutoChoice::Greedy);
  EXPECT_FALSE(rules::ParseAutoChoice("best", c));
  EXPECT_EQ(c, AutoChoice::Greedy) << "a wrong name leaves the choice alone";
}

}  // namespace
}  // namespace hl
