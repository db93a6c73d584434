// The side panels as the player meets them from the main screen: settings,
// statistics, the family name and the hearts boost. Each opens from its button,
// holds the clock while it shows, changes the game only as its buttons say,
// and closes.
#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/scene/FindComponent.h"
#include "engine/ui/InputField.h"
#include "game/model/SaveRecords.h"
#include "game/rules/family/FamilyName.h"
#include "game/scene/services/AudioManager.h"
#include "game/scene/services/PlayerPrefsMgr.h"
#include "game/ui/guide/InputFamilyNameTip.h"
#include "game/ui/guide/StatisticsLines.h"
#include "tests/ui/DialogFixture.h"

namespace hl::test {
namespace {

// Drives the panels by tapping node paths on the main screen, and checks three things: the scene,
// the clock and the values PlayerPrefsMgr reads back. Advertisements are simulated: the engine
// settings Ads.Outcome and Ads.Seconds choose how one ends and how long it runs, and have to be
// set before the tap that asks for it. Cases about stored values call start() again and must then
// wait for the main screen. The statistics lines are tested at the end without a scene, on a
// standalone game state.
class SidePanels : public DialogFixture {
 protected:
  // The date as one number, so that two days can be compared with a plain greater-than.
  int today() { return game().clock().date.Packed(); }
  bool clockHeld() { return game().clock().paused; }
  // Taps, then lets the opening or closing animation end.
  void tapAndSettle(const std::string& path, int frames = 20) {
    // A failed tap leaves only this helper, before any frame is stepped; the calling test goes on.
    ASSERT_TRUE(tap(path)) << path;
    step(frames);
  }
  void type(const std::string& text) {
    // Empties the field before typing, so that it ends up with exactly the given text and nothing
    // of an earlier attempt. The name panel must already exist.
    auto* f = eng::findComponent<eng::InputField>(*node("uiInputFamilyNameTip/roleback/Input"), "");
    ASSERT_NE(f, nullptr);
    f->focus();
    f->setText("");
    f->typeText(text);
  }
  std::string nameError() {
    return node("uiInputFamilyNameTip")->getComponent<InputFamilyNameTip>()->ErrorText();
  }
  // Also false as long as no overlay node exists.
  bool adShowing() { return node("uiAdOverlay") && active("uiAdOverlay/adPanel"); }
  PlayerPrefsMgr& prefs() { return PlayerPrefsMgr::Instance(); }
};

TEST_F(SidePanels, EachOpensFromItsButtonHoldsTheClockAndClosesToARunningClock) {
  struct Case {
    const char* button;
    const char* panel;
    const char* close;
  } cases[] = {
      {"uiMain/side/btnSetting", "uiSetting", "uiSetting/roleback/btnClose"},
      {"uiMain/side/btnStatistics", "uiStatisticsTip", "uiStatisticsTip/roleback/btnOk"},
      {"uiMain/side/btnStatistics", "uiStatisticsTip", "uiStatisticsTip/roleback/btnClose"},
      {"uiMain/top/familyName", "uiInputFamilyNameTip", "uiInputFamilyNameTip/roleback/btnClose"},
      {"uiMain/top/hearts/btnAddLove", "uiUpStatsToAdsTip", "uiUpStatsToAdsTip/roleback/btnClose"},
  };
  // Love and name are read before the loop and compared after it, so one check covers all the
  // closings.
  const int love = prefs().ResertRoleFamilyLove();
  const std::string name = prefs().ResertRoleFamilyName();
  for (const Case& c : cases) {
    // The closing button names the case, because the statistics panel appears twice, once for each
    // of its two buttons.
    SCOPED_TRACE(c.close);
    // Each case needs a running clock at its start, otherwise the hold seen below could be left
    // from the case before.
    ASSERT_FALSE(clockHeld());
    tapAndSettle(c.button);
    EXPECT_TRUE(active(c.panel));
    EXPECT_TRUE(clockHeld());
    // Taken once the panel is open; the same number then serves for the standstill and for the day
    // passing after the closing.
    const int held = today();
    step(60);
    EXPECT_EQ(today(), held) << "no day passes while it shows";
    EXPECT_TRUE(active("uiMain/btnStop/stopMark"));
    tapAndSettle(c.close);
    EXPECT_FALSE(active(c.panel));
    EXPECT_FALSE(clockHeld());
    step(5);
    EXPECT_GT(today(), held) << "the clock runs again";
  }
  EXPECT_EQ(prefs().ResertRoleFamilyLove(), love) << "closing a panel grants nothing";
  EXPECT_EQ(prefs().ResertRoleFamilyName(), name);
}

TEST_F(SidePanels, TheSwitchesShowTheirStatePersistAcrossARestartAndAreHonoured) {
  // A cast to a reference throws if the engine runs with another audio class, so the test fails
  // here rather than on wrong counts.
  auto& audio = dynamic_cast<eng::NullAudio&>(engine().audio());
  const int musicChannel = 0, clickChannel = 1;
  tapAndSettle("uiMain/side/btnSetting");
  EXPECT_FALSE(active("uiSetting/roleback/rowAudio/btnAudio/uiAudioOff")) << "a new game has both on";
  EXPECT_FALSE(active("uiSetting/roleback/rowMusic/btnMusic/uiMusicOff"));
  // Started by hand, so that there is playing music for the switch to stop.
  AudioManager::Instance().PlayBackgroundMusic();
  ASSERT_TRUE(audio.isPlaying(musicChannel));

  // Only one frame is stepped, since the switch must act without a delay.
  tapAndSettle("uiSetting/roleback/rowMusic/btnMusic", 1);
  EXPECT_TRUE(active("uiSetting/roleback/rowMusic/btnMusic/uiMusicOff"));
  EXPECT_FALSE(audio.isPlaying(musicChannel)) << "the music stops at once";
  EXPECT_EQ(prefs().ResertRoleSettingMusic(), 0);

  // Counted before the sound is switched off. The total must stay the same over three taps: the
  // switch itself, the closing and the statistics button.
  const int clicks = audio.playCount(clickChannel);
  tapAndSettle("uiSetting/roleback/rowAudio/btnAudio", 1);
  EXPECT_TRUE(active("uiSetting/roleback/rowAudio/btnAudio/uiAudioOff"));
  EXPECT_EQ(prefs().ResertRoleSettingAudio(), 0);
  tapAndSettle("uiSetting/roleback/btnClose");
  tapAndSettle("uiMain/side/btnStatistics");
  EXPECT_EQ(audio.playCount(clickChannel), clicks) << "no click is heard with the sound off";
  tapAndSettle("uiStatisticsTip/roleback/btnOk");

  start();  // a restart on the same data folder
  stepUntil([&] { return node("uiMain") && active("uiMain"); });
  // Fetched anew after the restart, so that the checks ask the audio in use now and not the one
  // held from before.
  auto& after = dynamic_cast<eng::NullAudio&>(engine().audio());
  EXPECT_FALSE(after.isPlaying(musicChannel)) << "the music stays off after a restart";
  tapAndSettle("uiMain/side/btnSetting");
  EXPECT_TRUE(active("uiSetting/roleback/rowAudio/btnAudio/uiAudioOff"));
  EXPECT_TRUE(active("uiSetting/roleback/rowMusic/btnMusic/uiMusicOff"));
  // The other direction of the switch: off was loaded from the save, and one tap turns it on.
  tapAndSettle("uiSetting/roleback/rowMusic/btnMusic", 1);
  EXPECT_TRUE(after.isPlaying(musicChannel)) << "switched on, the music plays at once";
  EXPECT_FALSE(active("uiSetting/roleback/rowMusic/btnMusic/uiMusicOff"));
}

TEST_F(SidePanels, AFamilyNameIsCheckedBeforeAnyAdvertisementAndAWatchedOneRenames) {
  // The advertisement plays for one second, long enough to be closed early in the middle of this
  // case.
  engine().settings().set("Ads.Outcome", "play");
  engine().settings().set("Ads.Seconds", "1");
  const std::string old = prefs().ResertRoleFamilyName();
  tapAndSettle("uiMain/top/familyName");
  struct Refusal {
    const char* typed;
    const char* message;
  } refusals[] = {
      {"", "请输入家族名"},
      {"   ", "请输入家族名"},
      {"欧阳司马诸葛上官东方皇甫尉迟", "家族名最多 12 个字"},
  };
  for (const Refusal& r : refusals) {
    SCOPED_TRACE(r.typed);
    type(r.typed);
    // Two frames are enough, because a refusal comes without waiting for anything.
    tapAndSettle("uiInputFamilyNameTip/roleback/btnConfirm", 2);
    EXPECT_EQ(nameError(), r.message);
    EXPECT_FALSE(adShowing()) << "a refused name asks for no advertisement";
    EXPECT_TRUE(active("uiInputFamilyNameTip"));
  }

  // Closed before its end, the advertisement changes nothing and the typed name waits.
  type("欧阳");
  // After 10 frames the advertisement is still running, so the close button ends it early.
  tapAndSettle("uiInputFamilyNameTip/roleback/btnConfirm", 10);
  ASSERT_TRUE(adShowing());
  tapAndSettle("uiAdOverlay/adPanel/card/btnClose", 10);
  EXPECT_EQ(prefs().ResertRoleFamilyName(), old);
  EXPECT_TRUE(active("uiInputFamilyNameTip"));
  EXPECT_EQ(label("uiInputFamilyNameTip/roleback/Input/Text"), "欧阳");
  // Closing early is no error, so no message appears.
  EXPECT_EQ(nameError(), "");

  // Confirmed again without typing, using the name still in the field. The 60 frames cover the
  // advertisement and the closing of the panel.
  tapAndSettle("uiInputFamilyNameTip/roleback/btnConfirm", 60);
  EXPECT_EQ(prefs().ResertRoleFamilyName(), "欧阳");
  EXPECT_EQ(label("uiMain/top/familyName/label"), "欧阳");
  EXPECT_FALSE(active("uiInputFamilyNameTip"));
  EXPECT_FALSE(clockHeld());

  start();
  stepUntil([&] { return node("uiMain") && active("uiMain"); });
  step(5);
  EXPECT_EQ(label("uiMain/top/familyName/label"), "欧阳") << "kept across a restart";
}

TEST_F(SidePanels, TheHeartsBoostGivesItsRewardOnceAndNothingForAFailedAdvertisement) {
  // Both ways of succeeding give 5 hearts; both ways of failing give none and show the same
  // message.
  struct Case {
    const char* outcome;
    int gained;
    const char* feedback;
  } cases[] = {
      {"instant", 5, "+5"},
      {"play", 5, "+5"},
      {"nofill", 0, "广告加载失败，请稍后再试"},
      {"fail", 0, "广告加载失败，请稍后再试"},
  };
  engine().settings().set("Ads.Seconds", "1");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.outcome);
    engine().settings().set("Ads.Outcome", c.outcome);
    // Read anew for each case, because the hearts add up: after the two successes the count is 10
    // higher than at the start.
    const int before = prefs().ResertRoleFamilyLove();
    tapAndSettle("uiMain/top/hearts/btnAddLove");
    EXPECT_EQ(label("uiUpStatsToAdsTip/roleback/title/label"), "获得爱心");
    EXPECT_EQ(label("uiUpStatsToAdsTip/roleback/uiAddText"), "+5");
    ASSERT_TRUE(tap("uiUpStatsToAdsTip/roleback/btnWatch"));
    // The same node shows the reward and the failure, so its appearance means the advertisement
    // has ended either way.
    ASSERT_TRUE(stepUntil([&] { return active("uiUpStatsToAdsTip/roleback/uiErrorLog"); }, 90));
    EXPECT_EQ(label("uiUpStatsToAdsTip/roleback/uiErrorLog/Text"), c.feedback);
    EXPECT_TRUE(tap("uiUpStatsToAdsTip/roleback/btnWatch"));  // a second tap asks for nothing more
    step(60);
    EXPECT_FALSE(active("uiUpStatsToAdsTip")) << "it closes by itself";
    // Checked after the second tap as well, so a reward given twice would show as 10.
    EXPECT_EQ(prefs().ResertRoleFamilyLove(), before + c.gained);
    EXPECT_EQ(label("uiMain/top/hearts/uiLoveCount"), std::to_string(before + c.gained));
    EXPECT_FALSE(clockHeld());
  }
}

