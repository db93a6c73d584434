// Generations played by the automatic player through the dialogs' buttons.
// Days with no dialog open advance without a frame; each day still stores the
// date durably, which is what bounds the years this test can afford.
#include <gtest/gtest.h>

#include <fstream>
#include <unordered_set>

#include "game/model/TreeLookups.h"
#include "game/scene/services/PlayerPrefsMgr.h"
#include "game/shell/AutoPlayer.h"
#include "game/ui/main/MainSystem.h"
#include "tests/support/GameFixture.h"

namespace hl::test {
namespace {

class AutoplaySoak : public GameFixture {};

// A damaged save is kept aside and a notice says so, over the new-family panel:
// the automatic player answers the notice first, then founds the new family.
TEST_F(AutoplaySoak, TheKeptAsideNoticeIsAnsweredAndPlayGoesOn) {
  { std::ofstream(dataDir() / "roletreedata1.json") << R"({"roleTreeNode":{"BRoot":1,"familyData":{"RoleID":1)"; }
  start();
  engine().prefs().setInt("ysxy", 1);
  AutoPlayer player(AutoPlayer::Choice::First, 3);
  bool sawNotice = false;
  for (int frame = 0; frame < 1500 && !(PlayerPrefsMgr::Instance().roleSaveData && active("uiMain")); ++frame) {
    sawNotice = sawNotice || active("uiSaveNotice");
    player.BeforeFrame(engine());
    step(1);
  }
  EXPECT_TRUE(sawNotice);
  EXPECT_FALSE(active("uiSaveNotice"));
  ASSERT_TRUE(PlayerPrefsMgr::Instance().roleSaveData) << "no new family after " << player.taps() << " taps";
  EXPECT_TRUE(active("uiMain"));
}

TEST_F(AutoplaySoak, AHundredYearsLeaveASoundFamilyAndASaveThatReloadsUnchanged) {
  startToMain();
  AutoPlayer player(AutoPlayer::Choice::Random, 11);
  MainSystem& main = MainSystem::Instance();
  const int endYear = main.Timeyear + 100;
  int pausedFrames = 0;
  int tapsSeen = 0;
  while (main.Timeyear < endYear) {
    if (!main.isPaused) {
      main.AdvanceDay();
      pausedFrames = 0;
      continue;
    }
    player.BeforeFrame(engine());
    step(1);
    // A stop counts while nothing is tapped: chains of jumps hold the date on purpose.
    if (player.taps() != tapsSeen) {
      tapsSeen = player.taps();
      pausedFrames = 0;
    }
    ++pausedFrames;
    ASSERT_LT(pausedFrames, 900) << "the clock stayed stopped at " << main.PackedDate();
  }
  EXPECT_GT(player.taps(), 300);

  for (const auto& line : log().lines()) EXPECT_NE(line.level, eng::LogLevel::Error) << line.text;

  PlayerPrefsMgr& prefs = PlayerPrefsMgr::Instance();
  std::unordered_set<int> ids;
  tree::ForEachPerson(prefs.roleSaveData->roleTreeNode, [&](RoleBaseData& p) {
    EXPECT_TRUE(ids.insert(p.RoleID).second) << "id " << p.RoleID << " twice";
    if (p.RoleDead != 0) return;
    EXPECT_TRUE(p.RoleIntelligence >= 0 && p.RoleIntelligence <= 200) << p.RoleID;
    EXPECT_TRUE(p.RoleCharm >= 0 && p.RoleCharm <= 200) << p.RoleID;
    for (int v : {p.RoleHealth, p.RoleHappy, p.RoleProficiency}) EXPECT_TRUE(v >= 0 && v <= 100) << p.RoleID;
  });

  ASSERT_TRUE(prefs.SaveTreeJsonToFile());
  const std::string file = prefs.SaveFileName();
  auto before = engine().data().readText(file);
  ASSERT_TRUE(before);
  start();  // load the save again and write it back before a day passes
  ASSERT_TRUE(stepUntil([] {
    PlayerPrefsMgr& p = PlayerPrefsMgr::Instance();
    return p.roleSaveData != nullptr;
  }));
  ASSERT_TRUE(PlayerPrefsMgr::Instance().SaveTreeJsonToFile());
  auto after = engine().data().readText(file);
  ASSERT_TRUE(after);
  EXPECT_EQ(*before, *after);
}

}  // namespace
}  // namespace hl::test
