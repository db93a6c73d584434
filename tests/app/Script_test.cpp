/*
 * Checks how script text becomes a list of steps, and what is reported when it cannot. Good input
 * is compared step by step with a hand-built list, while each bad input is paired with the exact
 * message it must give. Both sides depend on line numbers that start at 1 and also count blank and
 * comment lines. The parser is fed strings directly, so only the missing-file case goes through
 * loadScript.
 */
#include "app/Script.h"

#include <gtest/gtest.h>

using app::Script;
using app::ScriptStep;
using K = ScriptStep::Kind;

namespace {

// Builds an expected step. Arguments left out stand for fields the step kind does not use, so
// those are expected to be zero or empty.
ScriptStep step(K kind, int line, int count = 0, std::string text = "", eng::Vec2 point = {},
                float amount = 0) {
  ScriptStep s;
  s.kind = kind;
  s.line = line;
  s.count = count;
  s.text = std::move(text);
  s.point = point;
  s.amount = amount;
  return s;
}

TEST(ScriptParser, ReadsEveryStepKindWithItsLine) {
  const char* text =
      "# open the shop\n"
      "\n"
      "wait 30\n"
      "  tap canvas/uiMain/btnStop  \n"
      "tapxy 360 -12.5\n"
      "drag 0 -300\n"
      "drag 10 20 4\n"
      "wheel -2\n"
      "type 王 小明  Li\n"
      "enter\n"
      "backspace\n"
      "backspace 3\n"
      "screenshot out/shot 1.png\r\n"
      "wait 0\n"
      "escape";
  Script s;
  std::string error;
  ASSERT_TRUE(app::parseScript(text, "s.txt", s, error)) << error;
  // Left-out numbers get defaults: "drag 0 -300" takes 10 frames and a bare "backspace" counts 1.
  // Typed text keeps its inner double space, and a screenshot name may contain a space.
  std::vector<ScriptStep> want = {
      step(K::Wait, 3, 30),
      step(K::Tap, 4, 0, "canvas/uiMain/btnStop"),
      step(K::TapXY, 5, 0, "", {360, -12.5f}),
      step(K::Drag, 6, 10, "", {0, -300}),
      step(K::Drag, 7, 4, "", {10, 20}),
      step(K::Wheel, 8, 0, "", {}, -2),
      step(K::Type, 9, 0, "王 小明  Li"),
      step(K::Enter, 10),
      step(K::Backspace, 11, 1),
      step(K::Backspace, 12, 3),
      step(K::Screenshot, 13, 0, "out/shot 1.png"),
      step(K::Wait, 14, 0),
      step(K::Escape, 15),
  };
  // Has to stop the test on a mismatch, because the loop below indexes both lists by the size of
  // want.
  ASSERT_EQ(s.steps.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) EXPECT_EQ(s.steps[i], want[i]) << "step " << i;
}

struct BadLine {
  const char* text;
  const char* error;  // exact message
};

class ScriptParserErrors : public ::testing::TestWithParam<BadLine> {};

// Runs once for each BadLine below; the whole message must match, so rewording one in the parser
// means changing it here too.
TEST_P(ScriptParserErrors, NameTheFileAndLine) {
  Script s;
  std::string error;
  EXPECT_FALSE(app::parseScript(GetParam().text, "script.txt", s, error));
  EXPECT_EQ(error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ScriptParserErrors,
    ::testing::Values(BadLine{"wait 1\n# ok\n\ntapp canvas/x\n", "script.txt:4: unknown step \"tapp\""},
                      BadLine{"wait\n", "script.txt:1: wait needs a number of frames: wait N"},
                      BadLine{"wait 2 3\n", "script.txt:1: wait needs a number of frames: wait N"},
                      BadLine{"wait -1\n", "script.txt:1: wait: \"-1\" is not a number of frames"},
                      BadLine{"wait 1.5\n", "script.txt:1: wait: \"1.5\" is not a number of frames"},
                      BadLine{"tap\n", "script.txt:1: tap needs one node path: tap canvas/panel/button"},
                      BadLine{"tap a b\n", "script.txt:1: tap needs one node path: tap canvas/panel/button"},
                      BadLine{"tapxy 10\n", "script.txt:1: tapxy needs two numbers: tapxy X Y"},
                      BadLine{"tapxy 10 y\n", "script.txt:1: tapxy: \"10 y\" is not two numbers"},
                      BadLine{"drag 5\n", "script.txt:1: drag needs a distance: drag DX DY [FRAMES]"},
                      BadLine{"drag 5 5 0\n",
                              "script.txt:1: drag: \"0\" is not a number of frames (1 or more)"},
                      BadLine{"wheel up\n", "script.txt:1: wheel: \"up\" is not a number"},
                      BadLine{"type   \n", "script.txt:1: type needs the text to type: type TEXT"},
                      BadLine{"enter now\n", "script.txt:1: enter takes nothing after it"},
                      BadLine{"escape 2\n", "script.txt:1: escape takes nothing after it"},
                      BadLine{"backspace 0\n", "script.txt:1: backspace: \"0\" is not a count (1 or more)"},
                      BadLine{"screenshot\n", "script.txt:1: screenshot needs a file name: screenshot FILE"},
                      BadLine{"wait 1\nTap x\n", "script.txt:2: unknown step \"Tap\""}));

TEST(ScriptParser, EmptyAndCommentOnlyScriptsHaveNoSteps) {
  Script s;
  std::string error;
  ASSERT_TRUE(app::parseScript("", "a", s, error));
  EXPECT_TRUE(s.steps.empty());
  // A line of spaces counts as blank, and # starts a comment even with no space after it, so
  // "#wait 3" adds no step.
  ASSERT_TRUE(app::parseScript("# nothing\n   \n#wait 3\n", "a", s, error));
  EXPECT_TRUE(s.steps.empty());
}

TEST(ScriptParser, MissingFileIsAnError) {
  Script s;
  std::string error;
  EXPECT_FALSE(app::loadScript("/nowhere/steps.txt", s, error));
  // Only the path is looked for, which leaves the rest of the message free to change.
  EXPECT_NE(error.find("/nowhere/steps.txt"), std::string::npos);
}

}  // namespace
