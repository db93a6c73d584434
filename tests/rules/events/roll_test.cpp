/*
 * Follows an option from its display to its effect. The first step works out the chance and cost
 * shown, the next rolls for one of the option's two result lists, and a tap decides between
 * resolving, waiting for an advertisement and jumping to another event. Random draws are planned
 * through rng_ where a result depends on them, so the expected numbers can be worked out by hand.
 * Money is passed in by the test and changed by the tap, while loans are written to the save.
 */
#include <gtest/gtest.h>

#include "game/model/EventIds.h"
#include "game/rules/events/OptionRoll.h"
#include "game/rules/events/OptionTap.h"
#include "tests/rules/support/RuleTables.h"

namespace hl::test {
namespace {

// Passed wherever the rules want a money formatter, so the expected texts carry plain digits
// without any shortening.
std::string plainMoney(long long v) { return std::to_string(v); }

// Stats and ChanceNumber go by position in the order intelligence, charm, health, happiness: {0,
// 1, 0, 0} picks charm, and the second number is its divisor.
GameEventChance chanceRow(int chance, std::vector<int> stats, int operation, std::vector<int> numbers) {
  GameEventChance r;
  r.Chance = chance;
  r.Stats = std::move(stats);
  r.Operation = operation;
  r.ChanceNumber = std::move(numbers);
  return r;
}

RoleBaseData stats(int intelligence, int charm, int health, int happy) {
  RoleBaseData r;
  r.RoleIntelligence = intelligence;
  r.RoleCharm = charm;
  r.RoleHealth = health;
  r.RoleHappy = happy;
  return r;
}

// The first row gives (60 + 70 + 80 + 50) / 4 * 100 = 6500, which this function returns uncapped;
// only the display cuts it to 100. With operation 1 the picked stat is divided, 60 / 2 = 30, and a
// divisor of 0 leaves the 80 alone. A null participant yields 0.
TEST(BtnChance, ChanceFollowsTheFirstParticipantsStats) {
  const RoleBaseData m = stats(60, 70, 80, 50);
  const RoleBaseData charming = stats(0, 150, 0, 0);
  struct Case {
    const char* name;
    GameEventChance row;
    const RoleBaseData* who;
    int chance;
  } cases[] = {
      {"sum of stats over Chance, times 100", chanceRow(4, {}, 0, {}), &m, 6500},
      {"charm of 100 or more caps at 100", chanceRow(0, {0, 1, 0, 0}, 0, {0, 0, 0, 0}), &charming, 100},
      {"a divisor keeps the stat itself", chanceRow(0, {0, 1, 0, 0}, 0, {0, 2, 0, 0}), &charming, 150},
      {"divided stat", chanceRow(0, {1, 0, 0, 0}, 1, {2, 2, 2, 2}), &m, 30},
      {"divisor below 1 keeps the stat", chanceRow(0, {0, 0, 1, 0}, 1, {0, 0, 0, 0}), &m, 80},
      {"no stat picked", chanceRow(0, {0, 0, 0, 0}, 1, {1, 1, 1, 1}), &m, 0},
      {"no participant", chanceRow(4, {}, 0, {}), nullptr, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(rules::GetBtnChance(c.row, c.who), c.chance) << c.name;
}

class OptionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EventRow invest = Ev(event_id::SharedInvestment, 8);
    invest.options = {"投资/1001/", "算了"};
    // Here the numbers are ids of chance rows, 0 for none, while chance below holds plain
    // percentages. Both go by option.
    invest.eventChance = {150, 0};
    invest.chance = {0, 40};
    invest.results = {{"1", "ok"}, {"1", "bad"}, {"1", "x"}, {"0"}};
    EventRow missing = Ev(20001, 8);
    // No chance row has the id 999, so this option names one that cannot be found.
    missing.eventChance = {999, 30};
    EventRow school = Ev(event_id::School2, 1);
    school.options = {"一中", "二中", "三中"};
    EventRow jump = Ev(20002, 8);
    jump.options = {"跳/1001/", "找工作", "看广告", "广告解锁"};
    // The first two options jump, and the last two are marked in bads: 1 reopens the dialog after
    // the advertisement, 2 resolves the option.
    jump.skip = {30018, 20010, 0, 0};
    jump.bads = {0, 0, 1, 2};
    EventRow broke = Ev(30018, 18);
    broke.options = {"借/1002/", "b", "c", "放弃"};
    broke.skip = {30005, 30005, 30005, 30005};
    LoadTables(
        cfg_,
        {{"GameEvent", EventTable({invest, missing, school, jump, broke, Ev(20010, 10), Ev(30005, 5)})},
         {"GameEventChance",
          R"({"datas": [{"ID": 150, "Disc": "", "Chance": 4, "ChanceNumber": [0,0,0,0], "Stats": [0,0,0,0], "Operation": 0, "OperationMode": ""}]})"},
         {"GameEventCost",
          R"({"datas": [{"ID": 1001, "Disc": "", "Section": [-500, -200]}, {"ID": 1002, "Disc": "", "Section": [1000, 2000]}]})"},
         {"GameSchool",
          R"({"datas": [{"ID": 2, "SchoolID": 2, "SchoolGrade": "初中", "SchoolName": ["一中", "二中", "三中"]}]})"}});
  }
  const GameEvent& ev(int id) { return *cfg_._allEventDics.at(id); }
  // money is taken by reference so that the caller sees what was paid or borrowed. The first of
  // the roles is the member a jump is queued for.
  rules::TapOutcome tap(int id, size_t i, int cost, long long& money, std::vector<int> roles = {7, 8}) {
    return rules::OnBtnTipOver({ev(id), i, cost, roles, true, money, save_, cfg_, 1990, plainMoney, log_});
  }

  ConfigTables cfg_;
  eng::Random rng_{1};
  PlayerSaveData save_;
  MessageLog log_;
  RoleBaseData member_ = stats(60, 70, 80, 50);
};

TEST_F(OptionTest, AnOptionShowsItsChanceAndItsCostPerHead) {
  // Planned inside the section of cost row 1001, -500 to -200. One draw serves for the whole
  // family: -400 * 4 = -1600.
  rng_.planInt(-400);
  rules::OptionView o =
      rules::InitEventOption(ev(event_id::SharedInvestment), 0, cfg_, &member_, 4, rng_, log_);
  EXPECT_TRUE(o.showChance);
  EXPECT_EQ(o.btnLv, 100);       // 6500, shown as 100
  EXPECT_EQ(o.coseGold, -1600);  // one draw, four living
  // The cost id between the slashes is replaced by the coloured amount, with the sign in front of
  // the currency mark: one colour for a cost, another for a gain.
  EXPECT_EQ(rules::OptionMoneyText("投资/1001/", o.coseGold, plainMoney),
            "投资<color=#D71100> -$1600</color>");
  EXPECT_EQ(rules::OptionMoneyText("卖/1002/", 300, plainMoney), "卖<color=#07911C> +$300</color>");

  rules::OptionView plain =
      rules::InitEventOption(ev(event_id::SharedInvestment), 1, cfg_, &member_, 4, rng_, log_);
  EXPECT_FALSE(plain.showChance);
  EXPECT_EQ(plain.coseGold, 0);

  rules::OptionView lost = rules::InitEventOption(ev(20001), 0, cfg_, &member_, 4, rng_, log_);
  // The missing row is reported in a flag of its own, so it can be told from an option that has no
  // chance to show.
  EXPECT_TRUE(lost.chanceRowMissing);
  EXPECT_FALSE(lost.showChance);
}

// A draw equal to the chance still wins: 50 against 50 gives list 1, 51 gives list 2. Results
// count from one, so option i yields 2i + 1 or 2i + 2, and 0 stands for no list at all.
TEST_F(OptionTest, TheRollPicksTheSecondListOnlyAboveTheChance) {
  struct Case {
    size_t option;
    int btnLv;
    std::vector<int> draws;
    int result;
  } cases[] = {
      {0, 50, {50}, 1}, {0, 50, {51}, 2}, {0, 0, {99}, 2},  // option 0 has no rolled chance of its own
      {1, 0, {}, 3},                                        // its second list starts with "0": never rolled
      {4, 0, {}, 0},                                        // past the fourth option there are no lists
  };
  for (const Case& c : cases) {
    for (int d : c.draws) rng_.planInt(d);
    rules::RollResult r = rules::WorkIndexBtnOver(ev(event_id::SharedInvestment), c.option, c.btnLv, cfg_,
                                                  &member_, rng_, log_);
    EXPECT_EQ(r.ResultIndex, c.result) << c.option << "/" << c.btnLv;
    // A planned draw left over would be used by the next case and shift its result.
    EXPECT_EQ(rng_.plannedLeft(), 0u);
  }
  // The second option rolls its own chance (40) when it shows none.
  EventRow both = Ev(1, 8);
  both.chance = {0, 40};
  both.results = {{"0"}, {"0"}, {"1", "ok"}, {"1", "bad"}};
  ConfigTables t;
  LoadTables(t, {{"GameEvent", EventTable({both})}});
  // One above the chance of 40, so the second list is taken: 2 * 1 + 2 = 4.
  rng_.planInt(41);
  EXPECT_EQ(rules::WorkIndexBtnOver(*t._allEventDics.at(1), 1, 0, t, &member_, rng_, log_).ResultIndex, 4);
}

// The tap itself only says that an advertisement comes first; AfterRewardedAd then turns that kind
// into the next step. If the reward was not earned, the dialog stays open and nothing is resolved.
TEST_F(OptionTest, TappingAdvertisementOptionsWaitsForTheAdvertisement) {
  long long money = 0;
  using K = rules::TapOutcome::Kind;
  EXPECT_EQ(tap(20002, 2, 0, money).kind, K::AdThenReopen);
  EXPECT_EQ(tap(20002, 3, 0, money).kind, K::AdThenResolve);
  EXPECT_EQ(tap(event_id::SharedInvestment, 1, 0, money).kind, K::Resolve);
  EXPECT_EQ(rules::AfterRewardedAd(K::AdThenReopen, true), rules::AdFollowUp::Reopen);
  EXPECT_EQ(rules::AfterRewardedAd(K::AdThenResolve, true), rules::AdFollowUp::Resolve);
  EXPECT_EQ(rules::AfterRewardedAd(K::AdThenResolve, false), rules::AdFollowUp::StayOpen);
}

// The cost is negative and is added to the money, 1000 - 300 = 700. The target goes to the first
// participant but keeps the full role list, dated 1 January of the year passed in.
TEST_F(OptionTest, AJumpPaysItsCostAndQueuesItsTarget) {
  long long money = 1000;
  rules::TapOutcome out = tap(20002, 0, -300, money);
  EXPECT_EQ(out.kind, rules::TapOutcome::Kind::Jump);
  EXPECT_EQ(money, 700);
  ASSERT_TRUE(out.queued);
  EXPECT_EQ(out.queued->EventID, 30018);
  EXPECT_EQ(out.queued->RoleID, 7);
  EXPECT_EQ(std::vector<int>(out.queued->RoleList.begin(), out.queued->RoleList.end()),
            (std::vector<int>{7, 8}));
  EXPECT_EQ(out.queued->EventYMD, 19900101);

  // The target 20010 is reported as a kind of its own, so the caller can tell finding work from an
  // ordinary jump.
  EXPECT_EQ(tap(20002, 1, 0, money).kind, rules::TapOutcome::Kind::JumpFindWork);
}

TEST_F(OptionTest, BankruptcyBorrowsOrGivesUp) {
  long long money = -500;
  // A loan is a positive cost: -500 + 1500 = 1000. The same 1500 is recorded in the save as the
  // debt.
  rules::TapOutcome loan = tap(30018, 0, 1500, money);
  EXPECT_EQ(loan.kind, rules::TapOutcome::Kind::Jump);
  EXPECT_EQ(money, 1000);
  EXPECT_EQ(save_.loanMoney->LoanGold, 1500);

  money = -10;
  // The fourth option has 30005 as its target like the others, but giving up queues the game's end
  // instead, and only while the money is below zero: -10 queues it, 10 does not.
  rules::TapOutcome quit = tap(30018, 3, 0, money);
  EXPECT_EQ(quit.kind, rules::TapOutcome::Kind::GiveUp);
  ASSERT_TRUE(quit.queued);
  EXPECT_EQ(quit.queued->EventID, event_id::GameOver);
  money = 10;
  EXPECT_FALSE(tap(30018, 3, 0, money).queued);
}

TEST_F(OptionTest, ASchoolChoiceIsRecordedOnTheMember) {
  FamilyData kid;
  kid.RoleSchoolID = {1, 0, 0, 0};
  ASSERT_TRUE(rules::RecordSchoolChoice(ev(event_id::School2), 2, kid, cfg_, 1990));
  // The choice is stored counted from one, so option 2 becomes 3 and 0 is left to mean no school
  // yet. It goes into the second place, and the first school stays as it was.
  EXPECT_EQ(kid.RoleSchoolID[1], 3);
  ASSERT_EQ(kid.roleLogData.size(), 1u);
  EXPECT_EQ(kid.roleLogData[0]->text1.str(), "三中");
  // Month and day are written without leading zeros.
  EXPECT_EQ(kid.roleLogData[0]->LogTime.str(), "1990-1-1");
  EXPECT_EQ(std::vector<int>(kid.RoleEvenID.begin(), kid.RoleEvenID.end()),
            std::vector<int>{event_id::School2});
  // An event that is no school choice is refused with false, which lets a caller try this on any
  // event.
  EXPECT_FALSE(rules::RecordSchoolChoice(ev(event_id::SharedInvestment), 0, kid, cfg_, 1990));
}

}  // namespace
}  // namespace hl::test