TEST_F(SidePanels, AnAdvertisementClosedEarlyLeavesTheBoostOpenForAnotherTryAndGivesNothing) {
  engine().settings().set("Ads.Outcome", "play");
  // Two seconds, so that 5 frames after the tap it is sure to be still running.
  engine().settings().set("Ads.Seconds", "2");
  const int before = prefs().ResertRoleFamilyLove();
  tapAndSettle("uiMain/top/hearts/btnAddLove");
  tapAndSettle("uiUpStatsToAdsTip/roleback/btnWatch", 5);
  ASSERT_TRUE(adShowing());
  // The 30 frames give the panel time to close by itself if it wrongly took this for a finished
  // advertisement.
  tapAndSettle("uiAdOverlay/adPanel/card/btnClose", 30);
  EXPECT_TRUE(active("uiUpStatsToAdsTip"));
  EXPECT_FALSE(active("uiUpStatsToAdsTip/roleback/uiErrorLog"));
  EXPECT_EQ(prefs().ResertRoleFamilyLove(), before);
  EXPECT_TRUE(clockHeld());
  tapAndSettle("uiUpStatsToAdsTip/roleback/btnWatch", 5);
  EXPECT_TRUE(adShowing()) << "another try asks again";
  // Lets the second advertisement run to its end, so exactly one reward is added over both tries.
  step(90);
  EXPECT_EQ(prefs().ResertRoleFamilyLove(), before + 5);
  step(30);
  EXPECT_FALSE(active("uiUpStatsToAdsTip"));
  EXPECT_FALSE(clockHeld());
}

