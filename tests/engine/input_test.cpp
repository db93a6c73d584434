/*
 * Feeds pointer, touch, wheel and key events into a fresh Input and reads back the state for the
 * current frame. beginFrame() closes one frame and opens the next, so each check depends on which
 * side of that call an event falls. Press and release flags, deltas, wheel and text last a single
 * frame, while held touches carry over.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"

using namespace eng;

namespace {

TEST(InputTest, MouseIsTouchZeroWhileHeldWithPhasesAndEdges) {
  Input in;
  in.pointerMove({5, 5});  // hover: no touch
  EXPECT_EQ(in.touchCount(), 0);
  EXPECT_EQ(in.pointerPosition(), (Vec2{5, 5}));

  in.pointerPress({10, 10});
  ASSERT_EQ(in.touchCount(), 1);
  EXPECT_EQ(in.touch(0).id, 0);
  EXPECT_EQ(in.touch(0).phase, TouchPhase::Began);
  EXPECT_TRUE(in.pointerDown());
  EXPECT_TRUE(in.pointerHeld());

  in.beginFrame();
  EXPECT_FALSE(in.pointerDown());
  EXPECT_EQ(in.touch(0).phase, TouchPhase::Stationary);
  in.pointerMove({14, 7});
  in.pointerMove({20, 4});
  EXPECT_EQ(in.touch(0).phase, TouchPhase::Moved);
  // Both moves count from the position at the frame's start: (20, 4) - (10, 10) = (10, -6).
  EXPECT_EQ(in.touch(0).delta, (Vec2{10, -6}));

  in.beginFrame();
  in.pointerRelease({21, 4});
  EXPECT_TRUE(in.pointerUp());
  EXPECT_FALSE(in.pointerHeld());
  EXPECT_EQ(in.touch(0).phase, TouchPhase::Ended);
  in.beginFrame();
  in.beginFrame();  // idempotent between frames
  EXPECT_EQ(in.touchCount(), 0);
  EXPECT_FALSE(in.pointerUp());
}

TEST(InputTest, TouchesKeepTheirIdsAndTheFirstDrivesThePointer) {
  Input in;
  in.touchPress(3, {100, 100});
  in.touchPress(7, {200, 200});
  EXPECT_EQ(in.touchCount(), 2);
  EXPECT_EQ(in.pointerPosition(), (Vec2{100, 100}));
  in.beginFrame();
  in.touchMove(7, {210, 200});
  EXPECT_EQ(in.pointerPosition(), (Vec2{100, 100}));
  in.touchRelease(3, {100, 100});
  // The pointer follows touch 3 alone, so its release raises pointerUp although touch 7 is still
  // down.
  EXPECT_TRUE(in.pointerUp());
  in.beginFrame();
  ASSERT_EQ(in.touchCount(), 1);
  EXPECT_EQ(in.touch(0).id, 7);
}

TEST(InputTest, WheelAndTextLastOneFrame) {
  Input in;
  in.addWheel(1);
  in.addWheel(0.5f);
  in.addText("王");
  in.addText("a");
  in.addBackspace();
  in.pressEnter();
  EXPECT_EQ(in.wheel(), 1.5f);
  EXPECT_EQ(in.textTyped(), "王a");
  // Backspaces are counted apart and do not edit the typed text.
  EXPECT_EQ(in.backspaces(), 1);
  EXPECT_TRUE(in.enterPressed());
  in.beginFrame();
  EXPECT_EQ(in.wheel(), 0);
  EXPECT_EQ(in.textTyped(), "");
  EXPECT_FALSE(in.enterPressed());
}

}  // namespace
