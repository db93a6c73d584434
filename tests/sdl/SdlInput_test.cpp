/*
 * Feeds hand-made SDL events through pumpSdlEvents and checks the touches, wheel, text, keys and
 * quit flag that come out. A test fills SDL's queue with the push helpers, calls pump to move the
 * whole batch into the Input member, then reads the result there. Where a test spans two frames,
 * beginFrame goes between the two pumps. The queue belongs to SDL and not to the fixture, so SetUp
 * empties it before each test.
 */
#include "engine/sdl/SdlInput.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>

#include "engine/sdl/SdlGraphics.h"

using namespace eng;

namespace {

// Events pushed onto SDL's queue, pumped into Input as a window's would be
// (the software image stands in for the window: output 720x1280, no scaling).
class Pump : public ::testing::Test {
 protected:
  // The flush comes after the subsystem is up, so that events queued by its start are not taken
  // for the test's input.
  void SetUp() override {
    g = sdl::SdlGraphics::createSoftware({720, 1280});
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }
  void TearDown() override { SDL_QuitSubSystem(SDL_INIT_EVENTS); }

  void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
  void mouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    push(e);
  }
  // SDL gives finger positions as fractions of the window, not pixels, so x and y run from 0 to 1
  // here.
  void finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    push(e);
  }
  sdl::PumpResult pump() { return sdl::pumpSdlEvents(input, *g); }

  std::unique_ptr<sdl::SdlGraphics> g;
  Input input;
};

TEST_F(Pump, MouseIsTouchZeroAndSyntheticTouchMiceAreDropped) {
  mouseButton(SDL_MOUSEBUTTONDOWN, 100, 200);
  // SDL marks mouse events it makes from touches with this id. Let through, the press at (5, 5)
  // would move the pointer away from (100, 200).
  mouseButton(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_TOUCH_MOUSEID);
  pump();
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.touch(0).id, 0);
  EXPECT_TRUE(input.pointerDown());
  EXPECT_EQ(input.pointerPosition(), (Vec2{100, 200}));
  input.beginFrame();
  mouseButton(SDL_MOUSEBUTTONUP, 110, 210);
  pump();
  EXPECT_TRUE(input.pointerUp());
  EXPECT_EQ(input.pointerPosition(), (Vec2{110, 210}));
}

TEST_F(Pump, FingersArriveInOutputPixelsWithTheirOwnIds) {
  finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f);
  finger(SDL_FINGERDOWN, -1, 0.1f, 0.1f);  // any 64-bit id, never the mouse's 0
  pump();
  ASSERT_EQ(input.touchCount(), 2);
  EXPECT_NE(input.touch(0).id, 0);
  EXPECT_NE(input.touch(1).id, 0);
  EXPECT_NE(input.touch(0).id, input.touch(1).id);
  // 0.5 of the width 720 is 360, and 0.25 of the height 1280 is 320.
  EXPECT_EQ(input.touch(0).position, (Vec2{360, 320}));
  input.beginFrame();
  finger(SDL_FINGERMOTION, 7, 0.5f, 0.5f);
  finger(SDL_FINGERUP, -1, 0.1f, 0.1f);
  pump();
  EXPECT_EQ(input.touch(0).position, (Vec2{360, 640}));
  EXPECT_EQ(input.touch(0).phase, TouchPhase::Moved);
  // A lifted finger is still listed in the frame it ends, and finger 7 keeps index 0.
  EXPECT_EQ(input.touch(1).phase, TouchPhase::Ended);
}

TEST_F(Pump, WheelTextKeysAndQuit) {
  SDL_Event e{};
  e.type = SDL_MOUSEWHEEL;
  e.wheel.preciseY = 2;
  e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
  push(e);
  // A flipped wheel counts with its sign reversed, so the two events add up to 2 - 1 = 1.
  e.wheel.preciseY = 1;
  e.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
  push(e);
  SDL_Event t{};
  t.type = SDL_TEXTINPUT;
  std::strcpy(t.text.text, "王a");
  push(t);
  for (SDL_Keycode k : {SDLK_BACKSPACE, SDLK_BACKSPACE, SDLK_RETURN}) {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = k;
    push(key);
  }
  SDL_Event q{};
  q.type = SDL_QUIT;
  push(q);
  auto r = pump();
  EXPECT_FLOAT_EQ(input.wheel(), 1);
  EXPECT_EQ(input.textTyped(), "王a");
  EXPECT_EQ(input.backspaces(), 2);
  EXPECT_TRUE(input.enterPressed());
  EXPECT_TRUE(r.quit);
}

}  // namespace