// The statistics lines from the records, with each language text as its key.
TEST(StatisticsLinesTest, EachLinePicksItsTextBySignAndLoan) {
  // The tables stay empty and the state has no buildings, so building income is 0 in every case.
  ConfigTables tables;
  StandaloneGameState g{tables};
  // Returns the key with a placeholder, so each expected text shows which key was picked and
  // whether a number was put in. A remaining {0} means the line carries no amount.
  auto lang = [](const std::string& key) { return key + " {0}"; };
  FamilyData& me = *g.save->roleTreeNode->familyData;
  // One living family member, which gives the member count of 1 below.
  me.RoleDead = 0;
  me.RoleCreater = 1;
  struct Case {
    const char* name;
    int economy;
    std::shared_ptr<LoanMoney> loan;
    const char* family;
    const char* debt;
    const char* repayment;
    const char* total;
  };
  auto loan = [](int owed, int month) {
    auto l = std::make_shared<LoanMoney>();
    l->LoanGold = owed;
    l->MonthGold = month;
    l->LoadMonth = 24;
    return l;
  };
  // A loss picks another key and drops the sign, so -1200 reads 1.2K. The total takes the monthly
  // repayment off: 300 - 100 = 200. A loan of -5 counts as no loan, the same as a missing record.
  const Case cases[] = {
      {"a loss and no loan", -1200, nullptr, "jiazushourufu 1.2K", "zhaiwu2 {0}", "huankuan2 {0}",
       "zongshouru2 1.2K"},
      {"a gain and a running loan", 300, loan(2400, 100), "jiazushouru 300", "zhaiwu 2.4K", "huankuan1 100",
       "zongshouru 200"},
      {"a loan record below nothing", 0, loan(-5, 0), "jiazushouru 0", "zhaiwu2 {0}", "huankuan2 {0}",
       "zongshouru 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one state, and the lines are made anew from its records on each round.
    me.RoleEconomy = c.economy;
    g.save->loanMoney = c.loan;
    const StatisticsLines l = MakeStatisticsLines(g.state, lang);
    EXPECT_EQ(l.members, "jiazuchengyuan 1");
    EXPECT_EQ(l.familyIncome, c.family);
    EXPECT_EQ(l.buildingIncome, "jianzhushouru 0");
    EXPECT_EQ(l.debt, c.debt);
    EXPECT_EQ(l.repayment, c.repayment);
    EXPECT_EQ(l.totalIncome, c.total);
  }
}

}  // namespace
}  // namespace hl::test
