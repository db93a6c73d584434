// Love offers: the yearly draw, repairs after a death, and buying one.
#include "game/rules/love/LoveOffers.h"
#include "tests/rules/RulesFixture.h"

namespace hl::test {
namespace {

// Supplies its own love table, so the ids, costs and effects expected below come from these three
// rows.
class LoveTest : public RulesFixture {
 protected:
  // In EventText, counted from 0, element 1 is money and elements 2 to 5 are intelligence, charm,
  // health and happiness. The costs 3, 1, 2 are deliberately out of id order, so sorting by id
  // would not pass for sorting by cost.
  std::map<std::string, std::string> Tables() const override {
    return {{"GameLoveEvent", R"({"datas": [
  {"ID": 1, "Title": "晚餐", "EventText": ["xx做饭", "0", "0", "30", "-20", "0"], "EventResult": "xx和tg很开心", "EventCost": 3},
  {"ID": 2, "Title": "彩票", "EventText": ["xx买彩票", "500", "0", "0", "0", "0"], "EventResult": "中奖", "EventCost": 1},
  {"ID": 3, "Title": "出游", "EventText": ["出游", "-200", "1", "1", "1", "1", "7"], "EventResult": "好", "EventCost": 2}
]})"}};
  }
};

TEST_F(LoveTest, YearlyDrawGivesDistinctRowsCheapestFirstForTheOldest) {
  // No draw is planned: with three rows for four places the same rows come out whatever the
  // generator gives, and their distinct costs show that none is repeated.
  LoveOffers offers = DrawLoveOffers(cfg, rng, save.roleTreeNode, 2030);
  ASSERT_EQ(offers.size(), 3u);  // a table of three rows gives three of the four
  EXPECT_EQ(offers[0]->LoveCost, 1);
  EXPECT_EQ(offers[1]->LoveCost, 2);
  EXPECT_EQ(offers[2]->LoveCost, 3);
  for (const auto& o : offers) {
    EXPECT_EQ(o->RoleID, kFather);
    EXPECT_EQ(o->Year, 2030);
    EXPECT_EQ(o->SuccessState, 0);
  }
}

TEST_F(LoveTest, OpenOfferOfADeadMemberPassesToTheOldestLiving) {
  LoveOffers offers = DrawLoveOffers(cfg, rng, save.roleTreeNode, 2030);
  offers[0]->SuccessState = 1;  // bought: keeps its member
  // The death is marked after the draw, so that the offers already carry the father's id when the
  // repair runs.
  P(kFather).RoleDead = 1;
  RepairLoveOffers(offers, rng, save.roleTreeNode);
  for (const auto& o : offers) EXPECT_EQ(o->RoleID, o->SuccessState ? kFather : kMother);
}

TEST_F(LoveTest, PurchaseRefusedWithTooFewHeartsAndAppliedOnceWithEnough) {
  LoveEvent dinner{kFather, 1, 3, 0, 0, 2030};
  // One heart short of the cost of 3; the refusal must leave hearts, offer and stats as they were.
  values.SetResertRoleFamilyLove(2);
  LovePurchase refused = BuyLoveOffer(dinner, state);
  EXPECT_EQ(refused.refusal, LoveRefusal::TooFewHearts);
  EXPECT_EQ(values.ResertRoleFamilyLove(), 2);
  EXPECT_EQ(dinner.SuccessState, 0);
  EXPECT_EQ(P(kFather).RoleCharm, 195);

  values.SetResertRoleFamilyLove(7);
  // Health 10 with the row's -20 would be -10, so the 0 expected below shows the lower stop.
  P(kMother).RoleHealth = 10;
  LovePurchase bought = BuyLoveOffer(dinner, state);
  ASSERT_TRUE(bought);
  EXPECT_EQ(values.ResertRoleFamilyLove(), 4);
  EXPECT_EQ(dinner.SuccessState, 1);
  for (int id : {kFather, kMother, kChild}) EXPECT_EQ(P(id).RoleCharm, 200);  // 195 + 30 stops at 200
  EXPECT_EQ(P(kMother).RoleHealth, 0);
  EXPECT_EQ(P(kFather).RoleProficiency, 50);  // offers never touch proficiency
  EXPECT_EQ(bought.result.panel, 5);

  // The 4 hearts left would cover the cost of 3 again, so this refusal comes from the offer's
  // state and not from the balance.
  EXPECT_EQ(BuyLoveOffer(dinner, state).refusal, LoveRefusal::AlreadyBought);
  EXPECT_EQ(values.ResertRoleFamilyLove(), 4);
}

TEST_F(LoveTest, AnOfferLeavesProficiencyAloneEvenWhenItsRowNamesOne) {
  // Elements 2..5 are the four stats an offer changes; a seventh element is not read.
  LoveEvent trip{kFather, 3, 2, 0, 0, 2030};
  values.SetResertRoleFamilyLove(5);
  // Read before the purchase, so the test depends on the change of 1 and not on the fixture's
  // starting happiness.
  const int happy = P(kMother).RoleHappy;
  ASSERT_TRUE(BuyLoveOffer(trip, state));
  EXPECT_EQ(P(kMother).RoleHappy, happy + 1);
  for (int id : {kFather, kMother, kChild}) EXPECT_EQ(P(id).RoleProficiency, 50) << id;
}

TEST_F(LoveTest, MoneyOnlyOfferShowsOnPanelSix) {
  LoveEvent lottery{kFather, 2, 1, 0, 0, 2030};
  LovePurchase bought = BuyLoveOffer(lottery, state);
  ASSERT_TRUE(bought);
  // 1000 from the fixture plus the row's 500. Its four stat elements are 0, which is why no rows
  // follow and the panel is 6 instead of 5.
  EXPECT_EQ(values.ResertRoleFamilyGold(), 1500);
  EXPECT_EQ(P(kFather).RoleCharm, 195);
  ResultView v = BuildLoveResultView(bought.result, save.roleTreeNode);
  EXPECT_EQ(v.panel, 6);
  EXPECT_TRUE(v.rows.empty());
  EXPECT_EQ(v.moneyLine, "<color=#07911C>+$500</color>");
}

TEST_F(LoveTest, ResultTextNamesThePersonAndGainRowsFollowTheOffer) {
  LoveEvent dinner{kFather, 1, 3, 0, kMother, 2030};
  // Exactly the cost: a balance equal to the price is enough.
  values.SetResertRoleFamilyLove(3);
  LovePurchase bought = BuyLoveOffer(dinner, state);
  ResultView v = BuildLoveResultView(bought.result, save.roleTreeNode);
  EXPECT_EQ(v.text, "P1和P2很开心");
  // Charm +30 and health -20 give a row each; the zero intelligence and happiness elements give
  // none.
  ASSERT_EQ(v.rows.size(), 2u);
  EXPECT_EQ(v.rows[0].statType, 2);
  EXPECT_EQ(v.rows[0].change, 30);
  EXPECT_EQ(v.rows[1].statType, 3);
  EXPECT_FALSE(v.moneyShown);
}

}  // namespace
}  // namespace hl::test
