// The local advertisements behind the facade: each outcome of the setting runs
// exactly the callbacks it should, and the sign-in settings never reach the log.
#include <gtest/gtest.h>

#include "game/scene/services/AdsSDK.h"
#include "game/ui/services/AdOverlay.h"
#include "tests/ui/DialogFixture.h"

namespace hl::test {
namespace {

// Counts reward callbacks in a member, because they may run frames after the call that asked for
// the advertisement. The copy returned by showReward holds just the callbacks that ran inside that
// call; tests that step afterwards read calls_ instead.
class AdsTest : public DialogFixture {
 protected:
  struct Calls {
    int success = 0, fail = 0;
  };
  Calls showReward() {
    calls_ = {};
    AdsSDK::Instance().ShowReward([this] { ++calls_.success; }, [this] { ++calls_.fail; });
    return calls_;
  }
  bool overlayShown() { return active("uiAdOverlay/adPanel"); }
  bool toastShown() { return active("uiAdOverlay/toast"); }
  Calls calls_;
};

TEST_F(AdsTest, EachOutcomeRunsItsCallbacksOnce) {
  struct Case {
    const char* outcome;  // "" leaves the setting unset: headless completes at once
    bool tapClose;
    int success, fail;
    bool toast;
  };
  // An advertisement that plays out pays the reward, closing it early counts as a failure without
  // a toast, and a failed load counts as a failure with one.
  const Case cases[] = {
      {"", false, 1, 0, false},       {"instant", false, 1, 0, false}, {"play", false, 1, 0, false},
      {"play", true, 0, 1, false},    {"fail", false, 0, 1, true},     {"nofill", false, 0, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.outcome) + (c.tapClose ? " closed early" : ""));
    // Boots again for every row, so each outcome meets a new engine and no overlay or toast left
    // from the row before.
    startToMain();
    engine().settings().set("Ads.Seconds", "3");
    if (*c.outcome) engine().settings().set("Ads.Outcome", c.outcome);
    showReward();
    if (c.tapClose) {
      // 30 frames are 1 s, well inside the 3 s countdown, so the tap really does close it early.
      step(30);
      ASSERT_TRUE(overlayShown());
      EXPECT_TRUE(tap("uiAdOverlay/adPanel/card/btnClose"));
    }
    // 150 frames are 5 s, enough for the 3 s countdown to finish and the overlay to go.
    step(150);
    EXPECT_EQ(calls_.success, c.success);
    EXPECT_EQ(calls_.fail, c.fail);
    EXPECT_FALSE(overlayShown());
    if (c.toast) {
      // The label is read without asking whether the toast is still visible, since by now it may
      // have slid away.
      EXPECT_EQ(label("uiAdOverlay/toast/Text"), "广告加载失败");
    } else {
      EXPECT_FALSE(node("uiAdOverlay") && toastShown());
    }
  }
}

TEST_F(AdsTest, TheRewardWaitsForTheWholeCountdown) {
  engine().settings().set("Ads.Outcome", "play");
  engine().settings().set("Ads.Seconds", "3");
  showReward();
  step(1);
  ASSERT_TRUE(overlayShown());
  EXPECT_TRUE(drawn("uiAdOverlay/adPanel/card/uiHouse"));
  EXPECT_EQ(label("uiAdOverlay/adPanel/card/uiCountdownRoot/pill/uiCountdown"), "3 秒");
  // 31 frames in all, about 1.03 s, so the countdown has just passed from 3 to 2.
  step(30);
  EXPECT_EQ(label("uiAdOverlay/adPanel/card/uiCountdownRoot/pill/uiCountdown"), "2 秒");
  // Frame 86 is about 2.87 s: still short of 3 s, so no reward yet. The next 10 frames reach 3.2 s
  // and pass the end.
  step(55);
  EXPECT_EQ(calls_.success, 0);
  EXPECT_TRUE(overlayShown());
  step(10);
  EXPECT_EQ(calls_.success, 1);
  EXPECT_FALSE(overlayShown());
}

TEST_F(AdsTest, AnInterstitialRunsItsActionAsItStarts) {
  engine().settings().set("Ads.Outcome", "play");
  int ran = 0;
  AdsSDK::Instance().ShowInter([&] { ++ran; });
  // Checked before any step: the action runs inside ShowInter and does not wait for the
  // advertisement to end.
  EXPECT_EQ(ran, 1);
  step(1);
  EXPECT_TRUE(overlayShown());
  EXPECT_FALSE(active("uiAdOverlay/adPanel/card/uiHintRoot"));  // no reward to promise
  EXPECT_TRUE(tap("uiAdOverlay/adPanel/card/btnClose"));
  EXPECT_FALSE(overlayShown());
}

TEST_F(AdsTest, ASecondToastWaitsUntilTheFirstHasSlidAway) {
  engine().settings().set("Ads.Outcome", "nofill");
  showReward();
  step(2);
  // Asked for while the first toast is up, this one must not replace its text. After 40 more
  // frames the toast is hidden, and the same call then shows its own message.
  AdsSDK::Instance().LogError(2);
  EXPECT_EQ(label("uiAdOverlay/toast/Text"), "广告加载失败");
  step(40);
  EXPECT_FALSE(toastShown());
  AdsSDK::Instance().LogError(2);
  EXPECT_EQ(label("uiAdOverlay/toast/Text"), "家族里暂时没有合适的人接任这个岗位");
}

TEST_F(AdsTest, SignInSucceedsAndItsSettingsStayOutOfTheLog) {
  // startToMain reached the main screen: the loading screen's sign-in wait ended.
  EXPECT_TRUE(AdsSDK::Instance().IsLogin());
  for (const char* key : {"Login.ClientId", "Login.Token", "Ads.AppId"}) {
    const std::string value = engine().settings().getString(key);
    // An empty value would be found in every line, so the search below needs a real one.
    ASSERT_FALSE(value.empty()) << key;
    // The capture begins in the fixture's constructor, so these lines include the whole boot.
    for (const auto& line : log().lines()) EXPECT_EQ(line.text.find(value), std::string::npos) << key;
  }
}

TEST_F(AdsTest, ARefusedSignInOffersTheLoginButtonAndATapAfterwardsSignsIn) {
  // Boots again without stepping, so the refusal is in place before the loading screen runs its
  // first frame.
  start();
  engine().settings().set("Login.Outcome", "fail");
  engine().prefs().setInt("ysxy", 1);
  ASSERT_TRUE(stepUntil([&] { return active("uiLoading/roleback/btnLogin"); }, 300));
  // Two more seconds show that the game stays on the loading screen and does not slip past the
  // refusal.
  step(60);
  EXPECT_FALSE(AdsSDK::Instance().IsLogin());
  EXPECT_TRUE(active("uiLoading"));
  engine().settings().set("Login.Outcome", "");
  EXPECT_TRUE(tap("uiLoading/roleback/btnLogin"));
  EXPECT_TRUE(stepUntil([&] { return active("uiMain") && !active("uiLoading"); }, 900));
}

TEST_F(AdsTest, ThePlaytimeCheckLetsPlayAsksAgainOrKeepsTheLoadingScreenWithItsReason) {
  struct Case {
    const char* codes;
    bool plays;
    const char* notice;  // "" none
    bool loginButton;
  };
  // The codes are answers given in turn, one for each check. With "9002,500" the first answer
  // makes the game ask again and the second lets it play; "9002" alone keeps it on the loading
  // screen with neither notice nor button.
  const Case cases[] = {
      {"500", true, "", false},
      {"9002,500", true, "", false},
      {"1001", false, "请切换账号后重新登录", true},
      {"1030", false, "当前时段无法进行游戏，请注意休息", false},
      {"1050", false, "今日游戏时长已用完，请明天再来", false},
      {"9002", false, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.codes);
    start();
    engine().settings().set("Login.Playtime", c.codes);
    engine().prefs().setInt("ysxy", 1);
    // Rows that must not play use up all 300 frames, 10 s of game time, before the loading screen
    // is examined.
    const bool reached = stepUntil([&] { return active("uiMain") && !active("uiLoading"); }, 300);
    EXPECT_EQ(reached, c.plays);
    EXPECT_EQ(AdsSDK::Instance().IsLogin(), c.plays);
    if (c.plays) continue;
    EXPECT_TRUE(active("uiLoading"));
    EXPECT_EQ(active("uiLoading/roleback/txtPlaytime"), *c.notice != 0);
    if (*c.notice) {
      EXPECT_EQ(label("uiLoading/roleback/txtPlaytime"), c.notice);
    }
    EXPECT_EQ(active("uiLoading/roleback/btnLogin"), c.loginButton);
  }
  // Another account: signing in again runs the check again, which now passes.
  start();
  // The first check gets 1001 and brings up the login button; the check after the tap gets 500.
  engine().settings().set("Login.Playtime", "1001,500");
  engine().prefs().setInt("ysxy", 1);
  ASSERT_TRUE(stepUntil([&] { return active("uiLoading/roleback/btnLogin"); }, 300));
  EXPECT_TRUE(tap("uiLoading/roleback/btnLogin"));
  EXPECT_TRUE(stepUntil([&] { return active("uiMain") && !active("uiLoading"); }, 900));
  EXPECT_FALSE(active("uiLoading/roleback/txtPlaytime"));
}

TEST_F(AdsTest, TheSplashPlaysOnceTheCheckHasPassed) {
  for (const char* outcome : {"play", "instant"}) {
    SCOPED_TRACE(outcome);
    start();
    engine().settings().set("Ads.Outcome", outcome);
    engine().settings().set("Ads.Seconds", "2");
    engine().prefs().setInt("ysxy", 1);
    bool splash = false;
    for (int f = 0; f < 240; ++f) {
      // Remembers whether the overlay was seen on any frame, because a 2 s splash comes and goes
      // within the 240 frames (8 s) of the loop.
      splash = splash || (node("uiAdOverlay") && overlayShown());
      step(1);
    }
    EXPECT_EQ(splash, std::string(outcome) == "play");
    EXPECT_FALSE(node("uiAdOverlay") && overlayShown()) << "it ends by itself";
    EXPECT_TRUE(active("uiMain"));
  }
}

}  // namespace
}  // namespace hl::test
