// The player's actions as rules, and the record a session leaves for a replay.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/model/Enums.h"
#include "game/rules/actions/ActionLog.h"
#include "game/rules/actions/ApplyAction.h"

namespace hl {
namespace {

class ActionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::setLogEcho(false);
    FamilyData& me = *g.save->roleTreeNode->familyData;
    me.RoleID = kMe;
    me.RoleYear = 30;
    auto shop = std::make_shared<HoseData>();
    shop->mUnitID = 2;
    shop->mLeve = 1;
    shop->mRoleID = {0};
    g.save->hoseDatas = {shop};
    g.values.gold = 12050;
  }
  ActionResult Do(ActionKind kind, int index = 0, int value = 0, int post = 0, std::string text = {}) {
    ActionTarget t{g.state, &clock, nullptr, nullptr, {}};
    return ApplyAction(t, PlayerAction::Of(kind, index, value, post, std::move(text)));
  }
  static constexpr int kMe = 10000001;
  ConfigTables tables;
  StandaloneGameState g{tables};
  GameClock clock;
};

TEST_F(ActionsTest, EachActionChangesWhatItNamesOrIsRefusedChangingNothing) {
  g.save->roleTreeNode->familyData->RoleDead = 0;
  struct Case {
    const char* name;
    PlayerAction action;
    bool applied;
  } cases[] = {
      {"an option tapped with no event running", PlayerAction::Of(ActionKind::TapOption, 1), false},
      {"a result confirmed with no event running", PlayerAction::Of(ActionKind::ConfirmResult), false},
      {"an advertisement's end with no event running", PlayerAction::Of(ActionKind::AdWatched, 0, 1), false},
      {"a founder neither boy nor girl", PlayerAction::Of(ActionKind::StartFamily, 0, 7), false},
      {"an empty family name", PlayerAction::Of(ActionKind::RenameFamily), false},
      {"a love offer that does not exist", PlayerAction::Of(ActionKind::BuyLoveOffer, 3), false},
      {"a building the family does not own", PlayerAction::Of(ActionKind::SellBuilding, 9), false},
      {"a post for a stranger", PlayerAction::Of(ActionKind::StaffPost, 2, 77, 0), false},
      {"a post in a building the family does not own", PlayerAction::Of(ActionKind::StaffPost, 9, kMe, 0), false},
      {"a boost for a stranger", PlayerAction::Of(ActionKind::BoostStat, 2, 5, 77), false},
      {"the family renamed", PlayerAction::Of(ActionKind::RenameFamily, 0, 0, 0, "李家"), true},
      {"a member's charm boosted", PlayerAction::Of(ActionKind::BoostStat, 2, 5, kMe), true},
      {"a member takes the shop's post", PlayerAction::Of(ActionKind::StaffPost, 2, kMe, 0), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ActionTarget t{g.state, &clock, nullptr, nullptr, {}};
    EXPECT_EQ(ApplyAction(t, c.action).applied, c.applied);
  }
  EXPECT_EQ(g.values.name, "李家");
  EXPECT_EQ(g.save->roleTreeNode->familyData->RoleCharm, 5);
  EXPECT_EQ(g.save->hoseDatas[0]->mRoleID, NullableList<int>{kMe});
  EXPECT_EQ(g.values.gold, 12050) << "nothing refused changed the money";
}

TEST_F(ActionsTest, TheDeadTakeNoPostAndLeaveNoHome) {
  g.save->roleTreeNode->familyData->RoleDead = 1;
  EXPECT_FALSE(Do(ActionKind::StaffPost, 2, kMe, 0).applied);
  EXPECT_FALSE(Do(ActionKind::MoveHome, 0, kMe, 1).applied);
  EXPECT_EQ(g.save->hoseDatas[0]->mRoleID, NullableList<int>{0});
}

TEST_F(ActionsTest, ABuildingTheTablesCannotNameIsNeitherSoldNorRaised) {
  // Without its slot's row the kind is unknown: a home cannot be told from a business.
  EXPECT_FALSE(Do(ActionKind::SellBuilding, 2).applied);
  EXPECT_FALSE(Do(ActionKind::RaiseBuilding, 2).applied);
  EXPECT_FALSE(Do(ActionKind::BuyBuilding, 3).applied);
  EXPECT_EQ(g.save->hoseDatas.size(), 1u);
  EXPECT_EQ(g.values.gold, 12050);
}

TEST_F(ActionsTest, TheStopButtonTogglesTheClockAndNeedsOne) {
  clock.Run();
  ASSERT_TRUE(Do(ActionKind::PressStop).applied);
  EXPECT_TRUE(clock.paused && clock.touchStop);
  ASSERT_TRUE(Do(ActionKind::PressStop).applied);
  EXPECT_FALSE(clock.paused || clock.touchStop);
  ActionTarget noClock{g.state, nullptr, nullptr, nullptr, {}};
  EXPECT_FALSE(ApplyAction(noClock, PlayerAction::Of(ActionKind::PressStop)).applied);
}

TEST_F(ActionsTest, AnAdvertisementsRewardGivesMoneyOrHearts) {
  g.values.love = 3;
  Do(ActionKind::AdReward, static_cast<int>(AdsAddStats::Gold), 500);
  Do(ActionKind::AdReward, static_cast<int>(AdsAddStats::Love), 2);
  Do(ActionKind::AdReward, static_cast<int>(AdsAddStats::Charm), 9);
  EXPECT_EQ(g.values.gold, 12550);
  EXPECT_EQ(g.values.love, 5);
  ASSERT_FALSE(g.log.lines().empty());
  EXPECT_EQ(g.log.lines().front(), "事件 Main 1  ,金币 500 ,总: 12050 ,简化: 12.05K");
}

TEST_F(ActionsTest, AMembersStatBoostRaisesThatStatWithinItsLimit) {
  FamilyData& me = *g.save->roleTreeNode->familyData;
  struct Case {
    const char* name;
    AdsAddStats kind;
    int person, before, after;
    bool applied;
  } cases[] = {
      {"charm 48 gains 5", AdsAddStats::Charm, kMe, 48, 53, true},
      {"intelligence stops at 200", AdsAddStats::Intelligence, kMe, 198, 200, true},
      {"a stranger", AdsAddStats::Charm, 77, 48, 48, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int& stat = c.kind == AdsAddStats::Intelligence ? me.RoleIntelligence : me.RoleCharm;
    stat = c.before;
    EXPECT_EQ(Do(ActionKind::BoostStat, static_cast<int>(c.kind), 5, c.person).applied, c.applied);
    EXPECT_EQ(stat, c.after);
  }
  EXPECT_EQ(g.values.love, 0) << "a stat boost gives the family nothing";
}

TEST_F(ActionsTest, ASoundSwitchTurnsOnlyOneOnToOffAndAnythingElseOn) {
  struct Case {
    const char* name;
    int index, audio, music, audioAfter, musicAfter;
    bool applied;
  } cases[] = {
      {"sound on goes off", 0, 1, 1, 0, 1, true},
      {"sound never written goes on", 0, 0, 1, 1, 1, true},
      {"a stray value counts as off", 0, 7, 0, 1, 0, true},
      {"music on goes off", 1, 1, 1, 1, 0, true},
      {"no such switch", 2, 1, 1, 1, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    g.values.audio = c.audio;
    g.values.music = c.music;
    EXPECT_EQ(Do(ActionKind::SwitchSetting, c.index).applied, c.applied);
    EXPECT_EQ(g.values.audio, c.audioAfter);
    EXPECT_EQ(g.values.music, c.musicAfter);
  }
}

TEST_F(ActionsTest, AFamilyNameMustHoldSomethingAndAtMostTwelveCharacters) {
  g.values.name = "王";
  struct Case {
    const char* name;
    std::string text;
    bool applied;
  } cases[] = {
      {"only spaces", "  \t ", false},
      {"thirteen letters", "Abcdefghijklm", false},
      {"thirteen Chinese characters", "欧阳司马诸葛上官东方皇甫尉迟", false},
      {"twelve Chinese characters", "欧阳司马诸葛上官东方皇甫", true},
      {"twelve letters with a space, kept as typed", " Montgomery ", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string before = g.values.name;
    const bool applied = Do(ActionKind::RenameFamily, 0, 0, 0, c.text).applied;
    EXPECT_EQ(applied, c.applied);
    EXPECT_EQ(g.values.name, applied ? c.text : before);
  }
}

// --- the session's record

ActionRecord ASession() {
  ActionRecord r;
  r.seed = 42;
  r.lang = "en";
  r.Add(19900105, PlayerAction::Of(ActionKind::TapOption, 2));
  r.Add(19900105, PlayerAction::Of(ActionKind::ConfirmResult));
  r.Add(19900301, PlayerAction::Of(ActionKind::RenameFamily, 0, 0, 0, "the 100% Lee family\n"));
  r.endDay = 19900402;
  return r;
}

TEST(ActionLogTest, ARecordReadsBackAsWritten) {
  const ActionRecord r = ASession();
  EXPECT_EQ(r.actions[1].order, 2) << "the day's second action";
  EXPECT_EQ(r.actions[2].order, 1);
  ActionRecord back;
  std::string error;
  ASSERT_TRUE(ReadActionRecord(WriteActionRecord(r), back, error)) << error;
  EXPECT_EQ(back.seed, 42u);
  EXPECT_EQ(back.lang, "en");
  EXPECT_TRUE(back.freshStart);
  EXPECT_EQ(back.endDay, 19900402);
  EXPECT_EQ(back.actions, r.actions);
}

TEST(ActionLogTest, ADamagedOrForeignRecordIsRefusedWithItsReason) {
  const std::string good = WriteActionRecord(ASession());
  ActionRecord other = ASession();
  other.version = "0.9.0";
  auto changed = [&](const std::string& from, const std::string& to) {
    std::string s = good;
    s.replace(s.find(from), from.size(), to);
    return s;
  };
  struct Case {
    const char* name;
    std::string text;
    std::string reason;
  } cases[] = {
      {"cut off", good.substr(0, good.size() / 2), "checksum line is missing"},
      {"a changed action", changed("TapOption 2", "TapOption 3"), "checksum does not match"},
      {"not a record", "hello\n", "not a replay file"},
      {"another version", WriteActionRecord(other), "written by version 0.9.0 of the game; this is version 1.0.0"},
      {"empty", "", "not a replay file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ActionRecord r;
    std::string error;
    EXPECT_FALSE(ReadActionRecord(c.text, r, error));
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace hl
