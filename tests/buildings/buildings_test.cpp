// The family's buildings on a small hand-made map: homes filling up and
// crowding, business posts, worker pay and business income, the homes' yearly
// effect on happiness, and the buildings screen's own lifecycle.
#include <gtest/gtest.h>

#include <map>

#include "engine/core/Log.h"
#include "game/ui/buildings/HoseWorkplaces.h"
#include "game/scene/FamilyMgr.h"
#include "game/scene/services/LoadGameCfg.h"
#include "game/scene/services/PlayerPrefsMgr.h"
#include "game/ui/buildings/HoseFamilyTipSystem.h"
#include "game/ui/buildings/HoseSystem.h"
#include "game/ui/main/MainSystem.h"
#include "game/ui/main/ViewMain.h"
#include "tests/support/GameFixture.h"

namespace hl {
namespace {

using eng::LogLevel;
using Ids = std::vector<int>;

// Slots of the map.
enum : int {
  kHomeA = 1,   // home, level 1: room for 2 (level 2: room for 3)
  kHomeB = 2,   // home
  kDining = 3,  // 3 posts: charm [50, 480], intelligence [50, 480], happiness [30, 200]
  kShop = 4,    // 2 posts: health [20, 90] (top below 100), no stat [40, 300]
  kCafe = 5,    // business without any row for its kind
};

GameHose Slot(int id, int kind) {
  GameHose s;
  s.ID = id;
  s.UnitID = kind;
  s.UnitLv = 1;
  return s;
}

GameHoseConfig Row(int utilID, int occp, int minGold, int maxGold, IntList posts) {
  GameHoseConfig r;
  r.UtilID = utilID;
  r.UtilName = "row" + std::to_string(utilID);
  r.UtilOccp = occp;
  r.MinGold = minGold;
  r.MaxGold = maxGold;
  r.OccpID = std::move(posts);
  return r;
}

GameHoseGold Post(int id, int stat, int floor, int top) {
  GameHoseGold g;
  g.ID = id;
  g.OccpStats = stat;
  g.OccpGold = {floor, top};
  return g;
}

std::shared_ptr<HoseData> Hose(int unit, int lv, Ids ids, int gold = 0) {
  auto h = std::make_shared<HoseData>();
  h->mUnitID = unit;
  h->mLeve = lv;
  h->mRoleID = std::move(ids);
  h->RiesGold = gold;
  return h;
}

class Buildings : public test::GameFixture {
 protected:
  void SetUp() override {
    nodes.clear();
    GameOptions options;
    options.boot = false;
    start(options);
    cfg = LoadGameCfg::Instance();
    cfg->gameHose.datas = {Slot(kHomeA, 1), Slot(kHomeB, 1), Slot(kDining, 2), Slot(kShop, 3),
                           Slot(kCafe, 6)};
    cfg->gamehoseConfig.datas = {Row(10, 2, 0, 0, {}), Row(11, 3, 0, 0, {}),
                                 Row(20, 3, 100, 700, {201, 202, 203}), Row(30, 2, 50, 250, {204, 205})};
    cfg->_HoseConfigData.clear();
    for (const auto& r : cfg->gamehoseConfig.datas)
      cfg->_HoseConfigData[static_cast<HoseUnitType>(r.UtilID / 10)].push_back(&r);
    cfg->gameHoseGold.datas = {Post(201, 2, 50, 480), Post(202, 1, 50, 480), Post(203, 4, 30, 200),
                               Post(204, 3, 20, 90), Post(205, 9, 40, 300)};
    prefs = PlayerPrefsMgr::Instance();
    save = std::make_shared<PlayerSaveData>();
    prefs->roleSaveData = save;
    MainSystem::Instance().InitData(node("uiMain"));
    log().clear();
  }

  HoseSystem& hs() { return HoseSystem::Instance(); }

  void Own(std::initializer_list<std::shared_ptr<HoseData>> hoses) { save->hoseDatas = std::vector(hoses); }
  const Ids& Residents(size_t i) { return save->hoseDatas[i]->mRoleID; }

