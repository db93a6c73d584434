// The result dialog: stat rows count from the old value to the new one after
// half a second, the money and income lines, the loan and love panels, and one
// confirmation per showing.
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "game/ui/parts/StatBar.h"
#include "game/ui/events/WorkResultTip.h"
#include "tests/ui/DialogFixture.h"

namespace hl::test {
namespace {

// The cases fill a ResultDialogModel, pass it to ShowResultDialog, step some frames and read the
// scene under this path. A row holds the final value and the change, and the dialog works out the
// starting value from the two. The panel number selects which part of the dialog shows; a model
// that leaves it unset uses uiPanel1. The dialog node is reused between showings, so cases that
// show it repeatedly hide it first or check that nothing of the earlier showing remains.
const char* const kRoot = "uiWorkResultTip/roleback/";
const HeadModel kMing{1, "小明", 0, 3, 1, true};
const HeadModel kHong{2, "小红", 1, 3, 2, true};

// Adds nothing to DialogFixture and only gives these tests their own suite name.
class ResultDialogTest : public DialogFixture {};

TEST_F(ResultDialogTest, RowsCountFromTheOldValueToTheNewOneAfterTheWait) {
  ResultDialogModel m;
  m.title = "结果";
  // The xx stands for the person: with one head the dialog puts that name in its place.
  m.text = "xx 很开心。";
  m.heads = {kMing};
  // The second number is the value after the change and the third the change, so the counts start
  // at 100 - 5 = 95 and 40 + 3 = 43.
  m.rows = {{1, 100, 5, false, false, kMing, false}, {4, 40, -3, false, false, kMing, false}};
  ASSERT_TRUE(ShowResultDialog(m));
  const std::string rows = std::string(kRoot) + "uiPanel1/uiscrollRoot1/uiscrollBtnCenter1/";
  step(1);
  EXPECT_EQ(label(rows + "row1/txtCount"), "95");
  EXPECT_EQ(label(rows + "row2/txtCount"), "43");
  EXPECT_EQ(label(rows + "row1/txtAdd"), "<color=#07911C>+5</color>");
  EXPECT_EQ(label(rows + "row2/txtAdd"), "<color=#D71100>-3</color>");
  // 13 frames after the showing the old value must still stand; 20 frames later the count has to
  // be finished.
  step(12);  // still waiting
  EXPECT_EQ(label(rows + "row1/txtCount"), "95");
  step(20);
  EXPECT_EQ(label(rows + "row1/txtCount"), "100");
  EXPECT_EQ(label(rows + "row2/txtCount"), "40");
  EXPECT_EQ(label(std::string(kRoot) + "uiPanel1/uieventText1Root/uieventText1"), "小明 很开心。");
  // A single person's rows carry no head column.
  EXPECT_FALSE(active(rows + "row1/rolebg"));
}

// The bars take the member panel's colours: by the value, whatever the stat.
TEST_F(ResultDialogTest, BarsAreColouredByTheValueBeforeAndAfterTheChange) {
  ResultDialogModel m;
  m.heads = {kMing};
  // Chosen to cross a colour edge each: 60 - 15 = 45 goes from orange to green, and 18 + 5 = 23
  // from orange to red.
  m.rows = {{1, 60, 15, false, false, kMing, false}, {3, 18, -5, false, false, kMing, false}};
  ASSERT_TRUE(ShowResultDialog(m));
  const std::string rows = std::string(kRoot) + "uiPanel1/uiscrollRoot1/uiscrollBtnCenter1/";
  auto bar = [&](int row) {
    return node(rows + "row" + std::to_string(row) + "/uiColorTrack/uiColorImg")->getComponent<eng::Image>();
  };
  step(1);
  EXPECT_EQ(bar(1)->color, StatsColor(45));
  // The literal colour stands beside StatsColor so that a change in that function is noticed here
  // too.
  EXPECT_EQ(bar(1)->color, eng::Color(1.0f, 0.61f, 0.25f));
  EXPECT_EQ(bar(2)->color, StatsColor(23));
  // Both bars use one sprite, so the tint alone tells them apart.
  EXPECT_EQ(bar(1)->spritePath, bar(2)->spritePath);
  step(40);
  EXPECT_EQ(bar(1)->color, eng::Color(0.32f, 0.83f, 0.25f)) << "60 is green";
  EXPECT_EQ(bar(2)->color, eng::Color(1.0f, 0.28f, 0.28f)) << "18 is red";
}

TEST_F(ResultDialogTest, SeveralPeopleGetAHeadOnTheirFirstRowAndASeparatorBetween) {
  ResultDialogModel m;
  m.heads = {kMing, kHong};
  // The first two flags are both set on a person's first row, which shows the head; the second row
  // of the same person has only the first flag. The last flag puts a separator after its row,
  // named by that row's number.
  m.rows = {{1, 50, 5, true, true, kMing, false}, {2, 60, 2, true, false, kMing, true},
            {1, 70, 1, true, true, kHong, false}};
  ShowResultDialog(m);
  step(5);
  const std::string rows = std::string(kRoot) + "uiPanel1/uiscrollRoot1/uiscrollBtnCenter1/";
  EXPECT_TRUE(active(rows + "row1/rolebg"));
  EXPECT_FALSE(active(rows + "row2/rolebg"));
  EXPECT_TRUE(active(rows + "separator2"));
  EXPECT_TRUE(active(rows + "row3/rolebg"));
  // The separator must come directly before the next person's row among the siblings.
  EXPECT_EQ(node(rows + "separator2")->siblingIndex() + 1, node(rows + "row3")->siblingIndex());
}

TEST_F(ResultDialogTest, TheMoneyLineOrTheIncomeLineShowsOnlyWithAText) {
  struct Case {
    const char* name;
    std::string line;
    bool income;
    bool moneyShown, incomeShown;
  };
  const Case cases[] = {
      {"no money", "", false, false, false},
      {"money", "<color=#07911C>+$5K</color>", false, true, false},
      {"income", "<color=#07911C>+$5K/s(+$1K/s)</color>", true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResultDialogModel m;
    m.heads = {kMing};
    // One text serves both lines, and incomeLine decides which of the two roots shows it. An empty
    // text shows neither.
    m.moneyLine = c.line;
    m.incomeLine = c.income;
    ShowResultDialog(m);
    step(2);
    const std::string panel = std::string(kRoot) + "uiPanel1/";
    EXPECT_EQ(active(panel + "uiGoldRoot"), c.moneyShown);
    EXPECT_EQ(active(panel + "uiGoldRoot2"), c.incomeShown);
    if (c.moneyShown) {
      EXPECT_EQ(label(panel + "uiGoldRoot/uiGoldTxt"), c.line);
    }
    if (c.incomeShown) {
      EXPECT_EQ(label(panel + "uiGoldRoot2/uiGoldTxt2"), c.line);
    }
    // Hidden without confirming, so that the next case shows the dialog afresh.
    node("uiWorkResultTip")->setActive(false);
  }
}

TEST_F(ResultDialogTest, OtherPanelsShowTheirOwnParts) {
  ResultDialogModel repaid;
  // This panel brings its own title, so the model needs nothing but the number.
  repaid.panel = 4;
  ShowResultDialog(repaid);
  step(10);
  EXPECT_EQ(label(std::string(kRoot) + "uiPanel4/title/uiTitle4"), "贷款还清");
  EXPECT_TRUE(drawn(std::string(kRoot) + "uiPanel4/uieventText4Root"));
  EXPECT_FALSE(active(std::string(kRoot) + "uiPanel1"));
  node("uiWorkResultTip")->setActive(false);

  ResultDialogModel love;
  love.panel = 5;
  // Pairs of a stat and its change; this panel shows the change without counting a value.
  love.gains = {{1, 5}, {4, -2}};
  love.moneyLine = "<color=#07911C>+$3K</color>";
  ShowResultDialog(love);
  step(10);
  const std::string gains = std::string(kRoot) + "uiPanel5/uiscrollBtnCenter5/";
  EXPECT_EQ(label(gains + "gain1/txtAdd"), "<color=#07911C>+5</color>");
  EXPECT_EQ(label(gains + "gain2/txtAdd"), "<color=#D71100>-2</color>");
  // The income flag is unset, so the money root shows and its income twin stays hidden.
  EXPECT_TRUE(active(std::string(kRoot) + "uiPanel5/uiGoldRoot5"));
  EXPECT_FALSE(active(std::string(kRoot) + "uiPanel5/uiGoldRoot51"));
  // No text of the panel may reach beyond the rectangle the card is drawn in.
  const eng::Rect card = drawnRect(std::string(kRoot) + "uiPanel5");
  EXPECT_TRUE(textOutside(std::string(kRoot) + "uiPanel5", card).empty());
}

TEST_F(ResultDialogTest, ConfirmingCallsBackOnceAndAShowingBeforeRowsAnimateLeavesNoStaleRows) {
  int confirmed = 0;
  ResultDialogModel m;
  m.heads = {kMing};
  m.rows = {{1, 100, 5, false, false, kMing, false}};
  m.onConfirm = [&] { ++confirmed; };
  ShowResultDialog(m);
  // Three frames are well within the wait, so the first count is still pending when the second
  // showing comes.
  step(3);
  // Shown again before the first rows animate: only the new rows remain and animate.
  m.rows = {{2, 80, 10, false, false, kMing, false}};
  // The same model goes in again with its callback, so both showings could reach the counter.
  ShowResultDialog(m);
  step(40);
  const std::string rows = std::string(kRoot) + "uiPanel1/uiscrollRoot1/uiscrollBtnCenter1/";
  // A row left over from the first showing would end at 100 here.
  EXPECT_EQ(label(rows + "row1/txtCount"), "80");
  EXPECT_TRUE(tap(std::string(kRoot) + "uiPanel1/btnSure1"));
  // The result of this tap is ignored, since the button may already be gone; the counter decides.
  tap(std::string(kRoot) + "uiPanel1/btnSure1");
  EXPECT_EQ(confirmed, 1);
}

}  // namespace
}  // namespace hl::test
