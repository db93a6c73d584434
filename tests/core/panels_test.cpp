/*
 * Tests the life of the game's panels: binding, opening with a growing scale, closing with a fade,
 * and holding the clock while a dialog is open. Most tests start on the main screen, call Show or
 * Hide on a dialog's system, and advance the engine by a number of steps, 30 to the second, before
 * looking at nodes, colours and the pause flag. The later fixtures cover binding with missing
 * panels, hiding a picture while it is pressed, the sound settings and the loading ring.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/main/MainSystem.h"
#include "game/shell/DialogTable.h"
#include "game/ui/panels/PanelManager.h"
#include "game/ui/panels/BaseSystem.h"
#include "game/ui/guide/SettingSystem.h"
#include "game/ui/guide/StatisticsTipSystem.h"
#include "game/ui/events/WorkResultTipSystem.h"
#include "game/ui/panels/EscapeClose.h"
#include "tests/support/GameFixture.h"

namespace hl::test {
namespace {

class PanelTest : public GameFixture {
 protected:
  void SetUp() override { startToMain(); }
  PanelManager& pm() { return PanelManager::Instance(); }
};

TEST_F(PanelTest, OpeningPausesScalesAndBringsToFront) {
  SettingSystem& s = SettingSystem::Instance();
  s.Show();
  EXPECT_TRUE(active("uiSetting"));
  EXPECT_TRUE(MainSystem::Instance().isPaused);
  eng::Node* panel = node("uiSetting");
  // The last child of a parent is drawn over its siblings, so the opened panel must hold the
  // highest index.
  EXPECT_EQ(panel->siblingIndex(), static_cast<int>(panel->parent()->childCount()) - 1);
  // No step has run yet, so the scale is still near its starting value of 0.4; the 15 steps below
  // let it reach full size.
  EXPECT_NEAR(s.rectPanel->scale.x, 0.4f, 0.05f);
  step(15);
  EXPECT_NEAR(s.rectPanel->scale.x, 1.0f, 1e-4);
  EXPECT_TRUE(pm().ShowOtherUI());
}

// The one table of panels: each row's panel is found and bound, and each of the
// 18 dialogs, open alone, holds the clock; the main and loading screens do not.
TEST_F(PanelTest, EachRowOfTheDialogTableIsBoundAndItsDialogsHoldTheClock) {
  int dialogs = 0;
  for (const DialogRow& row : DialogTable().rows) {
    // `slot` is a pointer to a PanelManager member, which lets one loop check every row. The null
    // check comes first because a missing slot and a missing node would otherwise compare as
    // equal.
    ASSERT_NE(pm().*row.slot, nullptr) << row.panel;
    EXPECT_EQ(pm().*row.slot, node(row.panel)) << row.panel;
    if (row.system) {
      EXPECT_EQ(row.system().uiPanel, node(row.panel)) << row.panel;
    }
  }
  for (const DialogRow& row : DialogTable().rows) {
    if (!row.system) continue;
    eng::Node* panel = row.system().uiPanel;
    bool was = panel->activeSelf();
    // The other dialogs are closed so that ShowOtherUI answers for this row alone. A row with
    // otherDialog set needs a system, since it is called here without a check.
    for (const DialogRow& other : DialogTable().rows)
      if (other.otherDialog) other.system().uiPanel->setActive(false);
    panel->setActive(true);
    EXPECT_EQ(pm().ShowOtherUI(), row.otherDialog) << row.panel;
    panel->setActive(was);
    dialogs += row.otherDialog;
  }
  // The loop compares each panel with the row's own flag, so a row that lost its flag would still
  // pass there. The total catches it.
  EXPECT_EQ(dialogs, 18);
}

// Escape closes the dialog on top and only that one; a dialog that waits for an
// answer stays, and on the main screen it does nothing.
TEST_F(PanelTest, EscapeClosesTheTopDialogOnly) {
  // Set by hand, so the check below can tell that a call with nothing to close leaves the clock
  // alone.
  MainSystem::Instance().isPaused = false;
  EXPECT_FALSE(CloseTopDialog(pm())) << "nothing to close on the main screen";
  EXPECT_TRUE(active("uiMain"));
  EXPECT_FALSE(MainSystem::Instance().isPaused);

  SettingSystem::Instance().Show();
  // Opened second, so it lies above the settings and has to be the first to close.
  StatisticsTipSystem::Instance().Show();
  step(15);
  EXPECT_TRUE(CloseTopDialog(pm()));
  step(30);
  EXPECT_FALSE(active("uiStatisticsTip"));
  EXPECT_TRUE(active("uiSetting")) << "only the top one";
  EXPECT_TRUE(MainSystem::Instance().isPaused) << "the settings still hold the clock";
  EXPECT_TRUE(CloseTopDialog(pm()));
  step(30);
  EXPECT_FALSE(active("uiSetting"));
  EXPECT_FALSE(MainSystem::Instance().isPaused) << "the clock runs again";

  // Activated directly, without Show, since the test needs the panel open and not its opening
  // steps.
  WorkResultTipSystem::Instance().uiPanel->setActive(true);
  EXPECT_FALSE(CloseTopDialog(pm())) << "a result waits for its OK";
  EXPECT_TRUE(active("uiWorkResultTip"));
}

TEST_F(PanelTest, CloseFadesThenRestoresColoursAndLanguageTexts) {
  SettingSystem::Instance().Show();
  step(15);
  auto* title = node("uiSetting/roleback/title/label")->getComponent<eng::Text>();
  auto* bg = node("uiSetting/roleback")->getComponent<eng::Image>();
  // A copy, because Hide empties the text of the label itself.
  const std::string titleText = title->text;
  ASSERT_FALSE(titleText.empty());

  SettingSystem::Instance().Hide();
  EXPECT_TRUE(title->text.empty()) << "texts are emptied as the fade starts";
  // Stops in the middle of the fade, where the alpha has left 1 but not yet reached 0.
  step(6);
  EXPECT_LT(bg->color.a, 1.0f);
  EXPECT_GT(bg->color.a, 0.0f);
  SettingSystem::Instance().Hide();  // a second close during the fade is ignored
  step(10);
  EXPECT_FALSE(active("uiSetting"));
  // The colours are restored once the panel is closed; otherwise it would be invisible when it
  // opens again.
  EXPECT_FLOAT_EQ(bg->color.a, 1.0f);
  EXPECT_FLOAT_EQ(title->color.a, 1.0f);
  EXPECT_EQ(title->text, titleText) << "a text with a language key is filled again";
  EXPECT_FALSE(MainSystem::Instance().isPaused);
  // An entry left here would mean that a close, perhaps the ignored second one, was never
  // finished.
  EXPECT_TRUE(pm()._HideObj.empty());
}

TEST_F(PanelTest, TransparentPicturesAreNotFaded) {
  SettingSystem::Instance().Show();
  step(15);
  auto* bg = node("uiSetting/roleback")->getComponent<eng::Image>();
  // Closing restores colours afterwards. A picture that was transparent before has to come back
  // transparent and not at full alpha, where it would show.
  bg->color.a = 0;
  SettingSystem::Instance().Hide();
  step(20);
  EXPECT_FLOAT_EQ(bg->color.a, 0.0f);
}

TEST_F(PanelTest, PanelWithNothingVisibleStillFinishesClosing) {
  SettingSystem::Instance().Show();
  step(15);
  std::vector<eng::Image*> images;
  std::vector<eng::Text*> texts;
  node("uiSetting")->getComponentsInChildren(images);
  node("uiSetting")->getComponentsInChildren(texts);
  // With every alpha at 0 there is nothing left to fade, so the close must not wait for a fade to
  // end. One step has to be enough to shut the panel and release the clock.
  for (auto* i : images) i->color.a = 0;
  for (auto* t : texts) t->color.a = 0;
  SettingSystem::Instance().Hide();
  step(1);
  EXPECT_FALSE(active("uiSetting"));
  EXPECT_FALSE(MainSystem::Instance().isPaused) << "the clock must not stay paused for good";
}

TEST_F(PanelTest, OpeningWithoutAnimationRunsTheContinuationAtOnce) {
  bool ran = false;
  eng::Node* rect = node("uiSetting/roleback");
  // The false argument turns the animation off. No step follows, so the continuation must have run
  // before the call returned.
  pm().StartPanelAnimator(rect, {0.4f, 0.4f, 0.4f}, {1, 1, 1}, 0.4f, false, [&] { ran = true; });
  EXPECT_TRUE(ran);
}

TEST_F(PanelTest, EffectParksThePictureAgainAfterASecond) {
  bool done = false;
  pm().PlayEffect([&] { done = true; });
  EXPECT_FLOAT_EQ(pm().gifImage->position.y, 0);
  // Brackets one second at 30 steps: after 29 steps the effect is still playing, after 31 it is
  // done and the picture is back at its parking height of 10000.
  step(29);
  EXPECT_FALSE(done);
  step(2);
  EXPECT_TRUE(done);
  EXPECT_FLOAT_EQ(pm().gifImage->position.y, 10000);
}

class BindingTest : public GameFixture {};

TEST_F(BindingTest, MissingPanelsAreReportedInBindingOrder) {
  GameOptions options;
  // Without the boot the test calls InitPanelMgr itself, after it has emptied three of the panel
  // slots.
  options.boot = false;
  start(options);
  PanelManager& pm = PanelManager::Instance();
  pm.uiMain = nullptr;
  pm.uiSetting = nullptr;
  pm.uiViewGuide = nullptr;
  // Drops what the start logged, so the lines collected below come from this binding.
  log().clear();
  pm.InitPanelMgr();
  std::vector<std::string> missing;
  // Collected in log order, so the comparison checks the order of binding as well as which panels
  // are missing.
  for (const auto& l : log().lines())
    if (l.text.find(" Init Panel is null!") != std::string::npos) missing.push_back(l.text);
  EXPECT_EQ(missing, (std::vector<std::string>{"MainSystem Init Panel is null!", "SettingSystem Init Panel is null!",
                                               "GuideSystem Init Panel is null!"}));
  EXPECT_EQ(engine().time().targetFrameRate, 30);
  EXPECT_TRUE(active("uiLoading")) << "the loading screen opens after binding";
  EXPECT_FALSE(active("uiHose")) << "bound panels start closed";
}

}  // namespace
}  // namespace hl::test

#include "engine/audio/Audio.h"
#include "game/ui/panels/ImageEventHide.h"

namespace hl::test {
namespace {

class PeekTest : public GameFixture {};

TEST_F(PeekTest, PressingThePictureHidesItsTargetUntilReleased) {
  startToMain();
  eng::Node* panel = node("uiSetting");
  eng::Node* peek = panel->createChild("peek");
  auto* hide = peek->addComponent<ImageEventHide>();
  hide->hideRootPath = "uiSetting/roleback";
  // The cast is valid as long as the fixture runs with NullAudio, which counts the plays of each
  // channel.
  auto& audio = static_cast<eng::NullAudio&>(engine().audio());
  // Starting the game may already have played sounds, so the test compares with this count and not
  // with zero.
  const int clicks = audio.playCount(1);
  hide->pointerDown({});
  EXPECT_FALSE(node("uiSetting/roleback")->activeSelf());
  EXPECT_EQ(audio.playCount(1), clicks + 1) << "the click sound plays first";
  hide->pointerUp({});
  EXPECT_TRUE(node("uiSetting/roleback")->activeSelf());
}

}  // namespace
}  // namespace hl::test

#include "game/scene/services/AudioManager.h"
#include "game/ui/main/LoadSystem.h"
#include "game/scene/services/PlayerPrefsMgr.h"

namespace hl::test {
namespace {

class SoundSettingsTest : public GameFixture {};

TEST_F(SoundSettingsTest, MusicAndClickFollowTheirSettings) {
  startToMain();
  // In these checks channel 0 carries the music and channel 1 the click sound.
  auto& audio = static_cast<eng::NullAudio&>(engine().audio());
  PlayerPrefsMgr& prefs = PlayerPrefsMgr::Instance();
  AudioManager& am = AudioManager::Instance();

  prefs.SetResertRoleSettingMusic(1);
  am.PlayBackgroundMusic();
  EXPECT_TRUE(audio.isPlaying(0));
  EXPECT_TRUE(audio.looping(0));
  prefs.SetResertRoleSettingMusic(0);
  LoadSystem::Instance().Show();  // opening the loading screen applies the music setting
  EXPECT_FALSE(audio.isPlaying(0));

  prefs.SetResertRoleSettingAudio(0);
  // With the setting at 0 this count has to stay as it is; with the setting at 1 it rises by
  // exactly one.
  const int clicks = audio.playCount(1);
  am.PlayEffectAudio();
  EXPECT_EQ(audio.playCount(1), clicks);
  prefs.SetResertRoleSettingAudio(1);
  am.PlayEffectAudio();
  EXPECT_EQ(audio.playCount(1), clicks + 1);
  EXPECT_FLOAT_EQ(audio.volume(1), 0.7f);
}

}  // namespace
}  // namespace hl::test

#include "game/ui/main/ViewLoad.h"

namespace hl::test {
namespace {

class LoadingRingTest : public GameFixture {};

// Two minutes on the privacy panel: the ring keeps turning at a bounded speed
// and its angle stays within a turn plus the step under way.
TEST_F(LoadingRingTest, KeepsTurningSteadilyWhileThePrivacyPanelWaits) {
  // Stops short of the main screen, because the ring belongs to the loading screen.
  start();
  ASSERT_TRUE(stepUntil([&] { return active("uiLoading/ysxy"); }, 120));
  eng::Node* ring = node("uiLoading")->getComponentInChildren<ViewLoad>(true)->uiQuan;
  ASSERT_NE(ring, nullptr);
  float before = 0;
  // 180 rounds of 20 steps are 3600 steps, or 120 seconds.
  for (int i = 0; i < 180; ++i) {  // steps of 2/3 s: not a whole number of turns
    // Ends up as the angle before the last round, which the check after the loop needs to show
    // that the ring is still moving.
    before = ring->rotation;
    step(20);
    ASSERT_TRUE(std::isfinite(ring->rotation)) << "after step " << i;
    ASSERT_LE(std::abs(ring->rotation), 720.0f) << "wrapped to a turn, plus the step under way";
  }
  EXPECT_NE(ring->rotation, before) << "still turning";
}

}  // namespace
}  // namespace hl::test