  // A family-line member (registered as a member node) under the root; the
  // first one added becomes the root.
  FamilyData& Member(int id, int happy = 50) {
    auto n = std::make_shared<TreeNode>();
    n->familyData->RoleID = id;
    n->familyData->RoleHappy = happy;
    if (!save->roleTreeNode->familyData->RoleID)
      save->roleTreeNode = n;
    else
      save->roleTreeNode->Children.push_back(n);
    nodes[id] = n;
    Register(id)->treeNode1 = n;
    return *n->familyData;
  }
  MateData& Mate(int partner, int id, int happy = 50) {
    FamilyData& p = *nodes.at(partner)->familyData;
    p.RoleMate = 1;
    p.mateData->RoleID = id;
    p.mateData->RoleHappy = happy;
    Register(id)->slefMateData = p.mateData;
    return *p.mateData;
  }
  MemberNode* Register(int id) {
    eng::Node* n = engine().world().createChild("person" + std::to_string(id));
    FamilyMgr::Instance()->_DicFamily.add(id, n);
    return n->addComponent<MemberNode>();
  }
  RoleBaseData& Person(int id) {
    auto n = FamilyMgr::FindTreeNode(id, save->roleTreeNode);
    if (n->familyData->RoleID == id) return *n->familyData;
    return *n->familyData->mateData;
  }

  std::vector<std::string> MessageLog() { return node("uiMain")->getComponent<ViewMain>()->_txtLogStr; }
  bool Logged(const std::string& line) {
    auto lines = MessageLog();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }

