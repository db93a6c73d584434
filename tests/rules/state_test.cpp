/*
 * Checks two small parts of the rules' state: the observer that can be set and taken away again,
 * and the message log that drops its oldest lines.
 */
#include <gtest/gtest.h>

#include "game/rules/GameState.h"

namespace hl {
namespace {

struct Recorder : FamilyObserver {
  int children = 0;
  void ChildAdded(int, int) override { ++children; }
};

TEST(GameStateTest, ObserverFallsBackToTheNullOne) {
  ConfigTables tables;
  StandaloneGameState standalone(tables);
  GameState& state = standalone.state;
  state.observer().ChildAdded(1, 2);  // the null observer: nothing to see, nothing breaks
  Recorder r;
  state.SetObserver(&r);
  state.observer().ChildAdded(1, 2);
  EXPECT_EQ(r.children, 1);
  state.SetObserver(nullptr);
  state.observer().ChildAdded(1, 2);
  EXPECT_EQ(r.children, 1);
}

TEST(MessageLogTest, KeepsTheNewestTwentyOneLinesNewestFirst) {
  MessageLog log;
  // Of 25 lines the first four fall out, which leaves 25 down to 5, that is 21 lines.
  for (int i = 1; i <= 25; ++i) log.Add(std::to_string(i));
  ASSERT_EQ(log.lines().size(), 21u);
  EXPECT_EQ(log.lines().front(), "25");
  EXPECT_EQ(log.lines().back(), "5");
  EXPECT_EQ(log.Text().substr(0, 6), "25\n24\n");
}

}  // namespace
}  // namespace hl
