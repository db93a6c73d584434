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

// One event with four options whose scores can be worked out by hand, so each strategy has a known
// right answer.
class OptionChoiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EventRow e = Ev(20001, 8);
    e.options = {"pay", "gamble", "raise", "die"};
    // Two lists per option, the first for a pass and the second for a failure. Option i therefore
    // uses entries 2i and 2i + 1.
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
    // One entry per option of the event. Only the gamble gets a chance, 30 percent. The others
    // keep the default, and their first list counts in full.
    options_.resize(4);
    options_[1].view.btnLv = 30;
  }
  const GameEvent& ev() { return *cfg_._allEventDics.at(20001); }
  // An empty tried list means that no option has been used yet.
  size_t pick(AutoChoice c, std::vector<bool> tried = {}) {
    return rules::PickOption(c, ev(), options_, tried, cfg_, rng_);
  }

  ConfigTables cfg_;
  std::vector<rules::EventOption> options_;
  std::mt19937_64 rng_{5};
};

TEST_F(OptionChoiceTest, TheGreedyScoreWeighsEachListByItsChance) {
  // Option 1 comes to 90 - 630 = -540 and option 2 to 120 + 149.5 = 269.5. The cost row covers 100
  // to 199, so its middle is 149.5 and not 150.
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
  // Checked against half of the death weight and not an exact sum, since the other stats of the
  // row are scored too.
  EXPECT_LT(rules::ExpectedOptionScore(ev(), 3, options_[3], cfg_), -rules::kDeath / 2)
      << "a death outweighs its stats";
  // 900 from the view and -500 from the result list add up to 400.
  options_[0].view.coseGold = 900;  // the shown money counts as well
  EXPECT_DOUBLE_EQ(rules::ExpectedOptionScore(ev(), 0, options_[0], cfg_), 400);
}

TEST_F(OptionChoiceTest, EachStrategyPicksAmongTheOptionsNotYetTried) {
  // Option 2 leads with 269.5. Once it is tried, option 0 wins with -500 against -540 for the
  // gamble and the far lower score of a death.
  EXPECT_EQ(pick(AutoChoice::Greedy), 2u);
  EXPECT_EQ(pick(AutoChoice::Greedy, {false, false, true, false}), 0u);
  EXPECT_EQ(pick(AutoChoice::First), 0u);
  // The list may be shorter than the options: those beyond its end count as not tried, so option 2
  // is the first one free.
  EXPECT_EQ(pick(AutoChoice::First, {true, true}), 2u);
  // Only option 1 is still free, so every random pick must find it. Twenty rounds make a lucky hit
  // unlikely.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(pick(AutoChoice::Random, {true, false, true, true}), 1u);
  // With nothing left the result is the number of options, 4, which is no valid index. Callers
  // must check for it before using the result.
  for (AutoChoice c : {AutoChoice::First, AutoChoice::Random, AutoChoice::Greedy})
    EXPECT_EQ(pick(c, {true, true, true, true}), 4u) << "nothing left";
}

