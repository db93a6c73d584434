// The achievements screen as the player opens it from the main screen: the
// saved records in the rules' order with the saved count of children born, an
// empty list rebuilt and written back, the clock held while it is open.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/scene/FindComponent.h"
#include "engine/ui/Image.h"
#include "game/scene/services/LoadGameCfg.h"
#include "game/ui/main/MainSystem.h"
#include "tests/support/GameFixture.h"

namespace hl::test {
namespace {

const std::string kContent = "uiViewAcheve/roleback/uiPanel/uiScroll/uiContent";

class AchievementsTest : public GameFixture {
 protected:
  // Starts on an achievements file with this text, then opens the screen from its button.
  void openOn(const std::string& acheveText) {
    std::ofstream(dataDir() / "roleacheve.json", std::ios::binary) << acheveText;
    startToMain();
    ASSERT_TRUE(tap("uiMain/side/btnAcheve"));
    step(60);  // opening animation, then a card every three frames
  }
  std::string card(int i) const { return kContent + "/card" + std::to_string(i) + "/"; }
  int cards() {
    int n = 0;
    for (const auto& c : node(kContent)->children()) n += c->activeSelf() && !c->destroyPending();
    return n;
  }
  std::string file(const std::string& name) {
    std::ifstream in(dataDir() / name, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
};

// Records 5 (threshold 12), 1 (1), 3 (5), 2 (3) in this stored order, four children
// born: 3 and 5 are unreached and come first, then 1 and 2, each group as stored.
TEST_F(AchievementsTest, ListsTheStoredRecordsUnreachedFirstWithTheStoredCount) {
  openOn(R"({"BuildBaby":4,"acheveDatas":[{"AcheveID":5,"AcheveNum":0},{"AcheveID":1,"AcheveNum":0},)"
         R"({"AcheveID":3,"AcheveNum":0},{"AcheveID":2,"AcheveNum":0}],"guideDatas":[]})");
  ASSERT_TRUE(active("uiViewAcheve"));
  EXPECT_TRUE(MainSystem::Instance().isPaused);
  LoadGameCfg& cfg = LoadGameCfg::Instance();
  struct Case {
    int id;
    float bar;
    bool reached;
  };
  const Case cases[] = {{5, 4.0f / 12, false}, {3, 0.8f, false}, {1, 1, true}, {2, 1, true}};
  ASSERT_EQ(cards(), 4);
  for (int i = 0; i < 4; ++i) {
    const GameAcheve* row = cfg.GetAcheveConfig(cases[i].id);
    ASSERT_TRUE(row);
    SCOPED_TRACE(cases[i].id);
    EXPECT_EQ(label(card(i + 1) + "uiTitle"), row->AcheveTitle);
    EXPECT_EQ(label(card(i + 1) + "uiProgress"), "4/" + std::to_string(row->AcheveNum));
    EXPECT_NEAR(eng::findComponent<eng::Image>(*node(card(i + 1) + "uiBarTrack"), "uiBar")->fillAmount, cases[i].bar,
                1e-6);
    EXPECT_EQ(active(card(i + 1) + "uiReached"), cases[i].reached);
    EXPECT_EQ(active(card(i + 1) + "uiLock"), !cases[i].reached);
  }

  ASSERT_TRUE(tap("uiViewAcheve/roleback/uiPanel/btnClose"));
  step(30);
  EXPECT_FALSE(active("uiViewAcheve"));
  EXPECT_FALSE(MainSystem::Instance().isPaused) << "the clock runs again once the screen is closed";
  EXPECT_EQ(cards(), 0);
}

TEST_F(AchievementsTest, AnEmptyListIsRebuiltFromTheTableAndWrittenBack) {
  openOn(R"({"BuildBaby":2,"acheveDatas":[],"guideDatas":[]})");
  const auto& rows = LoadGameCfg::Instance().gameAcheve.datas;
  ASSERT_GT(rows.size(), 1u);
  EXPECT_EQ(cards(), static_cast<int>(rows.size()));
  EXPECT_EQ(label(card(1) + "uiProgress").substr(0, 2), "2/");
  const std::string text = file("roleacheve.json");
  for (const GameAcheve& row : rows)
    EXPECT_NE(text.find("{\"AcheveID\":" + std::to_string(row.ID) + ",\"AcheveNum\":0}"), std::string::npos) << row.ID;
  EXPECT_NE(text.find("\"BuildBaby\":2"), std::string::npos) << "the count is kept";
}

TEST_F(AchievementsTest, ARecordWithoutItsRowIsLoggedAndLeavesTheOtherCardsFilled) {
  openOn(R"({"BuildBaby":0,"acheveDatas":[{"AcheveID":999,"AcheveNum":0},{"AcheveID":1,"AcheveNum":0}],)"
         R"("guideDatas":[]})");
  EXPECT_TRUE(log().contains("成就配置错误ID：{\"AcheveID\":999,\"AcheveNum\":0}"));
  ASSERT_EQ(cards(), 2);
  EXPECT_EQ(label(card(1) + "uiProgress"), "") << "left as the template has it";
  EXPECT_EQ(label(card(2) + "uiTitle"), LoadGameCfg::Instance().GetAcheveConfig(1)->AcheveTitle);
}

}  // namespace
}  // namespace hl::test
