// What the result dialog shows: rows per changed stat, heads, money, income and loan lines.
#include "game/model/EventIds.h"
#include "game/rules/outcomes/ConfirmResult.h"
#include "game/rules/outcomes/ResultRows.h"
#include "tests/rules/outcomes/OutcomeTest.h"

namespace hl::test {
namespace {

class ResultRowsTest : public OutcomeTest {
 protected:
  // Call it after Apply: the view reads the new stats from the tree and works back to the old ones
  // by taking off the change.
  ResultView View(const EventResult& r) { return BuildResultView(r, cfg, save.roleTreeNode, LanguageType::CN); }
};

TEST_F(ResultRowsTest, OnePersonGetsRowsWithoutIconFromOldToNewValue) {
  // 95 + 5 reaches 100 without being clamped, so this row shows the true old value, unlike the
  // charm and health rows.
  P(kFather).RoleIntelligence = 95;
  EventResult r = Apply(20001, 1, {kFather}, {-50, "", ""});
  ResultView v = View(r);
  ASSERT_EQ(v.rows.size(), 3u);  // +5 intelligence, +10 charm, -10 health
  EXPECT_EQ(v.rows[0].statType, 1);
  EXPECT_EQ(v.rows[0].from, 95);
  EXPECT_EQ(v.rows[0].to, 100);
  EXPECT_FALSE(v.rows[0].withIcon);
  // The clamped charm (195 -> 200) animates from 190, its value less the change.
  EXPECT_EQ(v.rows[1].from, 190);
  EXPECT_EQ(v.rows[2].from, 10);  // health 4 - 10 stopped at 0: the bar starts from 0 + 10
  EXPECT_EQ(v.rows[2].to, 0);
  EXPECT_TRUE(v.moneyShown);
  // Result 1 names no money of its own, so the line shows the option's cost of 50.
  EXPECT_EQ(v.moneyLine, "<color=#D71100>-$50</color>");
}

TEST_F(ResultRowsTest, TwinsShowFourHeadsAndRowsForTheParentsOnly) {
  acheve.BuildBaby = 3;
  // With 3 born, twins are unlocked and triplets are not, so 85 gives two babies.
  rng.planInt(85);
  EventResult r = Apply(event_id::BabyBorn, 1, {kMother, kFather});
  ASSERT_EQ(r.BabyNum, 2);
  // The birth's stats row changes nothing: the parents get only their separator,
  // the babies heads only.
  ResultView v = View(r);
  EXPECT_EQ(v.heads.size(), 4u);
  ASSERT_EQ(v.rows.size(), 1u);
  EXPECT_TRUE(v.rows[0].separator);

  // Confirming queues one naming event per baby, each holding both parents and then that baby. The
  // babies follow the parents in RoleID, hence positions 2 and 3.
  ConfirmEventResult(r, state);
  ASSERT_EQ(world.queuedCount(event_id::NameTheBaby), 2);
  EXPECT_EQ(std::vector<int>(world.queued[0].RoleList), (std::vector<int>{kMother, kFather, r.RoleID[2]}));
  EXPECT_EQ(std::vector<int>(world.queued[1].RoleList), (std::vector<int>{kMother, kFather, r.RoleID[3]}));
}

TEST_F(ResultRowsTest, SeveralPeopleGetHeadOnTheirFirstRowAndSeparators) {
  EventResult r = Apply(20001, 1, {kFather, kMother}, {0, "", ""});
  ResultView v = View(r);
  // The father's three changes, then the separator; the mother's list changes nothing.
  ASSERT_EQ(v.rows.size(), 4u);
  EXPECT_TRUE(v.rows[0].withIcon);
  // The head belongs to the first row of a person's group, while the later rows keep the icon
  // layout without it.
  EXPECT_TRUE(v.rows[0].showHead);
  EXPECT_TRUE(v.rows[1].withIcon);
  EXPECT_FALSE(v.rows[1].showHead);
  EXPECT_TRUE(v.rows[3].separator);
}

TEST_F(ResultRowsTest, IncomeLineFollowsTheFirstPersonsIncome) {
  // All eight colourings: member or spouse first, income after (R) and change (G) below 0 or not.
  // List 2 lowers the income by 300; list 7 raises it by a draw from cost row 1002 (planned 200).
  const struct {
    int person, ri, economyBefore;
    const char* line;
  } cases[] = {
      {kFather, 2, 300, "<color=#07911C>+$0/s(<color=#D71100>-$300/s</color>)</color>"},
      {kFather, 2, 500, "<color=#07911C>+$200/s(<color=#D71100>-$300/s</color>)</color>"},
      {kFather, 2, 100, "<color=#D71100>-$200/s(-$300/s)</color>"},
      {kFather, 7, -500, "<color=#07911C>-$300/s(+$200/s)</color>"},
      {kFather, 7, 100, "<color=#07911C>+$300/s(+$200/s)</color>"},
      {kMother, 2, 500, "<color=#07911C>+$200/s(<color=#D71100>-$300/s</color>)</color>"},
      {kMother, 2, 100, "<color=#D71100>-$200/s(-$300/s)</color>"},
      {kMother, 7, -500, "<color=#D71100>-$300/s(<color=#07911C>+$200/s</color>)</color>"},
      {kMother, 7, 100, "<color=#07911C>+$300/s(+$200/s)</color>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.person) + " list " + std::to_string(c.ri) + " from " +
                 std::to_string(c.economyBefore));
    BuildFamily();
    P(c.person).RoleEconomy = c.economyBefore;
    if (c.ri == 7) rng.planInt(200);
    EventResult r = Apply(20001, c.ri, {c.person});
    ResultView v = View(r);
    EXPECT_FALSE(v.moneyShown);
    ASSERT_TRUE(v.incomeShown);
    EXPECT_EQ(v.incomeLine, c.line);
  }
}

TEST_F(ResultRowsTest, MoneyPanelsForLoansPensionsAndRepayment) {
  // Has to be set before the terms are applied, because the loan amount is what gets paid out and
  // shown.
  save.loanMoney->LoanGold = 100000;
  EXPECT_EQ(View(Apply(event_id::LoanTerms, 1, {kFather})).moneyLine, "<color=#07911C>+$100K</color>");
  EXPECT_EQ(View(Apply(event_id::RetireOutside, 1, {kFather})).moneyLine, "<color=#07911C>+$200/s</color>");
  EventResult repaid = Apply(20019, 1, {kFather});
  ResultView v = View(repaid);
  EXPECT_EQ(v.panel, 4);
  // Repayment has a panel of its own, without a money line.
  EXPECT_FALSE(v.moneyShown);
}

TEST_F(ResultRowsTest, ConfirmingADebtResultQueuesItsFollowUp) {
  values.SetResertRoleFamilyGold(-1);
  EventResult r = Apply(20001, 1, {kFather}, {0, "", ""});
  // The same result is confirmed twice. What follows depends on the loan at that moment and not on
  // the result: debt without a loan leads to bankruptcy, debt with a loan to the end of the game.
  ConfirmEventResult(r, state);
  EXPECT_EQ(world.queuedCount(event_id::Bankruptcy), 1);
  save.loanMoney->LoanGold = 10;
  ConfirmEventResult(r, state);
  EXPECT_EQ(world.queuedCount(event_id::GameOver), 1);
}

TEST_F(ResultRowsTest, ConfirmingAMarriageOrACancelledWeddingSendsTheSpouseAway) {
  // The wedding's fifth result (cold feet) parts the couple too; its first keeps them.
  const struct {
    int event, ri;
    bool kept;
  } cases[] = {{20006, 1, false}, {event_id::SharedInvestment, 5, false}, {event_id::SharedInvestment, 1, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.event) + " list " + std::to_string(c.ri));
    BuildFamily();
    const int married = save.roleTreeNode->familyData->RoleMate;
    EventResult r = Apply(c.event, c.ri, {kFather, kMother});
    ConfirmEventResult(r, state);
    EXPECT_EQ(save.roleTreeNode->familyData->RoleMate, c.kept ? married : 0);
    EXPECT_EQ(save.roleTreeNode->familyData->mateData != nullptr, c.kept);
  }
}

}  // namespace
}  // namespace hl::test