// What keeps a family going: a birth, the spouse a wedding keeps and a hire,
// also when they lie one jump ahead.
class FamilyGainsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::vector<std::string> pay300{"1", "t", "0", "0", "-300"}, nothing{"1", "t", "0", "0", "0"},
        win{"1", "t", "0", "0", "1000"}, loss{"1", "t", "0", "0", "-1000"};
    EventRow birth = Ev(10048, 5);
    // Three lists for two options: the quiet delivery starts at entry 2 and has no failure list of
    // its own.
    birth.results = {pay300, {"0"}, nothing};
    EventRow wedding = Ev(10041, 5);
    wedding.options = {"feast", "trip", "cancel"};
    wedding.results = {pay300, {"0"}, nothing, {"0"}, nothing};
    EventRow interview = Ev(10081, 10);
    interview.chance = {60};
    // Both lists change nothing, so any score of this event must come from being hired and not
    // from its results.
    interview.results = {nothing, nothing};
    EventRow meeting = Ev(20002, 6);
    // skip names the event an option jumps to, by option index. Option 0 leads to the wedding,
    // while option 1 has no jump and scores its own list, entry 2, with 500.
    meeting.skip = {10041};
    meeting.results = {{"0"}, {"0"}, {"1", "t", "0", "0", "500"}};
    EventRow pregnancy = Ev(20003, 7);
    pregnancy.skip = {10048};
    EventRow gamble = Ev(20004, 8);
    gamble.skip = {20005, 20006};
    EventRow fixedOdds = Ev(20005, 8);  // 40 %: +1000, else -1000
    fixedOdds.options = {"a"};
    fixedOdds.chance = {40};
    fixedOdds.results = {win, loss};
    EventRow statOdds = Ev(20006, 8);  // a chance read from the stats
    statOdds.options = {"a"};
    // Unlike the plain 40 above, 103 is not a percentage but refers to a chance that depends on a
    // member's stats.
    statOdds.chance = {103};
    statOdds.results = {win, loss};
    test::LoadTables(cfg_, {{"GameEvent", test::EventTable({birth, wedding, interview, meeting, pregnancy,
                                                            gamble, fixedOdds, statOdds})}});
  }
  // Passes the money and the chance shown on the button, which in these cases are set apart from
  // the event's own lists.
  double score(int id, size_t i, int coseGold = 0, int btnLv = 0) {
    rules::EventOption o;
    o.view.coseGold = coseGold;
    o.view.btnLv = btnLv;
    return rules::ExpectedOptionScore(*cfg_._allEventDics.at(id), i, o, cfg_);
  }

  ConfigTables cfg_;
};

// A jump is worth the best option of the event it leads to. For the wedding these are the new
// member less 300, the new member in full, and 0, so the meeting scores the second. The fixed odds
// give 400 - 600 = -200, and even odds on the same lists give 500 - 500 = 0.
TEST_F(FamilyGainsTest, NewMembersAndHiresCountAlsoOneJumpAhead) {
  constexpr double kMember = rules::kNewMember, kJob = rules::kNewJob;
  struct Case {
    const char* what;
    int event;
    size_t option;
    int coseGold, btnLv;
    double expected;
  } cases[] = {
      {"a delivery with a party", 10048, 0, 0, 0, kMember - 300},
      {"a quiet delivery", 10048, 1, 0, 0, kMember},
      {"a wedding trip keeps the spouse", 10041, 1, -1200, 0, kMember - 1200},
      {"a cancelled wedding brings nobody", 10041, 2, 0, 0, 0},
      {"an interview's pass hires", 10081, 0, 0, 60, 0.6 * kJob},
      {"a meeting leads to the best wedding option", 20002, 0, 0, 0, kMember},
      {"declining the meeting", 20002, 1, 0, 0, 500},
      {"a pregnancy's price against the quiet delivery", 20003, 0, -400, 0, kMember - 400},
      {"a fixed chance ahead counts as written", 20004, 0, 0, 0, 0.4 * 1000 - 0.6 * 1000},
      {"a chance read from stats ahead counts even odds", 20004, 1, 0, 0, 0},
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(score(c.event, c.option, c.coseGold, c.btnLv), c.expected) << c.what;
}

TEST(AutoChoiceNames, OnlyTheThreeStrategiesAreKnown) {
  // Starts on a value other than the one parsed next, so the change to Greedy proves that the
  // function wrote it.
  AutoChoice c = AutoChoice::First;
  EXPECT_TRUE(rules::ParseAutoChoice("greedy", c));
  EXPECT_EQ(c, AutoChoice::Greedy);
  EXPECT_FALSE(rules::ParseAutoChoice("best", c));
  EXPECT_EQ(c, AutoChoice::Greedy) << "a wrong name leaves the choice alone";
}

}  // namespace
}  // namespace hl
