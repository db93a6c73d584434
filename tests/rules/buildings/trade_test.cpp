// Buying, raising and selling buildings, through the player's actions.
#include "game/rules/actions/ApplyAction.h"
#include "game/rules/buildings/Trade.h"
#include "tests/rules/buildings/BuildingsFixture.h"

namespace hl::test {
namespace {

using buildings::TradeRefusal;

// Two home levels and two business levels, with prices.
enum : int { kOwnedHome = 1, kHome = 2, kBusiness = 3 };

const char* kPricedHoses = R"({"datas": [
  {"ID": 1, "UnitID": 1, "UnitLv": 1, "UnitLock": 1}, {"ID": 2, "UnitID": 1, "UnitLv": 1, "UnitLock": 0},
  {"ID": 3, "UnitID": 2, "UnitLv": 1, "UnitLock": 0}]})";

const char* kPricedConfig = R"({"datas": [
  {"ID": 1, "UtilID": 10, "UtilName": "a", "UtilOccp": 2, "UpGold": 1000, "MinGold": 0, "MaxGold": 0, "OccpID": []},
  {"ID": 2, "UtilID": 11, "UtilName": "b", "UtilOccp": 3, "UpGold": 3000, "MinGold": 0, "MaxGold": 0, "OccpID": []},
  {"ID": 3, "UtilID": 20, "UtilName": "c", "UtilOccp": 2, "UpGold": 1001, "MinGold": 100, "MaxGold": 700,
   "OccpID": [201, 202]},
  {"ID": 4, "UtilID": 21, "UtilName": "d", "UtilOccp": 4, "UpGold": 5000, "MinGold": 200, "MaxGold": 900,
   "OccpID": [201, 202, 203, 203]}]})";

const char* kPricedPosts = R"({"datas": [
  {"ID": 201, "Occp": "a", "OccpStats": 2, "OccpGold": [50, 480]},
  {"ID": 202, "Occp": "b", "OccpStats": 1, "OccpGold": [50, 480]},
  {"ID": 203, "Occp": "c", "OccpStats": 4, "OccpGold": [30, 800]}]})";

class Trade : public BuildingsFixture {
 protected:
  static void SetUpTestSuite() {
    tables = std::make_unique<ConfigTables>();
    LoadTables(*tables, {{"GameHose", kPricedHoses}, {"GameHoseConfig", kPricedConfig}, {"GameHoseGold", kPricedPosts}});
  }
  ActionResult Do(ActionKind kind, int unit) {
    ActionTarget t{s(), nullptr, nullptr, nullptr, {}};
    return ApplyAction(t, PlayerAction::Of(kind, unit));
  }
  int& Gold() { return g->values.gold; }
};

TEST_F(Trade, BuyingNeedsThePriceAndMakesTheSlotsRecord) {
  struct {
    const char* name;
    int unit, gold;
    TradeRefusal why;
    int goldAfter;
    std::vector<int> posts;
    int income;
  } cases[] = {
      {"one short of a home's price", kHome, 999, TradeRefusal::TooLittleMoney, 999, {}, 0},
      {"a home's price exactly", kHome, 1000, TradeRefusal::None, 0, {}, 0},
      {"a business: every post vacant, its floor income", kBusiness, 5000, TradeRefusal::None, 3999, {0, 0}, 100},
      {"a slot already owned", kOwnedHome, 5000, TradeRefusal::AlreadyOwned, 5000, {}, 0},
      {"a slot the tables lack", 9, 5000, TradeRefusal::NoSlot, 5000, {}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Reset();
    Own({Hose(kOwnedHome, 1, {})});
    Gold() = c.gold;
    const ActionResult r = Do(ActionKind::BuyBuilding, c.unit);
    EXPECT_EQ(r.refusal, c.why);
    EXPECT_EQ(r.applied, c.why == TradeRefusal::None);
    EXPECT_EQ(Gold(), c.goldAfter);
    ASSERT_EQ(save().hoseDatas.size(), r.applied ? 2u : 1u);
    if (!r.applied) continue;
    const HoseData& bought = *save().hoseDatas.back();
    EXPECT_EQ(bought.mUnitID, c.unit);
    EXPECT_EQ(bought.mLeve, 1);
    EXPECT_EQ(bought.mRoleID, NullableList<int>(c.posts));
    EXPECT_EQ(bought.RiesGold, c.income);
  }
}

TEST_F(Trade, RaisingABusinessPaysTheLevelsPriceAddsVacantPostsAndRepaysItsWorkers) {
  FamilyData& worker = Member(10000001);
  worker.RoleCharm = 70;
  worker.RoleIntelligence = 20;
  Own({Hose(kOwnedHome, 1, {}), Hose(kBusiness, 1, {10000001, 0})});
  Gold() = 1001;
  ASSERT_TRUE(Do(ActionKind::RaiseBuilding, kBusiness).applied);
  const HoseData& shop = *save().hoseDatas[1];
  EXPECT_EQ(Gold(), 0) << "the price of the level it had";
  EXPECT_EQ(shop.mLeve, 2);
  EXPECT_EQ(shop.mRoleID, NullableList<int>({10000001, 0, 0, 0}));
  EXPECT_EQ(worker.RoleEconomy, 280) << "charm 70 at the new level's first post";
  EXPECT_NE(std::find(seen.changed.begin(), seen.changed.end(), 10000001), seen.changed.end());

  struct {
    const char* name;
    int unit, gold;
    TradeRefusal why;
  } refused[] = {
      {"at the kind's highest level", kBusiness, 99999, TradeRefusal::TopLevel},
      {"a home one short of its price", kOwnedHome, 999, TradeRefusal::TooLittleMoney},
      {"a slot the family does not own", kHome, 99999, TradeRefusal::NotOwned},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.name);
    Gold() = c.gold;
    EXPECT_EQ(Do(ActionKind::RaiseBuilding, c.unit).refusal, c.why);
    EXPECT_EQ(Gold(), c.gold);
  }
  EXPECT_EQ(save().hoseDatas[0]->mLeve, 1);
}

TEST_F(Trade, SellingABusinessReturnsHalfItsPriceOnceAndFreesItsWorkers) {
  FamilyData& worker = Member(10000001);
  worker.RoleWork = 1;
  worker.RoleEconomy = 280;
  Own({Hose(kOwnedHome, 1, {10000001}), Hose(kBusiness, 1, {0, 10000001, 10000077})});
  Gold() = 10;
  EXPECT_EQ(Do(ActionKind::SellBuilding, kOwnedHome).refusal, TradeRefusal::NotBusiness);
  ASSERT_TRUE(Do(ActionKind::SellBuilding, kBusiness).applied);
  EXPECT_EQ(Gold(), 10 + 500) << "1001 / 2, whole units; the post of someone gone pays nothing more";
  EXPECT_EQ(worker.RoleWork, 0);
  EXPECT_TRUE(Logged("出售建筑ID:3,角色ID:10000001"));
  ASSERT_EQ(save().hoseDatas.size(), 1u);
  EXPECT_EQ(save().hoseDatas[0]->mRoleID, NullableList<int>({10000001})) << "the home keeps its resident";
  EXPECT_EQ(Do(ActionKind::SellBuilding, kBusiness).refusal, TradeRefusal::NotOwned) << "sold once";
  EXPECT_EQ(Gold(), 510);
}

}  // namespace
}  // namespace hl::test
