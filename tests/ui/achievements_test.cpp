// The achievements screen: unreached cards first, progress not capped in the
// text but in the bar, the reached and lock marks.
#include <gtest/gtest.h>

#include "engine/scene/FindComponent.h"
#include "engine/ui/Image.h"
#include "game/ui/achievements/AchSystem.h"
#include "game/scene/services/LoadGameCfg.h"
#include "game/ui/achievements/ViewAch.h"
#include "tests/ui/DialogFixture.h"

namespace hl::test {
namespace {

// Ends in a slash so that card names can be appended; looking up the content node itself means
// cutting it off.
const char* const kContent = "uiViewAcheve/roleback/uiPanel/uiScroll/uiContent/";

class AchievementsTest : public DialogFixture {};

// The last number of each card is its target, and the count is 4. Targets 5 and 10 are unreached
// and come first, then 1 and 3, each pair in the order given. The bar is 4/5 = 0.8 and 4/10 = 0.4,
// and stops at 1 where the text goes on to 4/1.
TEST_F(AchievementsTest, UnreachedCardsComeFirstWithTheirProgress) {
  AchievementsModel m;
  m.buildBaby = 4;
  m.cards = {{1, "一", "", 10, 1}, {2, "三", "", 1, 3}, {3, "五", "", 5, 5}, {4, "十", "", 2, 10}};
  ASSERT_TRUE(ShowAchievements(m));
  step(20);
  struct Case {
    const char* title;
    const char* progress;
    float bar;
    bool reached;
  };
  const Case cases[] = {
      {"五", "4/5", 0.8f, false}, {"十", "4/10", 0.4f, false}, {"一", "4/1", 1, true}, {"三", "4/3", 1, true}};
  for (int i = 0; i < 4; ++i) {
    const std::string card = std::string(kContent) + "card" + std::to_string(i + 1) + "/";
    EXPECT_EQ(label(card + "uiTitle"), cases[i].title) << i;
    EXPECT_EQ(label(card + "uiProgress"), cases[i].progress) << i;
    EXPECT_NEAR(eng::findComponent<eng::Image>(*node(card + "uiBarTrack"), "uiBar")->fillAmount, cases[i].bar, 1e-6) << i;
    EXPECT_EQ(active(card + "uiReached"), cases[i].reached) << i;
    EXPECT_EQ(active(card + "uiLock"), !cases[i].reached) << i;
  }
  EXPECT_EQ(eng::findComponent<eng::Image>(*node(std::string(kContent) + "card1"), "uiIcon")->spritePath,
            "icons/ach_erbaby");
}

// Shows a single card first, hides the screen, then opens it through AchSystem, so the table's
// cards have to replace the ones already there.
TEST_F(AchievementsTest, OpenedWithoutAModelItListsTheTableAgainstTheSavedCount) {
  AchievementsModel once;
  once.cards = {{1, "一", "", 10, 1}};
  ShowAchievements(once);
  step(10);
  node("uiViewAcheve")->setActive(false);
  AchSystem::Instance().Show();
  step(120);
  const auto& rows = LoadGameCfg::Instance().gameAcheve.datas;
  // With a single row, the card left from the first model would be enough to pass the count below.
  ASSERT_GT(rows.size(), 1u);
  int cards = 0;
  // Cards waiting to be destroyed can still be among the children, so only active ones that stay
  // are counted.
  for (const auto& c : node(std::string(kContent).substr(0, std::string(kContent).size() - 1))->children())
    cards += c->activeSelf() && !c->destroyPending();
  EXPECT_EQ(cards, static_cast<int>(rows.size()));
  // Only the start of the text is compared, which keeps the check free of the first card's target.
  EXPECT_EQ(label(std::string(kContent) + "card1/uiProgress").substr(0, 2), "0/");
}

TEST_F(AchievementsTest, TheCloseButtonHandsBack) {
  int closed = 0;
  AchievementsModel m;
  m.cards = {{1, "一", "", 10, 1}};
  // No frame is stepped between the tap and the check, so the callback has to run within the click
  // itself.
  m.onClose = [&] { ++closed; };
  ShowAchievements(m);
  step(10);
  EXPECT_TRUE(tap("uiViewAcheve/roleback/uiPanel/btnClose"));
  EXPECT_EQ(closed, 1);
}

}  // namespace
}  // namespace hl::test
