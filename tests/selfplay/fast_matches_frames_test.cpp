// The years played on the rules alone are the window's game: the same boot,
// seed and strategy give the same save, byte for byte, whether the years ran
// at full speed or one frame at a time through the dialogs' buttons.
#include <gtest/gtest.h>

#include "game/model/SaveJson.h"
#include "game/rules/soak/DetachedState.h"
#include "game/rules/soak/SelfPlayRun.h"
#include "game/shell/FramePlay.h"
#include "game/shell/HeadlessFamily.h"

namespace hl {
namespace {

struct Played {
  std::string save;
  int date = 0;
  int gold = 0;
  bool over = false;
};

Played Fast(uint64_t seed, rules::AutoChoice choice, int years) {
  HeadlessFamily booted(HEARTHLINE_ASSETS_DIR, seed);
  EXPECT_EQ(booted.problem(), "");
  auto s = soak::DetachFromServices(booted.state());
  soak::SelfPlayResult r = soak::PlaySelf(s->state, years, choice, seed);
  EXPECT_TRUE(r.ok()) << (r.problems.empty() ? "" : r.problems.front());
  return {WriteSaveJson(*s->state.save), s->state.values.ResertRoleFamilyTime(),
          s->state.values.ResertRoleFamilyGold(), r.endedYear != 0};
}

Played Frames(uint64_t seed, rules::AutoChoice choice, int years) {
  HeadlessFamily booted(HEARTHLINE_ASSETS_DIR, seed);
  EXPECT_EQ(booted.problem(), "");
  AutoPlayer player(choice, seed);
  FramePlayResult r = PlayFrames(booted.engine(), player, years);
  EXPECT_FALSE(r.stuck);
  GameState& s = booted.state();
  return {WriteSaveJson(*s.save), s.values.ResertRoleFamilyTime(), s.values.ResertRoleFamilyGold(),
          r.gameOver};
}

struct Case {
  uint64_t seed;
  rules::AutoChoice choice;
  bool familyEnds;  // within the thirty years: the game over on both sides
};

std::string CaseName(const ::testing::TestParamInfo<Case>& i) {
  static const char* const names[] = {"first", "random", "greedy"};
  return std::string(names[static_cast<int>(i.param.choice)]) + "_seed" + std::to_string(i.param.seed);
}

class FastMatchesFrames : public ::testing::TestWithParam<Case> {};

TEST_P(FastMatchesFrames, ThirtyYearsGiveTheSameSave) {
  const Case c = GetParam();
  const Played fast = Fast(c.seed, c.choice, 30);
  const Played frames = Frames(c.seed, c.choice, 30);
  EXPECT_EQ(fast.over, frames.over);
  EXPECT_EQ(fast.over, c.familyEnds) << "the cases are chosen to cover a family's end too";
  EXPECT_EQ(fast.date, frames.date);
  EXPECT_EQ(fast.gold, frames.gold);
  ASSERT_EQ(fast.save.size(), frames.save.size());
  EXPECT_TRUE(fast.save == frames.save);
}

INSTANTIATE_TEST_SUITE_P(
    Strategies, FastMatchesFrames,
    ::testing::Values(Case{3, rules::AutoChoice::Random, false}, Case{29, rules::AutoChoice::Random, true},
                      Case{2, rules::AutoChoice::Greedy, false}, Case{5, rules::AutoChoice::Greedy, false},
                      Case{9, rules::AutoChoice::First, false}, Case{39, rules::AutoChoice::First, false}),
    CaseName);

}  // namespace
}  // namespace hl
