// Loans and instalments, advertisement money, retirement and the vacant post.
#include "game/model/EventIds.h"
#include "tests/rules/outcomes/OutcomeTest.h"

namespace hl::test {
namespace {

TEST_F(OutcomeTest, LoanTermsSetTheInstalments) {
  const struct {
    int ri, months, years, instalment;
  } cases[] = {{1, 24, 2, 4167}, {3, 60, 5, 1667}, {5, 120, 10, 834}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ri);
    save.loanMoney->LoanGold = 100000;
    EventResult r = Apply(event_id::LoanTerms, c.ri, {kFather});
    EXPECT_EQ(save.loanMoney->LoadMonth, c.months);
    EXPECT_EQ(save.loanMoney->LoanTIme, c.years);
    EXPECT_EQ(save.loanMoney->MonthGold, c.instalment);
    EXPECT_EQ(r.Golde, 100000);
    EXPECT_EQ(r.panel, 3);
  }
}

TEST_F(OutcomeTest, RepaidLoanIsClearedAndAdsMoneyShowsOnPanelThree) {
  save.loanMoney->LoanGold = 5000;
  save.loanMoney->LoadMonth = 24;
  EventResult r = Apply(20019, 1, {kFather});
  EXPECT_EQ(save.loanMoney->LoanGold, 0);
  EXPECT_EQ(save.loanMoney->LoadMonth, 0);
  EXPECT_EQ(r.panel, 4);

  EventResult ads = Apply(20015, 1, {kFather}, {600, "", ""});
  // 1000 + 600: the repayment result before it clears the loan's record without taking anything
  // from the purse.
  EXPECT_EQ(values.ResertRoleFamilyGold(), 1600);
  EXPECT_EQ(ads.panel, 3);
  EXPECT_EQ(ads.Golde, 600);
}

// One shop with one post, paying by charm; remembers who holds it.
struct OneShop : Workplaces {
  int holder = 0;
  // Keeps the id after the post is vacated again; 0 means that nobody was placed.
  int filledBy = 0;
  bool WorksInBusiness(int id) const override { return id == holder; }
  WorkPost LeavePost(int id) override {
    if (id == holder) holder = 0;
    // The same post comes back whether or not the person held it; its 7 is the building unit the
    // last retirement test expects.
    return {7, 0};
  }
  int PostStat(const WorkPost&) const override { return 2; }
  void FillPost(const WorkPost&, RoleBaseData& p) override {
    holder = filledBy = p.RoleID;
    // Unlike any salary or pension in the tables, so an income of 999 can only have come from
    // here.
    p.RoleEconomy = 999;
  }
};

class RetirementTest : public OutcomeTest {
 protected:
  OneShop shop;
  // Works on the fixture's own save and purse but with this shop as the workplaces, so P() and
  // values show what Retire changed.
  OutcomeState shopState{save,  acheve,    cfg,      rng,              values, world, shop,
                         world, world.log, 20260101, LanguageType::CN, {},     {}};

  EventResult Retire(int eventId, int ri, ChosenOption option = {}) {
    // The id must belong to an EventOldYear row of the event table, because the row found is
    // dereferenced below.
    const GameEvent* e = cfg.GetEventTypeToConfig(EventType::EventOldYear, eventId);
    P(kFather).RoleYear = 65;  // a retiree is past the age of the candidates
    participants = {kFather};
    return ApplyResultList(*e, ri, participants, option, shopState);
  }
};

TEST_F(RetirementTest, RetireeLeavesWorkOnAPension) {
  shop.holder = kFather;
  EventResult r = Retire(event_id::RetireOutside, 1);
  EXPECT_EQ(P(kFather).RoleWork, 2);
  EXPECT_EQ(P(kFather).RoleEconomy, 200);  // the pension replaces the salary
  EXPECT_EQ(shop.holder, 0);
  EXPECT_EQ(r.panel, 3);
}

TEST_F(RetirementTest, VacantPostGoesToTheBestPlacedCandidate) {
  shop.holder = kFather;
  // Below the child's 195, so the mother wins the post because the child is ruled out, not because
  // she has more charm.
  P(kMother).RoleCharm = 150;
  P(kChild).RoleOccupation = 0;  // charm 195, but no occupation: no candidate
  EventResult r = Retire(event_id::RetireFamilyBusiness, 5, {300, "", ""});
  EXPECT_EQ(shop.filledBy, kMother);
  EXPECT_EQ(P(kMother).RoleWork, 1);
  EXPECT_EQ(P(kMother).RoleEconomy, 999);
  EXPECT_EQ(r.Golde, 300);
  EXPECT_FALSE(r.noSuccessorToast);

  BuildFamily();
  shop = OneShop{};
  shop.holder = kFather;
  // At 60 she is too old for the post, and with the child still without an occupation no candidate
  // remains.
  P(kMother).RoleYear = 60;
  P(kChild).RoleOccupation = 0;
  EXPECT_TRUE(Retire(event_id::RetireFamilyBusiness, 5).noSuccessorToast);
}

TEST_F(RetirementTest, TheThirdResultShowsTheFeastsGiftOrElseThePension) {
  // A positive option amount replaces the shown money; a cost or nothing leaves the pension.
  const struct {
    int coseGold, golde;
  } cases[] = {{300, 300}, {1, 1}, {0, 200}, {-150, 200}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.coseGold);
    BuildFamily();
    // The option's amount is paid in every case, so the purse is set back before each: -150 leaves
    // 850 while the result still shows the pension of 200.
    values.SetResertRoleFamilyGold(1000);
    EventResult r = Retire(event_id::RetireFamilyBusiness, 3, {c.coseGold, "", ""});
    EXPECT_EQ(r.Golde, c.golde);
    EXPECT_EQ(r.panel, 3);
    EXPECT_EQ(values.ResertRoleFamilyGold(), 1000 + c.coseGold) << "the option's own amount is paid";
    EXPECT_EQ(P(kFather).RoleEconomy, 200);
  }
}

TEST_F(RetirementTest, FirstResultOpensTheFormerBusiness) {
  shop.holder = kFather;
  EventResult r = Retire(event_id::RetireFamilyBusiness, 1);
  EXPECT_EQ(r.next, NextDialog::BuildingScreen);
  // The unit comes from the post the retiree gave up, so leaving it is part of this result too.
  EXPECT_EQ(r.buildingUnit, 7);
}

TEST_F(OutcomeTest, BackToWorkTakesTheNewSalary) {
  P(kFather).RoleWork = 2;
  Apply(event_id::StableJobOffer, 1, {kFather});
  EXPECT_EQ(P(kFather).RoleWork, 1);
  // The offer's 300 replaces the income of 120; added to it, the result would be 420.
  EXPECT_EQ(P(kFather).RoleEconomy, 300);
}

}  // namespace
}  // namespace hl::test
