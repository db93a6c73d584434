// One event played through the running game: from the queue to its dialog, a
// tapped option, the result and the clock running again; the resume after a
// restart; and the end of a family.
#include <gtest/gtest.h>

#include "game/scene/tree/FamilyMgr.h"
#include "game/scene/services/PlayerPrefsMgr.h"
#include "game/ui/careers/WorkTuiXiuTipSystem.h"
#include "game/ui/events/WorkJiLieTipSystem.h"
#include "game/ui/events/WorkResultTipSystem.h"
#include "game/ui/main/MainSystem.h"
#include "game/ui/save/CreaterFamilySystem.h"
#include "tests/events/EventFlowFixture.h"

namespace hl::test {
namespace {

constexpr int kSquareDance = 10481;  // two options, no money, a result dialog
constexpr int kOldAgeDeath = 10121;
const char* kOption1 = "uiWorkJiLieTip/roleback/uiPanel1/uiscrollBtnCenter1/option1";
const char* kConfirm1 = "uiWorkResultTip/roleback/uiPanel1/btnSure1";

// Follows one event through both dialogs. The steps that later ones depend on are asserted, so a
// dialog that never opens ends the test there and not in a string of failed taps.
TEST_F(EventFlowTest, AnEventFromItsDialogToItsResultLetsTheClockRunAgain) {
  eng::Node* member = FamilyMgr::Instance().GetRoleToSceneNode(founder());
  ASSERT_TRUE(member);
  // Copied before the event is queued, because the member's node pops when the event starts and
  // the reference has to be its scale at rest.
  const eng::Vec3 rest = member->scale;
  queueForFounder(kSquareDance);
  ASSERT_TRUE(stepUntil([&] { return open(WorkJiLieTipSystem::Instance()); }, 120));
  EXPECT_EQ(member->scale.x, rest.x) << "the pop ends where the node rested";
  EXPECT_TRUE(main().isPaused);
  // The save names the event while it runs and holds 0 once it is over. The restart test relies on
  // this value being kept.
  EXPECT_EQ(save().RunEventID, kSquareDance);
  int pausedAt = main().PackedDate();
  ASSERT_TRUE(tapWhenShown(kOption1));
  ASSERT_TRUE(stepUntil([&] { return open(WorkResultTipSystem::Instance()); }, 120));
  EXPECT_TRUE(logged("事件结果显示成功"));
  EXPECT_EQ(main().PackedDate(), pausedAt) << "the clock stays stopped while the result is shown";
  ASSERT_TRUE(tapWhenShown(kConfirm1));
  // Passes only when the date changes within 120 frames, so a clock that is merely marked as
  // running would fail.
  EXPECT_TRUE(clockRuns());
  EXPECT_EQ(save().RunEventID, 0);
  EXPECT_FALSE(EventCenter::Instance().WhethertoIncludeEventID(kSquareDance));
}

// Nothing is queued again after the restart, so the second dialog can come only from what the save
// kept.
TEST_F(EventFlowTest, AnEventSavedAsRunningResumesAfterARestartAndFinishes) {
  queueForFounder(kSquareDance);
  ASSERT_TRUE(stepUntil([&] { return open(WorkJiLieTipSystem::Instance()); }, 120));
  start();  // the game is closed with the dialog open and started again
  // Allows 900 frames instead of 120, since the game has to start up and load the save before the
  // event can resume.
  ASSERT_TRUE(stepUntil([&] { return open(WorkJiLieTipSystem::Instance()); }, 900));
  EXPECT_EQ(save().RunEventID, kSquareDance);
  ASSERT_TRUE(tapWhenShown(kOption1));
  // There is no separate wait for the result dialog here: the helper itself waits up to 300 frames
  // for the button.
  ASSERT_TRUE(tapWhenShown(kConfirm1));
  EXPECT_TRUE(clockRuns());
  EXPECT_EQ(save().RunEventID, 0);
}

TEST_F(EventFlowTest, AnEntryWhoseMemberIsGoneIsDroppedAndTheClockRuns) {
  auto e = std::make_shared<TriggerEventData>();
  // An id that no member of the family has.
  e->RoleID = 99999999;
  e->EventID = kSquareDance;
  e->EventYMD = main().PackedDate();
  EventCenter::Instance().AddEventTrigger(e);
  EXPECT_TRUE(clockRuns());
  // The entry comes due when the day changes. A second change of date shows that handling it did
  // not stop the clock.
  EXPECT_TRUE(clockRuns());
  EXPECT_FALSE(EventCenter::Instance().triggerEvent);
  EXPECT_FALSE(EventCenter::Instance().WhethertoIncludeEventID(kSquareDance));
}

TEST_F(EventFlowTest, TheLastDeathEndsTheFamilyAndOnlyTheNewFamilyReplacesTheSave) {
  // The id and the file name are taken now, because founder() reads the current save and will
  // answer with the new family's founder later on.
  const int old = founder();
  const std::string saveFile = PlayerPrefsMgr::Instance().SaveFileName();
  queueForFounder(kOldAgeDeath);
  ASSERT_TRUE(stepUntil([&] { return open(WorkJiLieTipSystem::Instance()); }, 120));
  ASSERT_TRUE(tapWhenShown("uiWorkJiLieTip/roleback/uiPanel2/uiscrollBtnCenter2/option1"));
  EXPECT_TRUE(stepUntil([&] { return logged("显示死亡面板"); }, 120));
  ASSERT_TRUE(tapWhenShown("uiWorkTuiXiuTip/roleback/uiPanel1/btnDeadSure1"));
  // The dead founder stays in the tree and is only marked, so the save can still be read here.
  EXPECT_EQ(save().roleTreeNode->familyData->RoleDead, 1);
  // The game-over form: its only button opens the new-family panel.
  ASSERT_TRUE(tapWhenShown("uiWorkJiLieTip/roleback/uiPanel5/uiBtn5"));
  ASSERT_TRUE(stepUntil([&] { return open(CreaterFamilySystem::Instance()); }, 120));
  auto text = engine().data().readText(saveFile);
  ASSERT_TRUE(text);
  EXPECT_NE(text->find("\"RoleID\":" + std::to_string(old)), std::string::npos) << "the old save is kept so far";
  ASSERT_TRUE(tapWhenShown("uiCreaterFamily/roleback/btnStart"));
  // Gives the new family a few frames to be made and written before the save and its file are
  // read.
  step(5);
  EXPECT_NE(founder(), old);
  EXPECT_EQ(save().roleTreeNode->familyData->RoleDead, 0);
  text = engine().data().readText(saveFile);
  ASSERT_TRUE(text);
  // The same search that found the old id before the start button was tapped must now find
  // nothing, which shows that the file was replaced at that tap and not earlier.
  EXPECT_EQ(text->find("\"RoleID\":" + std::to_string(old)), std::string::npos);
  EXPECT_TRUE(clockRuns());
}

TEST_F(EventFlowTest, TheLastInstalmentShowsTheLoanRepaidNoticeWhichItsButtonCloses) {
  PlayerPrefsMgr::Instance().SetResertRoleFamilyGold(5000);
  // No event is queued in this test. The passing of days with this loan in the save is what opens
  // the result dialog.
  save().loanMoney = std::make_shared<LoanMoney>(LoanMoney{0, 100, 1, 100, 0});
  ASSERT_TRUE(stepUntil([&] { return open(WorkResultTipSystem::Instance()); }, 120));
  EXPECT_EQ(save().loanMoney->LoanGold, 0);
  // The line must be absent before the tap, or finding it afterwards would not show that the
  // button wrote it.
  EXPECT_FALSE(logged("事件结束2ID"));
  ASSERT_TRUE(tapWhenShown("uiWorkResultTip/roleback/uiPanel4/btnSure4"));
  EXPECT_TRUE(logged("事件结束2ID"));
  // The panel may need some frames to go away after the tap, so its end is waited for before the
  // clock is checked.
  ASSERT_TRUE(stepUntil([&] { return !WorkResultTipSystem::Instance().panelActive(); }, 120));
  EXPECT_TRUE(clockRuns());
}

}  // namespace
}  // namespace hl::test
