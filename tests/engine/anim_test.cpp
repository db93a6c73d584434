/*
 * Checks coroutine sequences, timers and tweens by advancing the engine in frames of 1/30 s and
 * comparing what has happened with what the elapsed time allows. Sequences and tweens are started
 * for an owner node, and several tests deactivate or destroy that node to see that the work ends
 * without calling back. Others set timeScale to 0 to separate game time from real time. Frame
 * counts are chosen just before and just after a deadline, so changing the step length in the
 * fixture changes what these numbers mean.
 */
#include <gtest/gtest.h>

#include <vector>

#include "EngineFixture.h"
#include "engine/anim/Sequence.h"
#include "engine/anim/TweenManager.h"
#include "engine/ui/Image.h"

using namespace eng;
using enginetest::EngineTest;

namespace {

using SequenceTest = EngineTest;
using TweenTest = EngineTest;

// Writes a number before and after each kind of wait, so the list shows how far the coroutine has
// got. The vector is held by pointer and must outlive the sequence.
Sequence steps(std::vector<int>* out) {
  out->push_back(1);
  co_await frames(1);
  out->push_back(2);
  co_await seconds(0.5f);
  out->push_back(3);
  co_await realSeconds(0.1f);
  out->push_back(4);
}

TEST_F(SequenceTest, RunsToItsFirstWaitAtOnceThenByFramesAndSeconds) {
  std::vector<int> seen;
  Node* owner = engine().canvas().createChild("owner");
  engine().sequences().start(owner, steps(&seen));
  EXPECT_EQ(seen, (std::vector<int>{1}));
  frames(1);
  EXPECT_EQ(seen, (std::vector<int>{1, 2}));
  // The 0.5 s wait takes 15 frames. After 14 of them, about 0.467 s, the 3 must not be there yet,
  // and the next frame brings it. The real-time wait of 0.1 s then takes 3 more.
  frames(14);  // 14/30 s < 0.5 s
  EXPECT_EQ(seen.size(), 2u);
  frames(1);
  EXPECT_EQ(seen.size(), 3u);
  frames(3);
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(engine().sequences().count(), 0u);
}

// Ten frames are 0.33 s of real time, more than three times the delay. The real timer still counts
// 1 because it is a one-shot, and the game timer sees no time pass at all.
TEST_F(SequenceTest, GameSecondsFollowTimeScaleRealSecondsDoNot) {
  engine().time().timeScale = 0;
  int game = 0, real = 0;
  Node* owner = engine().canvas().createChild("o");
  engine().sequences().after(owner, 0.1f, [&] { ++game; });
  engine().sequences().afterRealSeconds(owner, 0.1f, [&] { ++real; });
  frames(10);
  EXPECT_EQ(game, 0);
  EXPECT_EQ(real, 1);
}

Sequence waitFor(bool* flag, int* done) {
  // The predicate captures the pointer, not the value, so it sees the test change the flag later.
  co_await until([flag] { return *flag; });
  ++*done;
}

TEST_F(SequenceTest, UntilResumesTheFrameThePredicateHolds) {
  bool flag = false;
  int done = 0;
  engine().sequences().start(nullptr, waitFor(&flag, &done));
  frames(3);
  EXPECT_EQ(done, 0);
  flag = true;
  frames(1);
  EXPECT_EQ(done, 1);
}

// A sequence whose frame records its destruction.
struct Witness {
  int* destroyed;
  ~Witness() { ++*destroyed; }
};

// The witness lives in the coroutine's frame, so its destructor runs when that frame is destroyed,
// whether or not the wait ended. finished changes only if the 100 seconds pass.
Sequence longWait(int* destroyed, int* finished) {
  Witness w{destroyed};
  co_await seconds(100);
  ++*finished;
}

struct StopCase {
  const char* name;
  void (*stop)(Node* owner, Node* parent);
};

class SequenceStops : public EngineTest, public ::testing::WithParamInterface<StopCase> {};

// Gives one owner a waiting coroutine, a frame timer and a repeating timer, then stops the owner
// in the way the parameter says. The five frames afterwards are enough for both timers to fire if
// they had survived: the frame timer was due two frames later.
TEST_P(SequenceStops, WithItsOwner) {
  int destroyed = 0, finished = 0, timerRan = 0, tweenDone = 0;
  Node* parent = engine().canvas().createChild("parent");
  Node* owner = parent->createChild("owner");
  auto* img = owner->addComponent<Image>();
  engine().sequences().start(owner, longWait(&destroyed, &finished));
  engine().sequences().afterFrames(owner, 3, [&] { ++timerRan; });
  engine().sequences().everyRealSeconds(owner, 0.01f, [&] { ++timerRan; });
  frames(1);
  // The repeating timer may already have ticked in the first frame, so the count starts again from
  // the moment of the stop.
  timerRan = 0;
  GetParam().stop(owner, parent);
  frames(5);
  EXPECT_EQ(destroyed, 1) << "the coroutine frame is destroyed";
  EXPECT_EQ(finished, 0);
  EXPECT_EQ(timerRan, 0);
  EXPECT_EQ(engine().sequences().count(), 0u);
  (void)img;
  (void)tweenDone;
}

// The last argument turns each case's name into the test's suffix, so names must stay unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Owner, SequenceStops,
    ::testing::Values(StopCase{"Deactivated", [](Node* o, Node*) { o->setActive(false); }},
                      StopCase{"ParentDeactivated", [](Node*, Node* p) { p->setActive(false); }},
                      StopCase{"DeactivatedAndBackInOneFrame",
                               [](Node* o, Node*) {
                                 // The node ends the frame active again, so a check of its state
                                 // at the next step would miss the change. The work must be
                                 // stopped all the same.
                                 o->setActive(false);
                                 o->setActive(true);
                               }},
                      StopCase{"Destroyed", [](Node* o, Node*) { o->destroy(); }},
                      StopCase{"ParentDestroyed", [](Node*, Node* p) { p->destroy(); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SequenceTest, FramesCountFromTheNextFrameWhenStartedDuringAStep) {
  Node* owner = engine().world().createChild("o");
  int ranAt = -1;
  // Started from a sequence callback during step 1: one frame later is step 2.
  engine().sequences().afterFrames(owner, 1, [&] {
    engine().sequences().afterFrames(owner, 1, [&] { ranAt = static_cast<int>(engine().time().frameCount); });
  });
  // ranAt would be 1 if the inner timer ran in the step that created it, and 3 if it lost a frame.
  // Three steps leave room to see either.
  frames(3);
  EXPECT_EQ(ranAt, 2);
}

TEST_F(SequenceTest, RepeatingTimerStopsWhenAsked) {
  int ticks = 0;
  auto id = engine().sequences().everyRealSeconds(nullptr, 0.1f, [&] { ++ticks; });
  // Thirty frames are one second, which holds ten intervals of 0.1 s. Another second after stop
  // must add nothing.
  frames(30);
  EXPECT_EQ(ticks, 10);
  engine().sequences().stop(id);
  frames(30);
  EXPECT_EQ(ticks, 10);
}

// The wanted values follow from the formulas: InQuad gives 0.5 * 0.5 = 0.25, OutQuad gives 1 -
// 0.25 = 0.75, and InOutQuad gives 2 * 0.0625 = 0.125 at 0.25 and 1 - 0.125 = 0.875 at 0.75.
TEST(Ease, StandardCurves) {
  struct Case {
    Ease e;
    float t, want;
  } cases[] = {{Ease::Linear, 0.25f, 0.25f},   {Ease::InQuad, 0.5f, 0.25f},    {Ease::OutQuad, 0.5f, 0.75f},
               {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InOutQuad, 0.75f, 0.875f}, {Ease::InOutQuad, 1, 1},
               {Ease::OutQuad, 0, 0}};
  for (auto& c : cases) EXPECT_NEAR(applyEase(c.e, c.t), c.want, 1e-6) << static_cast<int>(c.e) << " at " << c.t;
}

TEST_F(TweenTest, ScaleReachesTheEndAndCallsBackOnce) {
  Node* n = engine().canvas().createChild("n");
  n->scale = {0.4f, 0.4f, 0.4f};
  int done = 0;
  engine().tweens().scale(n, {1, 1, 1}, 0.4f).setEase(Ease::OutQuad).onComplete([&] { ++done; });
  frames(6);  // 0.2 s: half-way in time, 3/4 of the way eased
  EXPECT_NEAR(n->scale.x, 0.4f + 0.6f * 0.75f, 1e-3);
  // Sixteen frames in all pass the 12 that 0.4 s needs. The end value is compared exactly, and the
  // extra frames would expose a second callback.
  frames(10);
  EXPECT_EQ(n->scale, (Vec3{1, 1, 1}));
  EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, DelayAndChainRunInOrderFromTheCurrentValue) {
  Node* n = engine().canvas().createChild("n");
  std::vector<std::string> order;
  // The returned reference is still used after the second tween is created, so adding a tween must
  // not move the existing ones.
  auto& a = engine().tweens().move(n, {30, 0, 0}, 0.1f).setDelay(0.1f).onComplete([&] { order.push_back("a"); });
  auto& b = engine().tweens().move(n, {30, 60, 0}, 0.1f).onComplete([&] { order.push_back("b"); });
  a.then(b);
  // The first tween waits 3 frames and moves for 3, so it is done by frame 6. The chained one then
  // needs 3 more, and does not report before the first has.
  frames(2);
  EXPECT_EQ(n->position, (Vec3{0, 0, 0})) << "still in its delay";
  frames(4);
  EXPECT_EQ(order, (std::vector<std::string>{"a"}));
  EXPECT_NEAR(n->position.x, 30, 1e-4);
  frames(4);
  EXPECT_EQ(order, (std::vector<std::string>{"a", "b"}));
  EXPECT_NEAR(n->position.y, 60, 1e-4);
  EXPECT_NEAR(n->position.x, 30, 1e-4);
}

TEST_F(TweenTest, AlphaAndCounter) {
  Node* n = engine().canvas().createChild("n");
  auto* img = n->addComponent<Image>();
  float counted = -1;
  engine().tweens().alpha(img, 0, 0.2f);
  engine().tweens().counter(n, 100, 200, 0.2f, [&](float v) { counted = v; });
  // Three of six frames are half the time: alpha is half-way from 1 to 0 and the counter half-way
  // from 100 to 200. At the end both must hit their targets exactly.
  frames(3);
  EXPECT_NEAR(img->color.a, 0.5f, 1e-3);
  EXPECT_NEAR(counted, 150, 1e-2);
  frames(3);
  EXPECT_EQ(img->color.a, 0);
  EXPECT_EQ(counted, 200);
}

// Two equal rotations differ only in setRealTime. With the scale at 0, three frames finish the
// real-time one and leave the other at 0.
TEST_F(TweenTest, RealTimeTweenIgnoresTimeScale) {
  engine().time().timeScale = 0;
  Node* n = engine().canvas().createChild("n");
  engine().tweens().rotate(n, 90, 0.1f).setRealTime();
  Node* m = engine().canvas().createChild("m");
  engine().tweens().rotate(m, 90, 0.1f);
  frames(3);
  EXPECT_EQ(n->rotation, 90);
  EXPECT_EQ(m->rotation, 0);
}

TEST_F(TweenTest, DiesWithItsNodeWithoutCallingBack) {
  Node* n = engine().canvas().createChild("n");
  auto* img = n->addComponent<Image>();
  int done = 0;
  engine().tweens().alpha(img, 0, 1).onComplete([&] { ++done; });
  engine().tweens().scale(n, {2, 2, 2}, 1).onComplete([&] { ++done; });
  frames(2);
  n->destroy();
  // Forty frames go past the one-second end of both tweens, so a survivor would have called back
  // by now.
  frames(40);
  EXPECT_EQ(done, 0);
  EXPECT_EQ(engine().tweens().activeCount(), 0u);
}

TEST_F(TweenTest, KillByNodeOptionallyCompletes) {
  Node* n = engine().canvas().createChild("n");
  Node* other = engine().canvas().createChild("other");
  int done = 0;
  engine().tweens().move(n, {10, 0, 0}, 1).onComplete([&] { ++done; });
  engine().tweens().move(other, {10, 0, 0}, 1);
  frames(1);
  // Passing true moves the node to its end value and runs the callback. Without it, as for the
  // other node below, the tween just stops where it is.
  engine().tweens().killTweensOf(n, true);
  EXPECT_EQ(n->position.x, 10);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(engine().tweens().activeCount(), 1u);
  engine().tweens().killTweensOf(other);
  EXPECT_LT(other->position.x, 10);
  EXPECT_EQ(engine().tweens().activeCount(), 0u);
}

}  // namespace
