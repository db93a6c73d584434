// The event dialog: each form shows its own sub-panel with its parts drawn inside
// the card, names fill the markers, buttons appear one by one and answer once.
#include <gtest/gtest.h>

#include "engine/ui/EventSystem.h"
#include "game/ui/main/MainSystem.h"
#include "game/scene/services/AdsSDK.h"
#include "game/ui/events/WorkJiLieTip.h"
#include "tests/ui/DialogFixture.h"

namespace hl::test {
namespace {

const char* const kRoot = "uiWorkJiLieTip/roleback/";

// Builds a dialog whose text holds the markers xx and po, for the first and second participant.
// Each option has a 50% chance, no cost and no advertisement. Labels count from 1, while onOption
// reports indices from 0.
EventDialogModel Sample(int options) {
  EventDialogModel m;
  m.title = "标题";
  m.text = "xx 和 po 去了集市。";
  m.participants = {{1, "小明", 0, 3, 1, true}, {2, "小红", 1, 3, 2, true}};
  for (int i = 0; i < options; ++i) m.options.push_back({"选项 " + std::to_string(i + 1), 50, 0, false});
  return m;
}

class EventDialogTest : public DialogFixture {};

TEST_F(EventDialogTest, EachFormShowsOnlyItsSubPanelWithItsParts) {
  struct Case {
    const char* name;
    EventDialogForm form;
    int options;
    int panel;
    std::vector<std::string> parts;  // below the sub-panel, each must be drawn
  };
  // For the options form the number of options picks the sub-panel: 2, 3, 4 and 5 options open
  // panels 1 to 4, and a single option shares panel 1. The other forms have a fixed panel whatever
  // the count.
  const Case cases[] = {
      {"two options", EventDialogForm::Options, 2, 1, {"title/uiTitle1", "uiscrollCenter1", "uieventText1Root", "uiscrollBtnCenter1/option2"}},
      {"three options", EventDialogForm::Options, 3, 2, {"uiscrollCenter2", "uiscrollBtnCenter2/option3"}},
      {"four options", EventDialogForm::Options, 4, 3, {"uiscrollCenter3", "uiscrollBtnCenter3/option4"}},
      {"five options, no heads", EventDialogForm::Options, 5, 4, {"uieventText4Root", "uiscrollBtnCenter4/option5"}},
      {"one option still shows", EventDialogForm::Options, 1, 1, {"uiscrollBtnCenter1/option1"}},
      {"game over", EventDialogForm::GameOver, 1, 5, {"title/uiTitle5", "uieventText5Root", "uiBtn5"}},
      {"promotion", EventDialogForm::Promotion, 1, 7,
       {"uiscrollCenter7", "uiOccpRoot/uiNewOccp", "uiMoneyRoot/uimoney7", "uiShuLianRoot/bar/uiImg", "uiBtn7"}},
      {"crowded home", EventDialogForm::CrowdedHome, 2, 8, {"uieventText8Root", "buttons/uiBtn8", "buttons/uiBtnsure8"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EventDialogModel m = Sample(c.options);
    m.form = c.form;
    m.promotion = {"见习", "主管", 5400, 1200, 47};
    ASSERT_TRUE(ShowEventDialog(m));
    // Buttons appear on frames 1, 3, 5 and so on, so five options are out by frame 9 and 20 frames
    // leave room to spare.
    step(20);
    for (int p : {1, 2, 3, 4, 5, 7, 8})
      EXPECT_EQ(active(std::string(kRoot) + "uiPanel" + std::to_string(p)), p == c.panel) << p;
    const std::string panel = std::string(kRoot) + "uiPanel" + std::to_string(c.panel);
    const eng::Rect card = drawnRect(panel);
    for (const std::string& part : c.parts) {
      // Must hold before the overflow check means anything: a part that draws nothing has no text
      // outside the card either.
      EXPECT_TRUE(drawn(panel + "/" + part)) << part;
      EXPECT_TRUE(textOutside(panel + "/" + part, card).empty()) << part;
    }
    EXPECT_TRUE(MainSystem::Instance().isPaused);
    // Hides the dialog directly, without a button or its closing, so the next row opens from a
    // hidden dialog.
    node("uiWorkJiLieTip")->setActive(false);
  }
}

TEST_F(EventDialogTest, NamesFillTheTextAndTheOptionsButNotTheTitle) {
  EventDialogModel m = Sample(2);
  m.title = "xx 的选择";
  m.options[1].label = "让 po 决定";
  ShowEventDialog(m);
  step(10);
  const std::string panel = std::string(kRoot) + "uiPanel1/";
  EXPECT_EQ(label(panel + "uieventText1Root/uieventText1"), "小明 和 小红 去了集市。");
  EXPECT_EQ(label(panel + "uiscrollBtnCenter1/option2/Text"), "让 小红 决定");
  // The title keeps its marker as written, though the same marker is replaced in the text.
  EXPECT_EQ(label(panel + "title/uiTitle1"), "xx 的选择");
}

TEST_F(EventDialogTest, OptionsShowChanceAndCostAndAppearTwoFramesApart) {
  EventDialogModel m = Sample(3);
  m.options[0] = {"开店", 65, 12000, false};
  // A chance of -1 hides the chance pill and a cost of 0 hides the cost, as the checks on option2
  // below expect.
  m.options[1] = {"等等", -1, 0, false};
  m.options[2] = {"看广告", 100, 0, true};
  ShowEventDialog(m);
  const std::string list = std::string(kRoot) + "uiPanel2/uiscrollBtnCenter2";
  auto count = [&] {
    int n = 0;
    // Children waiting to be destroyed are still in the list, so they are left out of the count.
    for (const auto& c : node(list)->children()) n += c->activeSelf() && !c->destroyPending();
    return n;
  };
  // The counts after frames 1, 2, 3 and 5 are 1, 1, 2 and 3: one button on the first frame, then
  // one every second frame.
  step(1);
  EXPECT_EQ(count(), 1);
  step(1);
  EXPECT_EQ(count(), 1);
  step(1);
  EXPECT_EQ(count(), 2);
  step(2);
  EXPECT_EQ(count(), 3);
  EXPECT_EQ(label(list + "/option1/uiChance/Text"), "成功率 65%");
  // The expected amount goes through the game's own formatter, so this checks the sign, the colour
  // and the source of the number, not how large sums are abbreviated.
  EXPECT_EQ(label(list + "/option1/uiCost"), "<color=#D71100>-$" + MainSystem::GetCurrentAllIncomeToString(12000) + "</color>");
  EXPECT_FALSE(active(list + "/option2/uiChance"));
  EXPECT_FALSE(active(list + "/option2/uiCost"));
  step(10);
  // The first command drawn below the option is its background, whose sprite tells an
  // advertisement option from a plain one.
  EXPECT_TRUE(drawnBy(list + "/option3").front()->quad.sprite->path == "ui/btn_option_ad");
}

TEST_F(EventDialogTest, ShowingAgainWhileTheButtonsAreBuiltLeavesOnlyTheNewOnes) {
  ShowEventDialog(Sample(4));
  // After two frames one of the four buttons exists and three are still to come, so the second
  // dialog interrupts the building halfway.
  step(2);
  ShowEventDialog(Sample(3));  // same sub-panel family, fewer options
  step(20);
  const std::string list = std::string(kRoot) + "uiPanel2/uiscrollBtnCenter2";
  int n = 0;
  for (const auto& c : node(list)->children()) n += c->activeSelf() && !c->destroyPending();
  EXPECT_EQ(n, 3);
  EXPECT_FALSE(active(std::string(kRoot) + "uiPanel3"));
  int left = 0;
  // Inactive children count here too, unlike above: a button left behind in the hidden sub-panel
  // would show up again when that panel is next used.
  for (const auto& c : node(std::string(kRoot) + "uiPanel3/uiscrollBtnCenter3")->children()) left += !c->destroyPending();
  EXPECT_EQ(left, 0);
}

TEST_F(EventDialogTest, ATappedButtonAnswersOnceAndSpecialButtonsReachTheirCallbacks) {
  std::vector<std::string> calls;
  EventDialogModel m = Sample(2);
  m.onOption = [&](int i) { calls.push_back("option" + std::to_string(i)); };
  ShowEventDialog(m);
  step(10);
  const std::string list = std::string(kRoot) + "uiPanel1/uiscrollBtnCenter1/";
  EXPECT_TRUE(tap(list + "option2"));
  tap(list + "option1");  // during the close: ignored
  // The entry "option1" comes from the second button, because the callback gets the index 1 and
  // not the number in the node's name. A single entry also proves that the tap during the close
  // added nothing.
  EXPECT_EQ(calls, std::vector<std::string>{"option1"});

  struct Case {
    EventDialogForm form;
    const char* button;
    const char* expected;
  };
  for (const Case& c : {Case{EventDialogForm::GameOver, "uiPanel5/uiBtn5", "confirm"},
                        Case{EventDialogForm::Promotion, "uiPanel7/uiBtn7", "confirm"},
                        // The crowded home's buttons by what they say: the first option goes to the buildings.
                        Case{EventDialogForm::CrowdedHome, "选项 1", "confirm"},
                        Case{EventDialogForm::CrowdedHome, "选项 2", "decline"}}) {
    calls.clear();
    EventDialogModel s = Sample(2);
    s.form = c.form;
    s.onConfirm = [&] { calls.push_back("confirm"); };
    s.onDecline = [&] { calls.push_back("decline"); };
    ShowEventDialog(s);
    step(10);
    std::string button = c.button;
    // Finds the button by its label, so the test does not depend on which node name carries which
    // answer. If neither label matches, the text itself is used as the path and the tap fails.
    if (c.form == EventDialogForm::CrowdedHome)
      for (const char* b : {"uiPanel8/buttons/uiBtn8", "uiPanel8/buttons/uiBtnsure8"})
        if (label(std::string(kRoot) + b + "/Text") == c.button) button = b;
    EXPECT_TRUE(tap(std::string(kRoot) + button)) << c.button;
    // Comparing the whole list shows that the right callback ran once and the other one not at
    // all.
    EXPECT_EQ(calls, std::vector<std::string>{c.expected}) << c.button;
  }
}

TEST_F(EventDialogTest, APointerTapOnAnOptionReachesItAsAScriptTapWould) {
  // After an advertisement the overlay stays on the canvas: it must not catch taps.
  engine().settings().set("Ads.Outcome", "play");
  AdsSDK::Instance().ShowReward({}, {});
  step();
  ASSERT_TRUE(tap("uiAdOverlay/adPanel/card/btnClose"));
  std::vector<int> taps;
  EventDialogModel m = Sample(3);
  m.onOption = [&](int i) { taps.push_back(i); };
  ShowEventDialog(m);
  step(20);
  // The chance pill lies over the button: a tap on it still answers.
  for (const char* part : {"option2/uiChance", "option3"}) {
    eng::Node* target = node(std::string(kRoot) + "uiPanel2/uiscrollBtnCenter2/" + part);
    ASSERT_TRUE(target);
    eng::Vec2 at = engine().events().screenPointOf(*target);
    // Press and release go through the input system at a screen point, so whatever lies on top
    // there can take them, unlike the fixture's tap. The frame after each one lets the engine
    // process it.
    engine().input().pointerPress(at);
    step();
    engine().input().pointerRelease(at);
    step();
  }
  // Index 1 is option2, reached through its chance pill; option3 would have added a 2.
  EXPECT_EQ(taps, std::vector<int>{1});  // the second tap came during the close
}

TEST_F(EventDialogTest, LongNamesAndTextsStayInsideTheCard) {
  EventDialogModel m = Sample(4);
  m.participants = {{1, "Alexandrina Montgomery-Featherstonehaugh", 1, 3, 1, true},
                    {2, "Bartholomew Fitzwilliam", 0, 3, 2, true},
                    {3, "Maximiliana", 1, 0, 1, true},
                    {4, "", 0, 0, 1, true}};
  m.text = "xx and po talked late into the night about whether to put every last coin of their savings into a "
           "little shop on the corner of the market street, and what mz would say about it. 他们商量了很久很久，"
           "一直到天亮也没有结果，最后决定先去问问邻居的意见，再做打算。";
  m.options[0].label = "Open the shop and give it absolutely everything we have, whatever the neighbours say";
  ShowEventDialog(m);
  step(20);
  const std::string panel = std::string(kRoot) + "uiPanel3";
  const eng::Rect card = drawnRect(panel);
  // Makes sure the panel has drawn its texts, since an empty panel would pass the overflow check
  // as well.
  ASSERT_GT(texts(panel).size(), 5u);
  EXPECT_TRUE(textOutside(panel, card).empty());
  // The left edge of the first head and the right edge of the last bound the whole row, so two
  // rects are enough to show that four heads fit the card.
  const eng::Rect heads = drawnRect(panel + "/uiscrollCenter3/head1");
  const eng::Rect last = drawnRect(panel + "/uiscrollCenter3/head4");
  EXPECT_GE(heads.x, card.x);
  EXPECT_LE(last.x + last.w, card.x + card.w);
  // The newborn has no name yet: its plate is hidden.
  EXPECT_FALSE(active(panel + "/uiscrollCenter3/head4/uiDitu"));
  const eng::Rect option = drawnRect(panel + "/uiscrollBtnCenter3/option1");
  // A stricter bound than the card: the long label has to stay within its own button, give or take
  // the 1 px tolerance.
  EXPECT_TRUE(textOutside(panel + "/uiscrollBtnCenter3/option1", option).empty());
}

}  // namespace
}  // namespace hl::test
