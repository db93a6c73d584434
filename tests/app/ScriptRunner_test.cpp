/*
 * Plays small scripts against a real engine and checks the clicks, input state, frame counts and
 * screenshots they cause. The runner's beforeFrame is called ahead of each engine step: it feeds
 * the input for that frame, or reports that the script is done or has failed. The fixture counts
 * button clicks and records screenshots instead of writing them. Tests either play a script to its
 * end or call beforeFrame and step by hand to look at the input between frames.
 */
#include "app/ScriptRunner.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace {

namespace fs = std::filesystem;

// An engine on the null backends with one button in the middle of the canvas.
class ScriptRun : public ::testing::Test {
 protected:
  fs::path data = fs::temp_directory_path() / ("hl_app_script_" + std::to_string(::getpid()));
  std::unique_ptr<eng::Engine> engine;
  eng::Node* button = nullptr;
  int clicks = 0;
  std::vector<std::string> shots;

  void SetUp() override {
    eng::EngineConfig c;
    c.assetsRoot = HEARTHLINE_ASSETS_DIR;
    c.dataRoot = data;
    engine = std::make_unique<eng::Engine>(std::move(c));
    eng::Node* panel = engine->canvas().createChild("panel");
    // Anchors from 0 to 1 with no extra size stretch the panel over the whole canvas, so its
    // centred child sits at the canvas centre.
    panel->rect.anchorMin = {0, 0};
    panel->rect.anchorMax = {1, 1};
    panel->rect.size = {0, 0};
    button = panel->createChild("btnGo");
    button->rect.size = {200, 100};
    button->addComponent<eng::Image>();
    button->addComponent<eng::Button>()->onClick.push_back([this] { ++clicks; });
  }
  void TearDown() override {
    // The engine goes first, so that it is no longer using the data folder when that is deleted.
    engine.reset();
    fs::remove_all(data);
  }

  app::ScriptRunner runner(const std::string& text) {
    app::Script s;
    std::string error;
    EXPECT_TRUE(app::parseScript(text, "steps.txt", s, error)) << error;
    return app::ScriptRunner(std::move(s), [this](const std::string& f) {
      // Stores the file name with the frame count, so a test can tell when a screenshot was taken
      // as well as its order.
      shots.push_back(f + "@" + std::to_string(engine->time().frameCount));
      return true;
    });
  }
  // Plays the script to its end; returns the frames played (or -1 on failure).
  int play(app::ScriptRunner& r) {
    int frames = 0;
    for (;;) {
      // Done comes back without a step after it, so the count holds only the frames the script
      // asked for.
      auto res = r.beforeFrame(*engine);
      if (res == app::ScriptRunner::Result::Failed) return -1;
      if (res == app::ScriptRunner::Result::Done) return frames;
      engine->step(1.0f / 30);
      ++frames;
    }
  }
};

TEST_F(ScriptRun, TapByPathClicksTheButton) {
  // The two taps name the same button with and without the leading canvas, and both forms must
  // resolve. The frames add up as 2 + 1 + 2.
  auto r = runner("tap canvas/panel/btnGo\nwait 1\ntap panel/btnGo\n");
  EXPECT_EQ(play(r), 5) << "two frames a tap, one waited";
  EXPECT_EQ(clicks, 2);
}

TEST_F(ScriptRun, TapXYUsesCanvasCoordinates) {
  // The button is 200 by 100 around (360, 640), so it covers x 260 to 460 and y 590 to 690, and
  // (20, 20) misses it.
  auto r = runner("tapxy 360 640\ntapxy 20 20\n");
  EXPECT_EQ(play(r), 4);
  EXPECT_EQ(clicks, 1) << "only the tap on the button's centre hits it";
}

TEST_F(ScriptRun, WaitsAndScreenshotsHappenBetweenFrames) {
  // Only the wait of 3 uses frames: screenshots take none and a wait of 0 adds none, hence 3 in
  // all and b.png at frame 3.
  auto r = runner("screenshot a.png\nwait 3\nscreenshot b.png\nwait 0\n");
  EXPECT_EQ(play(r), 3);
  EXPECT_EQ(shots, (std::vector<std::string>{"a.png@0", "b.png@3"}));
}

TEST_F(ScriptRun, TypedTextAndKeysReachTheInputOfOneFrame) {
  auto r = runner("type 王小明\nbackspace 2\nenter\n");
  ASSERT_EQ(r.beforeFrame(*engine), app::ScriptRunner::Result::Frame);
  EXPECT_EQ(engine->input().textTyped(), "王小明");
  engine->step(1.0f / 30);
  ASSERT_EQ(r.beforeFrame(*engine), app::ScriptRunner::Result::Frame);
  EXPECT_EQ(engine->input().backspaces(), 2);
  // The text typed for the previous frame must be gone, or it would be entered twice.
  EXPECT_EQ(engine->input().textTyped(), "");
  engine->step(1.0f / 30);
  ASSERT_EQ(r.beforeFrame(*engine), app::ScriptRunner::Result::Frame);
  EXPECT_TRUE(engine->input().enterPressed());
}

TEST_F(ScriptRun, DragPressesMovesAndReleases) {
  // The script gives an offset and a number of frames but no start; the press lands on the canvas
  // centre.
  auto r = runner("drag 0 -100 4\n");
  eng::Vec2 centre = engine->canvasToScreen({360, 640});
  ASSERT_EQ(r.beforeFrame(*engine), app::ScriptRunner::Result::Frame);
  EXPECT_TRUE(engine->input().pointerDown());
  EXPECT_EQ(engine->input().pointerPosition(), centre);
  // One press frame is followed by four moves, which bring y from 640 to 540, and then by a
  // separate release frame.
  for (int i = 0; i < 4; ++i) {
    engine->step(1.0f / 30);
    ASSERT_EQ(r.beforeFrame(*engine), app::ScriptRunner::Result::Frame);
  }
  EXPECT_EQ(engine->input().pointerPosition(), engine->canvasToScreen({360, 540}));
  engine->step(1.0f / 30);
  ASSERT_EQ(r.beforeFrame(*engine), app::ScriptRunner::Result::Frame);
  EXPECT_TRUE(engine->input().pointerUp());
  engine->step(1.0f / 30);
  EXPECT_EQ(r.beforeFrame(*engine), app::ScriptRunner::Result::Done);
  EXPECT_EQ(clicks, 0) << "a drag is no tap";
}

// A script that parses but fails while playing, and the complete error text expected, compared for
// equality.
struct BadTap {
  const char* script;
  const char* error;
};

class ScriptTapErrors : public ScriptRun, public ::testing::WithParamInterface<BadTap> {};

TEST_P(ScriptTapErrors, NameTheLineAndStopTheRun) {
  // Applies to both cases but matters only to the second, where the path finds a node that may not
  // be tapped.
  button->setActive(false);
  auto r = runner(GetParam().script);
  EXPECT_EQ(play(r), -1);
  EXPECT_EQ(r.error(), GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(Cases, ScriptTapErrors,
                         ::testing::Values(BadTap{"wait 2\ntap canvas/panel/btnNope\n",
                                                  "steps.txt:2: tap: no node \"canvas/panel/btnNope\""},
                                           BadTap{
                                               "# inactive\ntap canvas/panel/btnGo\n",
                                               "steps.txt:2: tap: node \"canvas/panel/btnGo\" is inactive"}));

}  // namespace
