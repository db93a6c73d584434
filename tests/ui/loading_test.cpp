// The privacy agreement on the loading screen: declining ends the game with
// nothing agreed to and no sign-in; agreeing is asked once.
#include <gtest/gtest.h>

#include "game/scene/services/AdsSDK.h"
#include "tests/support/GameFixture.h"

namespace hl::test {
namespace {

class LoadingTest : public GameFixture {
 protected:
  void startToPrivacyPanel() {
    start();
    ASSERT_TRUE(stepUntil([&] { return active("uiLoading/ysxy"); }, 120));
  }
};

TEST_F(LoadingTest, DecliningEndsTheGameWithoutAgreeingOrSigningIn) {
  startToPrivacyPanel();
  ASSERT_TRUE(tap("uiLoading/ysxy/roleback/btnNoAgree"));
  EXPECT_TRUE(engine().quitRequested());
  EXPECT_EQ(engine().exitCode(), 0);
  EXPECT_FALSE(engine().prefs().hasKey("ysxy"));
  step(120);
  EXPECT_FALSE(AdsSDK::Instance().IsLogin());
  EXPECT_FALSE(active("uiMain"));
}

TEST_F(LoadingTest, AgreeingIsStoredAndNotAskedAgain) {
  startToPrivacyPanel();
  ASSERT_TRUE(tap("uiLoading/ysxy/roleback/btnAgree"));
  EXPECT_EQ(engine().prefs().getInt("ysxy"), 1);
  EXPECT_FALSE(active("uiLoading/ysxy"));
  ASSERT_TRUE(stepUntil([&] { return active("uiMain") && !active("uiLoading"); }, 900));
  start();  // a restart on the same data folder
  for (int f = 0; f < 60; ++f, step())
    ASSERT_FALSE(active("uiLoading/ysxy")) << "frame " << f;
  EXPECT_TRUE(stepUntil([&] { return active("uiMain") && !active("uiLoading"); }, 900));
}

}  // namespace
}  // namespace hl::test
