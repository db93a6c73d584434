/*
 * Sends simulated pointer, wheel and keyboard input through the engine and checks which node
 * reacts. Positions are written in canvas units and turned into screen points before they enter
 * the input, and a frame must pass before the event system acts on them. Buttons count their
 * clicks through a pointer, so a test can tell which of several overlapping nodes took a tap. The
 * later tests cover scrolling, sliders, text entry and world objects, which get a tap only where
 * the canvas has nothing.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/DragHandler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/world/Collider.h"
#include "engine/world/OrthoCamera.h"

using namespace eng;
using enginetest::EngineTest;

namespace {

class EventsTest : public EngineTest {
 protected:
  // A button with an image at a canvas position; counts its clicks.
  Node* button(Node* parent, const char* name, Vec2 pos, Vec2 size, int* clicks) {
    Node* n = parent->createChild(name);
    // Both anchors sit in the parent's corner and the pivot is centred, so pos is the middle of
    // the button. At x 360 with a width of 200 it covers 260 to 460.
    n->rect = {{0, 0}, {0, 0}, {0.5f, 0.5f}, size};
    n->position = {pos.x, pos.y, 0};
    n->addComponent<Image>();
    n->addComponent<Button>()->onClick.push_back([clicks] { ++*clicks; });
    return n;
  }
  Vec2 screen(Vec2 canvas) { return engine().canvasToScreen(canvas); }
  // Takes one frame for the press, one for each move and one for the release. The moves run from
  // 1/steps of the way to the full distance, so the pointer is already at the target when it is
  // released.
  void drag(Vec2 fromCanvas, Vec2 toCanvas, int steps = 4) {
    engine().input().pointerPress(screen(fromCanvas));
    frames(1);
    for (int i = 1; i <= steps; ++i) {
      float t = static_cast<float>(i) / static_cast<float>(steps);
      engine().input().pointerMove(screen(fromCanvas + (toCanvas - fromCanvas) * t));
      frames(1);
    }
    engine().input().pointerRelease(screen(toCanvas));
    frames(1);
  }
};

TEST_F(EventsTest, TapGoesToTheTopmostButtonThroughItsLabel) {
  int under = 0, over = 0;
  button(&engine().canvas(), "under", {360, 640}, {300, 100}, &under);
  Node* top = button(&engine().canvas(), "over", {360, 640}, {200, 100}, &over);
  Node* label = top->createChild("label");
  // The label is stretched over its whole button, so the tap lands on the text first and must be
  // passed on to the parent's button.
  label->rect = {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}};
  label->addComponent<Text>()->text = "OK";
  tapAt(screen({360, 640}));
  EXPECT_EQ(over, 1);
  EXPECT_EQ(under, 0);
  // The wide button covers x 210 to 510 and the upper one 260 to 460, so 230 is on the wide one
  // alone.
  tapAt(screen({230, 640}));  // only the wider one is there
  EXPECT_EQ(under, 1);
  // As first sibling the button goes behind the other, and the same tap now reaches the wide one.
  top->setAsFirstSibling();
  tapAt(screen({360, 640}));
  EXPECT_EQ(under, 2);
}

// A disabled button still takes the hit, so neither counter moves. Once it is inactive it is no
// longer there for the tap.
TEST_F(EventsTest, DisabledButtonBlocksWhatIsUnderIt) {
  int under = 0, over = 0;
  button(&engine().canvas(), "under", {360, 640}, {300, 100}, &under);
  Node* top = button(&engine().canvas(), "over", {360, 640}, {300, 100}, &over);
  top->getComponent<Button>()->interactable = false;
  tapAt(screen({360, 640}));
  EXPECT_EQ(over + under, 0);
  top->setActive(false);
  tapAt(screen({360, 640}));
  EXPECT_EQ(under, 1);
}

TEST_F(EventsTest, NodeScaledToNothingCatchesNoTaps) {
  int under = 0, over = 0;
  button(&engine().canvas(), "under", {360, 640}, {300, 100}, &under);
  Node* top = button(&engine().canvas(), "over", {360, 640}, {300, 100}, &over);
  top->scale = {0, 0, 1};  // as at the start of a pop-in
  // A zero scale cannot be inverted, so a point far away must not be taken for a hit either. The
  // first tap is outside both buttons, the second in the middle of both.
  tapAt(screen({100, 100}));
  tapAt(screen({360, 640}));
  EXPECT_EQ(over, 0);
  EXPECT_EQ(under, 1);
}

TEST_F(EventsTest, ReleaseElsewhereIsNoClickAndPressShowsOnTheButton) {
  int clicks = 0;
  Node* b = button(&engine().canvas(), "b", {360, 640}, {200, 100}, &clicks);
  engine().input().pointerPress(screen({360, 640}));
  frames(1);
  EXPECT_TRUE(b->getComponent<Button>()->pressed());
  EXPECT_TRUE(engine().events().isPointerOverUI());
  // The button covers y 590 to 690, so 900 is well outside it. The release must clear the pressed
  // state without a click.
  engine().input().pointerMove(screen({360, 900}));
  frames(1);
  engine().input().pointerRelease(screen({360, 900}));
  frames(1);
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(b->getComponent<Button>()->pressed());
}

TEST_F(EventsTest, SmallSlideStillClicksAWanderingPressDoesNot) {
  int clicks = 0;
  button(&engine().canvas(), "b", {360, 640}, {400, 100}, &clicks);
  // The pointer slides 20 across and 10 up, about 22 units, which still counts as a tap. The next
  // slide of 180 does not, though 540 is inside the button's 160 to 560.
  drag({360, 640}, {380, 650});
  EXPECT_EQ(clicks, 1);
  drag({360, 640}, {540, 640});  // still on the button, but a long slide
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventsTest, ListenerMayDestroyItsOwnButton) {
  int clicks = 0;
  Node* b = button(&engine().canvas(), "b", {360, 640}, {200, 100}, &clicks);
  // Runs after the counting listener. The button is destroyed while its own listeners are being
  // called, and the tap must still finish.
  b->getComponent<Button>()->onClick.push_back([b] { b->destroy(); });
  tapAt(screen({360, 640}));
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(engine().canvas().find("b"), nullptr);
}

// Builds a list 300 high with content 900 high, so the content can move from 0 to 600. The base
// SetUp has to run first, because it creates the engine that the nodes hang on.
class ScrollTest : public EventsTest {
 protected:
  void SetUp() override {
    EventsTest::SetUp();
    Node* sv = engine().canvas().createChild("list");
    sv->rect = {{0, 0}, {0, 0}, {0.5f, 0.5f}, {400, 300}};
    sv->position = {360, 640, 0};  // canvas y 490..790
    view = sv->addComponent<ScrollView>();
    Node* vp = sv->createChild("Viewport");
    vp->rect = {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}};
    vp->addComponent<Image>();
    content = vp->createChild("Content");
    content->rect = {{0, 1}, {1, 1}, {0.5f, 1}, {0, 900}};  // top-anchored, 900 tall
    row = button(content, "row", {0, 0}, {400, 100}, &clicks);
    // Replaces the centred layout from the helper with a top anchor and pivot, so the row hangs
    // from the content's upper edge and covers canvas y 690 to 790 when unscrolled.
    row->rect = {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {400, 100}};
  }
  ScrollView* view = nullptr;
  Node* content = nullptr;
  Node* row = nullptr;
  int clicks = 0;
};

// A normalised position of 1 is the top and 0 the end. The second drag would reach 200 + 600 = 800
// and stops at 600, and the third would reach 600 - 680 = -80 and stops at 0. The final tap at 750
// is on the row again, which shows that a cancelled click does not linger.
TEST_F(ScrollTest, DragScrollsWithClampingAndCancelsTheClick) {
  EXPECT_FLOAT_EQ(view->verticalNormalizedPosition(), 1);
  drag({360, 760}, {360, 960});  // finger up by 200 on the first row
  EXPECT_EQ(clicks, 0);
  EXPECT_NEAR(content->position.y, 200, 1e-3);
  drag({360, 600}, {360, 1200});  // far beyond the end: clamps at 600
  EXPECT_NEAR(content->position.y, 600, 1e-3);
  EXPECT_NEAR(view->verticalNormalizedPosition(), 0, 1e-4);
  drag({360, 780}, {360, 100});  // back past the top
  EXPECT_NEAR(content->position.y, 0, 1e-3);
  tapAt(screen({360, 750}));
  EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollTest, ContentThatShrinksIsPulledBackIntoView) {
  view->setVerticalNormalizedPosition(0);
  EXPECT_NEAR(content->position.y, 600, 1e-3);
  // With 500 of content in a view of 300, only 200 can be scrolled, so the old offset of 600 is no
  // longer valid and the next frame must correct it.
  content->rect.size.y = 500;
  frames(1);
  EXPECT_NEAR(content->position.y, 200, 1e-3);
}

TEST_F(ScrollTest, WheelScrollsAndContentOutsideTheViewportTakesNoTaps) {
  // The wheel acts on what is under the pointer, so the pointer is placed over the list first.
  engine().input().pointerMove(screen({360, 640}));
  engine().input().addWheel(-2);  // towards the user: further down the list
  frames(1);
  EXPECT_NEAR(content->position.y, 2 * view->wheelStep, 1e-3);
  view->setVerticalNormalizedPosition(1);
  EXPECT_NEAR(content->position.y, 0, 1e-3);
  // Move the row below the viewport: it is clipped, so the tap misses.
  row->position.y = -500;  // canvas y 190..290
  tapAt(screen({360, 240}));
  EXPECT_EQ(clicks, 0);
}

TEST_F(EventsTest, SliderFollowsPressAndDrag) {
  Node* s = engine().canvas().createChild("vol");
  s->rect = {{0, 0}, {0, 0}, {0.5f, 0.5f}, {400, 40}};
  s->position = {360, 640, 0};  // x 160..560
  s->addComponent<Image>();
  auto* slider = s->addComponent<Slider>();
  slider->wholeNumbers = true;
  slider->maxValue = 10;
  std::vector<float> seen;
  slider->onValueChanged.push_back([&](float v) { seen.push_back(v); });
  // The fill is looked up by these two names. At the maximum its right anchor must be 1, the full
  // width.
  Node* fill = s->createChild("Fill Area")->createChild("Fill");
  tapAt(screen({260, 640}));
  EXPECT_EQ(slider->value(), 3);  // 0.25 rounds to 2.5 -> 3
  drag({260, 640}, {560, 640});
  EXPECT_EQ(slider->value(), 10);
  EXPECT_EQ(fill->rect.anchorMax.x, 1);
  EXPECT_EQ(seen.front(), 3);
  EXPECT_EQ(seen.back(), 10);
}

TEST_F(EventsTest, InputFieldTakesTypingWhileFocused) {
  Node* f = engine().canvas().createChild("name");
  f->rect = {{0, 0}, {0, 0}, {0.5f, 0.5f}, {300, 60}};
  f->position = {360, 640, 0};
  f->addComponent<Image>();
  auto* field = f->addComponent<InputField>();
  // The limit counts characters, not bytes: the three that are kept take nine bytes in UTF-8.
  // Backspace likewise removes one whole character.
  field->characterLimit = 3;
  f->createChild("Text")->addComponent<Text>();
  Node* placeholder = f->createChild("Placeholder");
  std::string ended;
  field->onEndEdit.push_back([&](const std::string& t) { ended = t; });

  // Text typed before the field has focus is dropped for good, since the x does not turn up after
  // the tap either.
  engine().input().addText("x");
  frames(1);
  EXPECT_EQ(field->text(), "") << "not focused yet";
  tapAt(screen({360, 640}));
  EXPECT_TRUE(field->focused());
  engine().input().addText("王小明明");
  frames(1);
  EXPECT_EQ(field->text(), "王小明");
  EXPECT_EQ(f->find("Text")->getComponent<Text>()->text, "王小明");
  EXPECT_FALSE(placeholder->activeSelf());
  engine().input().addBackspace();
  frames(1);
  EXPECT_EQ(field->text(), "王小");
  // Renders a frame and looks for a text command consisting of a single bar, which is how the
  // caret is drawn. The cast relies on the headless graphics backend, which keeps its last frame.
  auto caretShown = [&] {
    engine().render();
    for (auto& c : static_cast<NullGraphics&>(engine().graphics()).lastFrame().cmds)
      if (c.kind == DrawCmd::Kind::Text && c.text.utf8 == "|") return true;
    return false;
  };
  EXPECT_TRUE(caretShown()) << "a caret while focused";
  // Enter ends the editing: the field loses focus, reports its final text to the listeners and
  // stops drawing the caret.
  engine().input().pressEnter();
  frames(1);
  EXPECT_FALSE(field->focused());
  EXPECT_EQ(ended, "王小");
  EXPECT_FALSE(caretShown());
}

TEST_F(EventsTest, WorldGetsTheTapWhenTheCanvasHasNothingThere) {
  engine().camera().position = {0, 10, 0};
  engine().camera().orthographicSize = 6.4f;
  Node* member = engine().world().createChild("member");
  member->addComponent<Collider>()->size = {2, 2};
  int worldClicks = 0;
  float dragged = 0;
  auto* h = member->addComponent<PointerHandler>();
  h->onClick = [&](const PointerEvent&) { ++worldClicks; };
  // Adds up the horizontal movement over the drag. A move of 50 pixels must add up to 50 and must
  // not count as a click.
  member->addComponent<DragHandler>()->onDrag = [&](const PointerEvent& e) { dragged += e.screenDelta.x; };

  Vec2 at = engine().camera().worldToScreen({0, 0, 0});
  tapAt(at);
  EXPECT_EQ(worldClicks, 1);
  EXPECT_FALSE(engine().events().isPointerOverUI());

  engine().input().pointerPress(at);
  frames(1);
  engine().input().pointerMove(at + Vec2{50, 0});
  frames(1);
  engine().input().pointerRelease(at + Vec2{50, 0});
  frames(1);
  EXPECT_NEAR(dragged, 50, 1e-3);
  EXPECT_EQ(worldClicks, 1);

  int uiClicks = 0;
  // A button of 720 by 1280 centred at 360, 640 covers the point where the world object was
  // tapped, so the canvas now takes the tap and the world count stays at 1.
  button(&engine().canvas(), "cover", {360, 640}, {720, 1280}, &uiClicks);
  tapAt(at);
  EXPECT_EQ(uiClicks, 1);
  EXPECT_EQ(worldClicks, 1);
  EXPECT_TRUE(engine().events().isPointerOverUI());
}

}  // namespace
