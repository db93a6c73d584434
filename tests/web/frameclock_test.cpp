#include "app/web/FrameClock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using app::FrameClock;

// Game frames played over `seconds` of animation frames arriving every `interval`.
int framesPlayed(double interval, double seconds, double jitter = 0) {
  FrameClock clock;
  clock.start(0);
  int played = 0;
  int n = 0;
  for (double t = interval; t <= seconds + 1e-9; t += interval, ++n)
    played += clock.stepsDue(t + (n % 2 ? jitter : -jitter));
  return played;
}

struct RateCase {
  std::string name;
  double interval;
  double jitter;
};

TEST(FrameClock, PlaysThirtyGameFramesASecondWhateverTheDisplayRate) {
  const std::vector<RateCase> cases = {
      {"30 Hz", 1.0 / 30, 0},   {"60 Hz", 1.0 / 60, 0},   {"60 Hz with 2 ms jitter", 1.0 / 60, 0.002},
      {"120 Hz", 1.0 / 120, 0}, {"144 Hz", 1.0 / 144, 0}, {"90 Hz", 1.0 / 90, 0},
  };
  for (const RateCase& c : cases) {
    int played = framesPlayed(c.interval, 10, c.jitter);
    // The first animation frame plays at once; then a frame per 1/30 s.
    EXPECT_NEAR(played, 301, 1) << c.name;
  }
}

TEST(FrameClock, AStallCatchesUpAFewFramesAndDropsTheRest) {
  FrameClock clock;
  clock.start(0);
  EXPECT_EQ(clock.stepsDue(0.001), 1);  // the first frame draws at once
  // A hidden tab: ten seconds without animation frames.
  EXPECT_EQ(clock.stepsDue(10), FrameClock::kMaxCatchUp);
  // Back to 60 Hz: the game does not race through the lost seconds.
  int played = 0;
  for (int i = 1; i <= 60; ++i) played += clock.stepsDue(10 + i / 60.0);
  EXPECT_NEAR(played, 30, 1);
}

TEST(FrameClock, ATimeThatGoesBackPlaysNothing) {
  FrameClock clock;
  clock.start(5);
  EXPECT_EQ(clock.stepsDue(5), 1);
  EXPECT_EQ(clock.stepsDue(4), 0);
  EXPECT_EQ(clock.stepsDue(4 + 1.0 / 30), 1);
}

TEST(FrameClock, MeanWorkCoversTheLastFramesOnly) {
  FrameClock clock;
  EXPECT_EQ(clock.meanWorkMs(), 0);
  clock.recordWork(2);
  clock.recordWork(4);
  EXPECT_DOUBLE_EQ(clock.meanWorkMs(), 3);
  for (int i = 0; i < 200; ++i) clock.recordWork(10);
  EXPECT_DOUBLE_EQ(clock.meanWorkMs(), 10);
}

}  // namespace