  LoadGameCfg* cfg = nullptr;
  PlayerPrefsMgr* prefs = nullptr;
  std::shared_ptr<PlayerSaveData> save;
  std::map<int, std::shared_ptr<TreeNode>> nodes;
};

// ---------------------------------------------------------------- the list

TEST_F(Buildings, TheListIsTheSavesOwnAndFollowsANewSave) {
  Own({Hose(kHomeA, 1, {})});
  hs().HoseAddHomeRoleID(7, true);
  ASSERT_TRUE(hs().listHose);
  EXPECT_EQ(hs().listHose.get(), &save->hoseDatas);
  EXPECT_EQ(Residents(0), Ids{7});

  // A new game replaces the save object: nothing may land in the old list.
  auto old = save;
  save = std::make_shared<PlayerSaveData>();
  prefs->roleSaveData = save;
  Own({Hose(kDining, 1, {0, 0, 0})});
  hs().UnitAddRole(kDining, 8, 1);
  EXPECT_EQ(Residents(0), (Ids{0, 8, 0}));
  EXPECT_EQ(old->hoseDatas[0]->mRoleID, Ids{7});
}

TEST_F(Buildings, OwnershipAndCapacityLookUps) {
  Own({Hose(kHomeA, 2, {}), Hose(kDining, 1, {0, 0, 0}), Hose(kDining, 1, {})});
  EXPECT_TRUE(hs().BLockUnit(kDining));
  EXPECT_FALSE(hs().BLockUnit(kShop));
  EXPECT_EQ(hs().GetLockHose(kDining), save->hoseDatas[1]);  // the first acquired wins
  EXPECT_EQ(hs().GetHoseConfig(kShop)->UnitID, 3);
  EXPECT_EQ(hs().GetHoseConfig(99), nullptr);

  struct {
    int unit, lv, capacity;
  } cases[] = {{kHomeA, 1, 2}, {kHomeA, 2, 3}, {kDining, 1, 3}, {99, 1, 0}};
  for (auto c : cases) EXPECT_EQ(hs().GetMaxRoleInUnit(c.unit, c.lv), c.capacity) << c.unit << "/" << c.lv;

  EXPECT_EQ(hs().GetMaxRoleInUnit(kHomeA, 7), 0);
  EXPECT_TRUE(log().contains(LogLevel::Error, "未找到建筑类型：Hose,等级：7"));
  cfg->gameHose.datas.clear();
  EXPECT_EQ(hs().GetHoseConfig(kHomeA), nullptr);
  EXPECT_EQ(hs().GetMaxRoleInUnit(kHomeA, 1), 0);
}

// ---------------------------------------------------------------- homes

TEST_F(Buildings, NewcomersFillHomesInOrderAndCrowdTheFirstFullOne) {
  // A business with room comes first: it is no home.
  Own({Hose(kDining, 1, {0, 0, 0}), Hose(kHomeA, 1, {1, 2}), Hose(kHomeB, 1, {3})});
  hs().HoseAddHomeRoleID(4, true);
  EXPECT_EQ(Residents(2), (Ids{3, 4}));
  hs().HoseAddHomeRoleID(5, true);
  EXPECT_EQ(Residents(1), (Ids{1, 2, 5}));
  EXPECT_EQ(Residents(0), (Ids{0, 0, 0}));

  hs().HoseAddHomeRoleID(1, true);   // already lives in the first home
  hs().HoseAddHomeRoleID(9, false);  // lives nowhere
  EXPECT_EQ(Residents(1), (Ids{1, 2, 5}));
  EXPECT_EQ(Residents(2), (Ids{3, 4}));

  hs().HoseAddHomeRoleID(2, false);
  EXPECT_EQ(Residents(1), (Ids{1, 5}));
}

// Each load houses every member again: someone living in a later home must not
// be added to an earlier home that has room.
TEST_F(Buildings, SomeoneInALaterHomeIsNotHousedAgainInAnEarlierOne) {
  Own({Hose(kHomeA, 2, {1}), Hose(kHomeB, 1, {3})});
  hs().HoseAddHomeRoleID(3, true);
  EXPECT_EQ(Residents(0), Ids{1});
  EXPECT_EQ(Residents(1), Ids{3});
}

TEST_F(Buildings, LeavingHomesTakesThePersonOutOfEveryHomeButNotItsPost) {
  Own({Hose(kHomeA, 1, {1, 2}), Hose(kHomeB, 1, {2}), Hose(kDining, 1, {2, 0, 0})});
  hs().HoseAddHomeRoleID(2, false);
  EXPECT_EQ(Residents(0), Ids{1});
  EXPECT_TRUE(Residents(1).empty());
  EXPECT_EQ(Residents(2), (Ids{2, 0, 0}));
}

// ---------------------------------------------------------------- posts

TEST_F(Buildings, PostsAreFilledAndVacatedInPlace) {
  Own({Hose(kHomeA, 1, {2}), Hose(kDining, 1, {1, 0, 2}), Hose(kShop, 1, {0, 0})});
  hs().UnitRemoveRole(2);
  EXPECT_EQ(Residents(1), (Ids{1, 0, 0}));  // keeps its length
  EXPECT_EQ(Residents(0), Ids{2});          // homes are not posts

  hs().UnitAddRole(kShop, 5, 1);
  hs().UnitAddRole(kShop, 6, 1);  // replaces whoever held it
  hs().UnitAddRole(kShop, 6, 0);  // already listed there: nothing
  EXPECT_EQ(Residents(2), (Ids{0, 6}));
  hs().UnitAddRole(kHomeA, 7, -1);  // a move into a chosen home appends
  EXPECT_EQ(Residents(0), (Ids{2, 7}));

  hs().UnitAddRole(kShop, 8, 2);  // a post the business does not have
  EXPECT_EQ(Residents(2), (Ids{0, 6}));
  EXPECT_EQ(log().count(LogLevel::Error), 1);
}

TEST_F(Buildings, WorkLookUpsSeeBusinessesOnly) {
  // 1 lives in a home and works in the shop; 2 only lives in a home.
  Own({Hose(kHomeA, 1, {1, 2}), Hose(kDining, 1, {0, 3, 0}), Hose(kShop, 1, {0, 1})});
  struct {
    int role, unit, indexInDining, indexInShop;
  } cases[] = {{1, kShop, -1, 1}, {2, -1, -1, -1}, {3, kDining, 1, -1}, {0, -1, -1, -1}, {42, -1, -1, -1}};
  for (auto c : cases) {
    EXPECT_EQ(hs().GetUnitID(c.role), c.unit) << c.role;
    EXPECT_EQ(hs().BOtherUnitWork(c.role), c.unit != -1) << c.role;
    EXPECT_EQ(hs().GetRoleIndexWork(kDining, c.role), c.indexInDining) << c.role;
    EXPECT_EQ(hs().GetRoleIndexWork(kShop, c.role), c.indexInShop) << c.role;
    auto unit = hs().GetRoleWorkUnit(c.role);
    EXPECT_EQ(unit ? unit->mUnitID : -1, c.unit) << c.role;
  }
  EXPECT_EQ(hs().GetRoleIndexWork(kHomeA, 2), -1);
}

// ---------------------------------------------------------------- pay

TEST_F(Buildings, WorkerPayFollowsThePostsStat) {
  struct {
    int stat, floor, top;
    int intelligence, charm, health, happy;
    int pay;
  } cases[] = {
      {2, 50, 480, 0, 70, 0, 0, 280},   // step 4
      {2, 50, 480, 0, 10, 0, 0, 50},    // 40 is below the floor
      {2, 50, 480, 0, 150, 0, 0, 400},  // charm above 100 counts as 100
      {1, 50, 480, 130, 0, 0, 0, 400},
      {3, 20, 90, 0, 0, 100, 0, 20},  // top below 100: step 0, always the floor
      {4, 30, 200, 0, 0, 0, 61, 122},
      {9, 40, 300, 100, 100, 100, 100, 40},  // no stat
  };
  for (auto c : cases) {
    RoleBaseData p;
    p.RoleIntelligence = c.intelligence;
    p.RoleCharm = c.charm;
    p.RoleHealth = c.health;
    p.RoleHappy = c.happy;
    EXPECT_EQ(HoseSystem::WorkerPay(Post(1, c.stat, c.floor, c.top), p), c.pay) << c.stat << " " << c.pay;
  }

  // Placed at a post, the pay row is the post's by index at the current level.
  Own({Hose(kDining, 1, {0, 0, 0})});
  RoleBaseData p;
  p.RoleIntelligence = 90;
  p.RoleCharm = 20;
  EXPECT_TRUE(hs().ApplyWorkerPay(*save->hoseDatas[0], 1, p));
  EXPECT_EQ(p.RoleEconomy, 360);
  EXPECT_FALSE(hs().ApplyWorkerPay(*save->hoseDatas[0], 3, p));  // no such post: pay kept
  EXPECT_EQ(p.RoleEconomy, 360);
}

// ---------------------------------------------------------------- income

TEST_F(Buildings, BusinessIncomeGrowsWithItsWorkersStats) {
  Member(1).RoleCharm = 80;
  Member(2).RoleIntelligence = 55;
  Mate(2, 3).RoleHappy = 100;  // a spouse is found through its partner's node
  Member(4).RoleCharm = 180;
  Member(5, 100).RoleIntelligence = 100;
  const int gone = 77;  // a mate whose marriage ended: not in the tree any more

  struct {
    Ids posts;
    int gold;
  } cases[] = {
      {{0, 0, 0}, 100},     // all vacant: MinGold
      {{1, 2, 0}, 370},     // d 200, a 135
      {{4, 5, 3}, 700},     // every post at 100 (charm 180 counts as 100)
      {{gone, 0, 0}, 100},  // a post of somebody gone is passed over
      {{1, gone, 0}, 260}, {{0, 0, 3}, 300},
  };
  for (const auto& c : cases) {
    Own({Hose(kHomeA, 1, {1}, 55), Hose(kDining, 1, c.posts, -1)});
    hs().ReflushUnitGold(kDining);
    EXPECT_EQ(save->hoseDatas[1]->RiesGold, c.gold) << ::testing::PrintToString(c.posts);
    hs().ReflushUnitGold(kHomeA);
    EXPECT_EQ(save->hoseDatas[0]->RiesGold, 55);  // homes are not recomputed
  }
}

TEST_F(Buildings, IncomeTruncatesAndCoversEveryRecordOfTheSlot) {
  cfg->gamehoseConfig.datas[2] = Row(20, 3, 0, 1000, {201, 202, 203});
  Member(1).RoleCharm = 55;
  Own({Hose(kDining, 1, {1, 0, 0}), Hose(kDining, 1, {0, 0, 0})});
  hs().ReflushUnitGold(kDining);
  EXPECT_EQ(save->hoseDatas[0]->RiesGold, 183);  // 333 / 100 * 55 = 183.15
  EXPECT_EQ(save->hoseDatas[1]->RiesGold, 0);
}

TEST_F(Buildings, FamilyBusinessIncomeSumsBusinessesOnly) {
  Own({Hose(kHomeA, 1, {}, 500), Hose(kDining, 1, {0, 0, 0}, 370), Hose(kShop, 1, {0, 0}, 50)});
  EXPECT_EQ(hs().GetNoHoseUnitGold(), 420);
  save->hoseDatas.clear();
  EXPECT_EQ(hs().GetNoHoseUnitGold(), 0);
}

// ---------------------------------------------------------------- the yearly pass

TEST_F(Buildings, HomesRaiseOrLowerTheirResidentsHappiness) {
  struct {
    int level;
    Ids happiness;  // of the residents, in order
    Ids after;
    bool crowded;
  } cases[] = {
      {2, {50, 50, 50}, {51, 51, 51}, false},  // exactly at capacity
      {2, {50, 50, 50, 50}, {49, 49, 49, 49}, true},
      {2, {0, 10, 20, 30}, {0, 9, 19, 29}, true},
      {2, {100, 99}, {100, 100}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.happiness));
    SetUp();
    Ids ids;
    for (size_t i = 0; i < c.happiness.size(); ++i) {
      Member(static_cast<int>(i) + 1, c.happiness[i]);
      ids.push_back(static_cast<int>(i) + 1);
    }
    Own({Hose(kHomeA, c.level, ids)});
    hs().ReflushFamilyStats();
    for (size_t i = 0; i < ids.size(); ++i) EXPECT_EQ(Person(ids[i]).RoleHappy, c.after[i]) << ids[i];
    EXPECT_EQ(Logged("年 建筑ID:1拥挤"), c.crowded);
    EXPECT_TRUE(Logged(c.crowded ? "年 建筑 属性减少:-1" : "年 建筑 属性增加:1"));
  }
}

TEST_F(Buildings, TheDeadLeaveTheirHomeBeforeItIsCounted) {
  Member(1, 50);
  Member(2, 50).RoleDead = 1;
  Member(3, 50);
  Mate(3, 4, 50).RoleDead = 1;
  Own({Hose(kHomeA, 1, {1, 2, 4, 3})});
  hs().ReflushFamilyStats();
  EXPECT_EQ(Residents(0), (Ids{1, 3}));
  EXPECT_FALSE(Logged("年 建筑ID:1拥挤"));
  EXPECT_EQ(Person(1).RoleHappy, 51);
  EXPECT_EQ(Person(2).RoleHappy, 50);
  EXPECT_EQ(Person(3).RoleHappy, 51);
  EXPECT_TRUE(prefs->roleSaveData == save && engine().data().exists(prefs->SaveFileName()));
}

TEST_F(Buildings, AWorkersPayAndItsBusinessFollowTheNewHappiness) {
  Member(1, 60);
  Member(2).RoleCharm = 80;
  Own({Hose(kHomeA, 1, {1}), Hose(kHomeB, 1, {}), Hose(kDining, 1, {2, 0, 1})});
  hs().ReflushFamilyStats();
  EXPECT_EQ(Person(1).RoleHappy, 61);
  EXPECT_EQ(Person(1).RoleEconomy, 122);  // step 2 times 61
  EXPECT_TRUE(Logged("属性刷新职位:2,1"));
  EXPECT_EQ(save->hoseDatas[2]->RiesGold, 100 + 2 * (80 + 61));
  EXPECT_EQ(Person(2).RoleEconomy, 0);  // lives in no home: nothing recomputed
}

TEST_F(Buildings, ResidentsWithoutRecordsArePassedOver) {
  Member(1, 50);
  Mate(1, 2, 50);
  // Nodes whose records have left the tree.
  auto stray = std::make_shared<TreeNode>();
  stray->familyData->RoleID = 3;
  Register(3)->treeNode1 = stray;
  auto strayMate = std::make_shared<MateData>();
  strayMate->RoleID = 4;
  Register(4)->slefMateData = strayMate;
  // 5 has no node at all.
  Own({Hose(kHomeA, 2, {5, 3, 4, 2, 1})});
  hs().ReflushFamilyStats();
  EXPECT_TRUE(log().contains(LogLevel::Error, "角色id 错误：3"));
  EXPECT_TRUE(log().contains(LogLevel::Error, "角色异常id：4"));
  EXPECT_EQ(log().count(LogLevel::Error), 2);
  EXPECT_EQ(Person(1).RoleHappy, 49);
  EXPECT_EQ(Person(2).RoleHappy, 49);
}

TEST_F(Buildings, MemberNodesArePointedAtTheSavesRecords) {
  Member(1, 50);
  Mate(1, 2, 50);
  MemberNode* member = FamilyMgr::Instance()->_DicFamily.find(1)->getComponent<MemberNode>();
  MemberNode* mate = FamilyMgr::Instance()->_DicFamily.find(2)->getComponent<MemberNode>();
  // The nodes hold copies, as after a reload of the tree.
  member->treeNode1 = std::make_shared<TreeNode>(*nodes[1]);
  mate->slefMateData = std::make_shared<MateData>(*nodes[1]->familyData->mateData);
  Own({Hose(kHomeA, 1, {1, 2})});
  hs().ReflushFamilyStats();
  EXPECT_EQ(member->treeNode1, nodes[1]);
  EXPECT_EQ(mate->slefMateData, nodes[1]->familyData->mateData);
  EXPECT_EQ(FamilyMgr::Instance()->roleData, save->roleTreeNode);
}

// ---------------------------------------------------------------- records and counters

TEST_F(Buildings, SellingAndRewritingRecords) {
  Own({Hose(kDining, 1, {0, 0, 0}), Hose(kShop, 1, {0, 0}), Hose(kDining, 2, {})});
  hs().SellUnitData(kCafe);
  EXPECT_EQ(save->hoseDatas.size(), 3u);
  EXPECT_FALSE(engine().data().exists(prefs->SaveFileName()));
  hs().SellUnitData(kDining);
  ASSERT_EQ(save->hoseDatas.size(), 2u);
  EXPECT_EQ(save->hoseDatas[0]->mUnitID, kShop);
  EXPECT_TRUE(engine().data().exists(prefs->SaveFileName()));

  auto raised = Hose(kShop, 2, {0, 0, 0});
  hs().ReflushHoseData(raised);
  EXPECT_EQ(save->hoseDatas[0], raised);
  EXPECT_EQ(save->hoseDatas[1]->mLeve, 2);
  EXPECT_NE(engine().data().readText(prefs->SaveFileName())->find("\"mRoleID\":[0,0,0]"), std::string::npos);
}

TEST_F(Buildings, MapCountersChangeMoneyOrHearts) {
  prefs->SetResertRoleFamilyGold(12050);
  prefs->SetResertRoleFamilyLove(3);
  hs().ReflushHoseView(static_cast<int>(AdsAddStats::Gold), -2000);
  EXPECT_EQ(prefs->ResertRoleFamilyGold(), 10050);
  EXPECT_TRUE(Logged("事件 HoseSystem  ,金币 -2000 ,总: 12050 ,简化: 12.05K"));
  hs().ReflushHoseView(static_cast<int>(AdsAddStats::Love), 2);
  EXPECT_EQ(prefs->ResertRoleFamilyLove(), 5);
  hs().ReflushHoseView(static_cast<int>(AdsAddStats::Charm), 9);
  EXPECT_EQ(prefs->ResertRoleFamilyGold(), 10050);
  EXPECT_EQ(prefs->ResertRoleFamilyLove(), 5);
}

// ---------------------------------------------------------------- the screen

TEST_F(Buildings, TheScreenOpensOnTheSavesListAndPausesTheClock) {
  hs().InitData(nullptr);
  EXPECT_TRUE(log().contains(LogLevel::Error, "HoseSystem Init Panel is null!"));
  hs().Show();  // without a panel: only the list is taken
  EXPECT_EQ(hs().listHose.get(), &save->hoseDatas);

  hs().InitData(node("uiHose"));
  EXPECT_FALSE(active("uiHose"));
  Own({Hose(kHomeA, 1, {})});
  hs().listHose = std::make_shared<HoseSystem::HoseList>(save->hoseDatas);  // a stray copy
  MainSystem::Instance().isPaused = false;
  hs().Show();
  EXPECT_EQ(hs().listHose.get(), &save->hoseDatas);
  EXPECT_TRUE(active("uiHose"));
  EXPECT_TRUE(MainSystem::Instance().isPaused);
  EXPECT_EQ(hs().GetChildObj(), nullptr);  // the map has no tiles yet
  hs().Hide();
  EXPECT_FALSE(active("uiHose"));
}

TEST_F(Buildings, OnlyOwnedBuildingsOpenTheirDialog) {
  HoseFamilyTipSystem& tip = HoseFamilyTipSystem::Instance();
  tip.InitData(node("uiHoseFamilyTip"));
  Own({Hose(kHomeA, 1, {}), Hose(kDining, 1, {0, 0, 0})});
  hs().ShowChild(-1);
  hs().ShowChild(kShop);
  EXPECT_TRUE(log().contains(LogLevel::Error, "打开建筑失败"));
  EXPECT_TRUE(log().contains(LogLevel::Error, "建筑未解锁 ID:4"));
  EXPECT_FALSE(active("uiHoseFamilyTip"));
  hs().ShowChild(kDining);
  EXPECT_TRUE(active("uiHoseFamilyTip"));
  EXPECT_EQ(tip.hoseData, save->hoseDatas[1]);
}

// The whole game: the founder of a new family moves into the first home.
class BuildingsInGame : public test::GameFixture {};

TEST_F(BuildingsInGame, TheFounderLivesInTheFirstHomeAndGainsFromIt) {
  startToMain();
  auto save = PlayerPrefsMgr::Instance()->roleSaveData;
  ASSERT_TRUE(save);
  ASSERT_FALSE(save->hoseDatas.empty());
  int founder = save->roleTreeNode->familyData->RoleID;
  EXPECT_EQ(HoseSystem::Instance().GetLockHose(save->hoseDatas[0]->mUnitID), save->hoseDatas[0]);
  EXPECT_EQ(save->hoseDatas[0]->mRoleID, Ids{founder});
  EXPECT_EQ(HoseSystem::Instance().listHose.get(), &save->hoseDatas);

  // The yearly pass reaches the founder through its real member node.
  auto& founderData = *save->roleTreeNode->familyData;
  founderData.RoleHappy = 40;
  HoseSystem::Instance().ReflushFamilyStats();
  EXPECT_EQ(founderData.RoleHappy, 41);
}

// ---------------------------------------------------------------- as the outcome rules see them

TEST_F(Buildings, OutcomeWorkplacesLeaveAndFillPostsInPlace) {
  Own({Hose(kHomeA, 1, {1, 2}), Hose(kDining, 1, {1, 0, 2})});
  Member(1);
  Member(2);
  FamilyData& newcomer = Member(5, 61);
  HoseWorkplaces w(hs());
  EXPECT_TRUE(w.WorksInBusiness(2));
  WorkPost left = w.LeavePost(2);
  EXPECT_EQ(left.unitID, kDining);
  EXPECT_EQ(left.post, 2);
  EXPECT_EQ(Residents(1), (Ids{1, 0, 0}));
  EXPECT_EQ(w.PostStat(left), 4);  // the third post pays by happiness
  w.FillPost(left, newcomer);
  EXPECT_EQ(Residents(1), (Ids{1, 0, 5}));
  EXPECT_EQ(newcomer.RoleEconomy, 122);
  EXPECT_EQ(w.LeavePost(42).unitID, 0);  // holds no post
  w.LeaveHome(2);
  EXPECT_EQ(Residents(0), Ids{1});
}

}  // namespace
}  // namespace hl
