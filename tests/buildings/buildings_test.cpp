// The buildings screen over a small hand-made map: its list is the save's own,
// its operations write the save and show the rules' lines, its own lifecycle.
// The rules themselves are tested in tests/rules/buildings.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/model/TreeLookups.h"
#include "game/scene/services/LoadGameCfg.h"
#include "game/scene/services/PlayerPrefsMgr.h"
#include "game/ui/buildings/HoseFamilyTipSystem.h"
#include "game/ui/buildings/HoseSystem.h"
#include "game/ui/main/MainSystem.h"
#include "game/ui/main/ViewMain.h"
#include "tests/rules/buildings/HoseRecord.h"
#include "tests/support/GameFixture.h"

namespace hl {
namespace {

using eng::LogLevel;
using test::Hose;
using Ids = std::vector<int>;

// Slots of the map.
enum : int {
  kHomeA = 1,   // home, level 1: room for 2
  kDining = 3,  // 3 posts
  kShop = 4,    // 2 posts
  kCafe = 5,    // business the family never owns here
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

class Buildings : public test::GameFixture {
 protected:
  void SetUp() override {
    GameOptions options;
    options.boot = false;
    start(options);
    cfg = &LoadGameCfg::Instance();
    cfg->gameHose.datas = {Slot(kHomeA, 1), Slot(kDining, 2), Slot(kShop, 3), Slot(kCafe, 6)};
    cfg->gamehoseConfig.datas = {Row(10, 2, 0, 0, {}), Row(20, 3, 100, 700, {}), Row(30, 2, 50, 250, {})};
    cfg->_HoseConfigData.clear();
    for (const auto& r : cfg->gamehoseConfig.datas)
      cfg->_HoseConfigData[static_cast<HoseUnitType>(r.UtilID / 10)].push_back(&r);
    prefs = &PlayerPrefsMgr::Instance();
    save = std::make_shared<PlayerSaveData>();
    prefs->roleSaveData = save;
    MainSystem::Instance().InitData(node("uiMain"));
    log().clear();
  }

  HoseSystem& hs() { return HoseSystem::Instance(); }

  void Own(std::initializer_list<std::shared_ptr<HoseData>> hoses) { save->hoseDatas = std::vector(hoses); }
  const Ids& Residents(size_t i) { return save->hoseDatas[i]->mRoleID; }

  // A family-line member under the root; the first one added becomes the root.
  FamilyData& Member(int id, int happy = 50) {
    auto n = std::make_shared<TreeNode>();
    n->familyData->RoleID = id;
    n->familyData->RoleHappy = happy;
    if (!save->roleTreeNode->familyData->RoleID)
      save->roleTreeNode = n;
    else
      save->roleTreeNode->Children.push_back(n);
    return *n->familyData;
  }
  RoleBaseData& Person(int id) { return *tree::FindPerson(id, save->roleTreeNode); }

  std::vector<std::string> MessageLog() {
    const auto& lines = GameContext::current().state().log.lines();
    return {lines.begin(), lines.end()};
  }
  bool Logged(const std::string& line) {
    auto lines = MessageLog();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }

  LoadGameCfg* cfg = nullptr;
  PlayerPrefsMgr* prefs = nullptr;
  std::shared_ptr<PlayerSaveData> save;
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

// ---------------------------------------------------------------- writes and lines

// The rules change the records; the screen's operations write the file and
// the rules' lines reach the main view's message log.
TEST_F(Buildings, TheYearlyPassWritesTheSaveOnceAndShowsItsLines) {
  hs().ReflushFamilyStats();  // no buildings: nothing to write
  EXPECT_FALSE(engine().data().exists(prefs->SaveFileName()));

  Member(1, 50);
  Member(2, 50);
  Member(3, 50);
  Own({Hose(kHomeA, 1, {1, 2, 3})});
  hs().ReflushFamilyStats();
  EXPECT_EQ(Person(1).RoleHappy, 49);
  EXPECT_TRUE(Logged("年 建筑ID:1拥挤"));
  EXPECT_TRUE(Logged("年 建筑 属性减少:-1"));
  auto text = engine().data().readText(prefs->SaveFileName());
  ASSERT_TRUE(text);
  EXPECT_NE(text->find("\"RoleHappy\":49"), std::string::npos);
}

TEST_F(Buildings, SellingAndRewritingRecordsWriteTheSave) {
  Own({Hose(kDining, 1, {0, 0, 0}), Hose(kShop, 1, {0, 0})});
  hs().SellUnitData(kCafe);
  EXPECT_EQ(save->hoseDatas.size(), 2u);
  EXPECT_FALSE(engine().data().exists(prefs->SaveFileName()));
  hs().SellUnitData(kDining);
  ASSERT_EQ(save->hoseDatas.size(), 1u);
  EXPECT_TRUE(engine().data().exists(prefs->SaveFileName()));

  auto raised = Hose(kShop, 2, {0, 0, 0});
  hs().ReflushHoseData(raised);
  EXPECT_EQ(save->hoseDatas[0], raised);
  EXPECT_NE(engine().data().readText(prefs->SaveFileName())->find("\"mRoleID\":[0,0,0]"), std::string::npos);
}

TEST_F(Buildings, MapCountersChangeTheFamilysMoneyAndHearts) {
  prefs->SetResertRoleFamilyGold(12050);
  prefs->SetResertRoleFamilyLove(3);
  hs().ReflushHoseView(static_cast<int>(AdsAddStats::Gold), -2000);
  hs().ReflushHoseView(static_cast<int>(AdsAddStats::Love), 2);
  EXPECT_EQ(prefs->ResertRoleFamilyGold(), 10050);
  EXPECT_EQ(prefs->ResertRoleFamilyLove(), 5);
  EXPECT_TRUE(Logged("事件 HoseSystem  ,金币 -2000 ,总: 12050 ,简化: 12.05K"));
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
  auto save = PlayerPrefsMgr::Instance().roleSaveData;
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

}  // namespace
}  // namespace hl
