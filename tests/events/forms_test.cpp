// The event dialog's special forms reached from a queued entry: the promotion
// notice, the job interview, the crowded home, the game over and a pet's end;
// and a love purchase shown by the result dialog the events use.
#include <gtest/gtest.h>

#include "game/scene/services/LoadGameCfg.h"
#include "game/ui/buildings/HoseSystem.h"
#include "game/ui/careers/WorkInterViewTipSystem.h"
#include "game/ui/careers/WorkTuiXiuTipSystem.h"
#include "game/ui/flow/EventFlow.h"
#include "game/ui/events/WorkJiLieTipSystem.h"
#include "game/ui/events/WorkResultTipSystem.h"
#include "game/ui/save/CreaterFamilySystem.h"
#include "tests/events/EventFlowFixture.h"

namespace hl::test {
namespace {

constexpr int kInterview = 10081, kGameOver = 10132, kCrowdedHome = 10133, kPromotion = 10138,
              kPetDeath = 10246;
const std::string kJiLie = "uiWorkJiLieTip/roleback/";
const std::string kInterviewButtons = "uiWorkInterViewTip/roleback/uiPanel/uiBtnRoot/";

// Adds shortcuts for the founder's data, for waiting on a dialog and for the text of the save file
// to the shared event steps.
class EventFormsTest : public EventFlowTest {
 protected:
  // Looks the founder up in the current save at each call. A reference kept across start() or a
  // new family would belong to the earlier save.
  FamilyData& me() { return *save().roleTreeNode->familyData; }
  bool dialogOpens(SystemBase& s) {
    return stepUntil([&] { return open(s); }, 120);
  }
  std::string savedText() {
    // A file that cannot be read gives an empty text, so a search in it fails as an ordinary
    // expectation.
    return engine().data().readText(PlayerPrefsMgr::Instance().SaveFileName()).value_or("");
  }
};

// The raise is applied when the notice opens, not when it is closed. The income goes from 7771 to
// 7771 + 15 = 7786, and it must stay there through a restart and the closing tap.
TEST_F(EventFormsTest, APromotionShowsItsNoticeAndRaisesTheIncomeOnceIntoTheSave) {
  me().RoleOccupation = 2;  // cook: posts 帮厨, 厨师, 大厨...; raise of level 2 is 15
  me().RoleProficiency = 47;
  me().RoleEconomy = 7771;
  queueForFounder(kPromotion);
  ASSERT_TRUE(dialogOpens(WorkJiLieTipSystem::Instance()));
  EXPECT_TRUE(active(kJiLie + "uiPanel7"));
  EXPECT_EQ(label(kJiLie + "uiPanel7/uiOccpRoot/uiOldOccp"), "厨师");
  EXPECT_EQ(label(kJiLie + "uiPanel7/uiOccpRoot/uiNewOccp"), "大厨");
  EXPECT_EQ(label(kJiLie + "uiPanel7/uiMoneyRoot/uimoney7"), "<color=#07911C>+$7786/s(+$15/s)</color>");
  EXPECT_EQ(me().RoleEconomy, 7786);
  // Read from the file before anything is tapped, so the raise cannot have been saved by the
  // button.
  EXPECT_NE(savedText().find("\"RoleEconomy\":7786"), std::string::npos)
      << "the raise is saved when it opens";
  start();  // closed with the notice open: it comes back without a second raise
  ASSERT_TRUE(stepUntil([&] { return open(WorkJiLieTipSystem::Instance()); }, 900));
  // The notice must show the same total and the same raise as before. Applying it again would give
  // 7801.
  EXPECT_EQ(label(kJiLie + "uiPanel7/uiMoneyRoot/uimoney7"), "<color=#07911C>+$7786/s(+$15/s)</color>");
  EXPECT_EQ(me().RoleEconomy, 7786);
  ASSERT_TRUE(tapWhenShown(kJiLie + "uiPanel7/uiBtn7"));
  EXPECT_TRUE(clockRuns());
  EXPECT_EQ(me().RoleEconomy, 7786) << "closing the notice adds nothing more";
  EXPECT_EQ(save().RunEventID, 0);
}

// Opens the interview in SetUp, so each test begins with the dialog on screen. If that assertion
// fails, the test body is not run.
class InterviewTest : public EventFormsTest {
 protected:
  void SetUp() override {
    // Has to come first: it starts the game, and me() needs a loaded save.
    EventFormsTest::SetUp();
    me().RoleOccupation = 2;
    me().RoleProficiency = 47;
    // With no post and no income at the start, whatever the tests find in these two fields
    // afterwards comes from the interview.
    me().RoleWork = 0;
    me().RoleEconomy = 0;
    // Sums to 600 against the interview's 500: the chance is capped at 100 and always passes.
    me().RoleIntelligence = 200;
    me().RoleCharm = 200;
    me().RoleHealth = 100;
    me().RoleHappy = 100;
    queueForFounder(kInterview);
    ASSERT_TRUE(dialogOpens(WorkInterViewTipSystem::Instance()));
  }
};

TEST_F(InterviewTest, ApplyingGivesThePostAndItsSalaryAndShowsTheResult) {
  EXPECT_FALSE(WorkJiLieTipSystem::Instance().panelActive()) << "the interview replaces the event dialog";
  ASSERT_TRUE(tapWhenShown(kInterviewButtons + "option1"));
  ASSERT_TRUE(dialogOpens(WorkResultTipSystem::Instance()));
  EXPECT_EQ(me().RoleWork, 1);
  // Only the lower bound of 130 is checked, because the pay varies within its range.
  EXPECT_GE(me().RoleEconomy, 100 + 30) << "the cook's pay of 100..169 and the level-2 bonus of 30";
  ASSERT_TRUE(tapWhenShown("uiWorkResultTip/roleback/uiPanel1/btnSure1"));
  EXPECT_TRUE(clockRuns());
  EXPECT_EQ(save().RunEventID, 0);
}

TEST_F(InterviewTest, AnAdvertisementBringsAnotherOfferAndDecliningChangesNothing) {
  ASSERT_TRUE(tapWhenShown(kInterviewButtons + "option4"));  // another profession
  // Leaves time for the dialog to close, so that finding it open means it really stayed.
  step(10);
  EXPECT_TRUE(open(WorkInterViewTipSystem::Instance())) << "the interview stays open with its new offer";
  ASSERT_TRUE(tapWhenShown(kInterviewButtons + "option2"));
  EXPECT_TRUE(clockRuns());
  EXPECT_EQ(me().RoleWork, 0);
  EXPECT_EQ(me().RoleEconomy, 0);
  // Declining ends the event without a result dialog, unlike applying.
  EXPECT_FALSE(WorkResultTipSystem::Instance().panelActive());
}

// Plays the same event twice, once for each option. The first option must lead to the buildings
// and the second must leave them closed.
TEST_F(EventFormsTest, TheCrowdedHomeGoesToTheBuildingsOrStays) {
  // Each button is found by what it says, so swapped handlers cannot pass.
  const GameEvent* ev = LoadGameCfg::Instance()._allEventDics.at(kCrowdedHome);
  ASSERT_TRUE(ev);
  ASSERT_EQ(ev->EventOptions.size(), 2u);
  struct Case {
    std::string label;
    bool buildings;
  };
  for (const Case& c : {Case{ev->EventOptions[0], true}, Case{ev->EventOptions[1], false}}) {
    SCOPED_TRACE(c.label);
    // The same event can be queued again for the second option because the first pass checks that
    // it has left the queue.
    queueForFounder(kCrowdedHome);
    ASSERT_TRUE(dialogOpens(WorkJiLieTipSystem::Instance()));
    EXPECT_TRUE(active(kJiLie + "uiPanel8"));
    std::string button;
    // Compares the caption of both buttons with the option and keeps the name of the one that
    // matches. If neither does, the name stays empty and the assertion below reports it.
    for (const char* b : {"uiBtn8", "uiBtnsure8"})
      if (label(kJiLie + "uiPanel8/buttons/" + b + "/Text") == c.label) button = b;
    ASSERT_FALSE(button.empty()) << "no button says " << c.label;
    ASSERT_TRUE(tapWhenShown(kJiLie + "uiPanel8/buttons/" + button));
    // Waits the same time in both cases, so a buildings panel that opened late by mistake would
    // still be seen.
    step(30);
    EXPECT_EQ(HoseSystem::Instance().panelActive(), c.buildings);
    EXPECT_FALSE(EventCenter::Instance().WhethertoIncludeEventID(kCrowdedHome));
    // The panel has to be closed before the next pass, which expects it not to be active.
    if (c.buildings) HoseSystem::Instance().Hide();
    EXPECT_TRUE(clockRuns());
  }
}

// The game-over form is reached from the queued entry alone, without tapping through a death
// first.
TEST_F(EventFormsTest, AQueuedGameOverOffersOnlyANewFamily) {
  queueForFounder(kGameOver);
  ASSERT_TRUE(dialogOpens(WorkJiLieTipSystem::Instance()));
  EXPECT_TRUE(active(kJiLie + "uiPanel5"));
  ASSERT_TRUE(tapWhenShown(kJiLie + "uiPanel5/uiBtn5"));
  EXPECT_TRUE(dialogOpens(CreaterFamilySystem::Instance()));
}

TEST_F(EventFormsTest, APetsEndShowsItsNoticeAndThePetIsGone) {
  // The founder needs a pet at the start, or the final check for 0 would prove nothing.
  me().RolePet = 1;
  queueForFounder(kPetDeath, true);  // a pet's end comes from the yearly rules as a fixed entry
  ASSERT_TRUE(dialogOpens(WorkTuiXiuTipSystem::Instance()));
  // The entry is founder's, but it goes straight to the other dialog and the usual event dialog
  // must not open as well.
  EXPECT_FALSE(WorkJiLieTipSystem::Instance().panelActive());
  ASSERT_TRUE(tapWhenShown("uiWorkTuiXiuTip/roleback/uiPanel2/btnDeadSure2"));
  EXPECT_TRUE(clockRuns());
  EXPECT_EQ(me().RolePet, 0);
  EXPECT_EQ(save().RunEventID, 0);
}

TEST_F(EventFormsTest, ALovePurchaseIsShownByTheResultDialogAndTooFewHeartsAreRefused) {
  FamilyValues& values = PlayerPrefsMgr::Instance();
  auto picnic = std::make_shared<LoveEvent>(LoveEvent{founder(), 1, 3, 0, 0, 0});  // happiness +3 for everyone
  // Replaces the whole list, so the picnic is the offer at index 0, which buy() asks for.
  save().loveEvent = {picnic};
  me().RoleHappy = 50;
  auto buy = [] { return GameContext::current().Apply(PlayerAction::Of(ActionKind::BuyLoveOffer, 0)); };
  // The picnic costs 3 hearts. With 2 it is refused, and hearts, happiness and dialogs must all
  // stay as they were.
  values.SetResertRoleFamilyLove(2);
  EXPECT_EQ(buy().purchase.refusal, LoveRefusal::TooFewHearts);
  // A dialog would need some frames to appear, so its absence is checked only after a short wait.
  step(10);
  EXPECT_FALSE(WorkResultTipSystem::Instance().panelActive());
  EXPECT_EQ(values.ResertRoleFamilyLove(), 2);
  EXPECT_EQ(me().RoleHappy, 50);

  // Enough this time: 5 - 3 leaves 2 hearts, and happiness goes from 50 to 53.
  values.SetResertRoleFamilyLove(5);
  ASSERT_TRUE(buy().applied);
  ASSERT_TRUE(dialogOpens(WorkResultTipSystem::Instance()));
  EXPECT_TRUE(active("uiWorkResultTip/roleback/uiPanel5"));
  EXPECT_EQ(label("uiWorkResultTip/roleback/uiPanel5/title/uiTitle5"), "全家野餐");
  EXPECT_EQ(label("uiWorkResultTip/roleback/uiPanel5/uiscrollBtnCenter5/gain2/txtAdd"),
            "<color=#07911C>+3</color>")
      << "the gains are listed, happiness second";
  // The number pops (1 -> 1.4 -> 1) while its row stays still.
  eng::Node* row = node("uiWorkResultTip/roleback/uiPanel5/uiscrollBtnCenter5/gain2");
  eng::Node* number = node("uiWorkResultTip/roleback/uiPanel5/uiscrollBtnCenter5/gain2/txtAdd");
  ASSERT_TRUE(row && number);
  // The row's bounds start at its resting scale of 1, so a move in either direction would widen
  // them.
  float peak = 0, rowLeast = 1, rowMost = 1;
  for (int f = 0; f < 20; ++f) {
    // Sampled before each step, so the frame on which the dialog was found open counts too.
    peak = std::max(peak, number->scale.x);
    rowLeast = std::min(rowLeast, row->scale.x), rowMost = std::max(rowMost, row->scale.x);
    step(1);
  }
  // Frames catch the pop only at intervals, so the largest scale seen may fall a little short of
  // 1.4.
  EXPECT_GT(peak, 1.3f);
  EXPECT_FLOAT_EQ(number->scale.x, 1.0f);
  EXPECT_FLOAT_EQ(rowLeast, 1.0f);
  EXPECT_FLOAT_EQ(rowMost, 1.0f);
  EXPECT_EQ(values.ResertRoleFamilyLove(), 2);
  EXPECT_EQ(me().RoleHappy, 53);
  ASSERT_TRUE(tapWhenShown("uiWorkResultTip/roleback/uiPanel5/btnSure5"));
  step(30);
  EXPECT_FALSE(WorkResultTipSystem::Instance().panelActive());
}

}  // namespace
}  // namespace hl::test
