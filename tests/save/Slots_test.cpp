// Save slots as the player meets them on the slot panel: a locked slot stays
// locked until its advertisements are watched or its price is paid; switching
// keeps each family byte for byte; a slot whose file cannot be read is named
// and left as it is while the others load.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "game/model/SaveJson.h"
#include "game/scene/services/PlayerPrefsMgr.h"
#include "game/ui/main/MainSystem.h"
#include "tests/support/GameFixture.h"

namespace hl::test {
namespace {

const std::string kCards = "uiViewSave/roleback/uiCenter/";

class SlotsTest : public GameFixture {
 protected:
  void SetUp() override { startToMain(); }
  PlayerPrefsMgr& prefs() { return PlayerPrefsMgr::Instance(); }
  int lock(int id) { return engine().prefs().getInt("roleLockSaveID_" + std::to_string(id)); }
  void openSlots() {
    if (!active("uiViewSave")) {
      ASSERT_TRUE(tap("uiMain/side/btnSave"));
    }
    step(40);  // opening animation, then a card every two frames
  }
  std::string card(int id) const { return kCards + "slot" + std::to_string(id) + "/"; }
  bool tapSlot(int id) { return tap(kCards + "slot" + std::to_string(id)); }
  std::string file(const std::string& name) {
    std::ifstream in(dataDir() / name, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  // Switches to the slot from the panel; the main screen is back and running after.
  void switchTo(int id) {
    openSlots();
    ASSERT_TRUE(tapSlot(id));
    ASSERT_EQ(prefs().ReadSaveID, id);
  }
  void waitForMain() {
    ASSERT_TRUE(stepUntil([&] { return !active("uiViewSave") && !MainSystem::Instance().isPaused; }, 120));
  }
  // The new-family panel of an empty slot, started with its button.
  void startFamilyHere() {
    ASSERT_TRUE(stepUntil([&] { return active("uiCreaterFamily"); }, 120));
    step(20);
    ASSERT_TRUE(tap("uiCreaterFamily/roleback/btnStart"));
    waitForMain();
  }
};

TEST_F(SlotsTest, AnAdvertisedSlotStaysLockedUntilEachOfItsAdvertisementsIsWatched) {
  openSlots();
  ASSERT_EQ(lock(2), 3);
  EXPECT_EQ(label(card(2) + "uiAds/uiAdsNum"), "0/3");
  for (const char* outcome : {"fail", "nofill"}) {
    engine().settings().set("Ads.Outcome", outcome);
    ASSERT_TRUE(tapSlot(2));
    step(90);  // a failing video plays half its countdown
    EXPECT_EQ(lock(2), 3) << outcome;
  }
  engine().settings().set("Ads.Outcome", "instant");
  for (int watched = 1; watched <= 3; ++watched) {
    EXPECT_EQ(prefs().ReadSaveID, 1) << "a tap on a locked slot only unlocks";
    ASSERT_TRUE(tapSlot(2));
    EXPECT_EQ(lock(2), 3 - watched);
  }
  EXPECT_FALSE(active(card(2) + "uiAds"));
  EXPECT_TRUE(active(card(2) + "newSave"));
  EXPECT_EQ(lock(3), 5) << "the other slots keep their locks";
}

TEST_F(SlotsTest, APaidSlotUnlocksOnlyWhenTheFamilyCanPayItsPrice) {
  openSlots();
  EXPECT_EQ(label(card(4) + "uiMoney"), "$6");
  prefs().SetResertRoleFamilyGold(5);
  ASSERT_TRUE(tapSlot(4));
  EXPECT_EQ(lock(4), 6);
  EXPECT_EQ(prefs().ResertRoleFamilyGold(), 5);
  EXPECT_TRUE(active("uiViewSave/roleback/uiMessage"));
  EXPECT_NE(label("uiViewSave/roleback/uiMessage").find("$6"), std::string::npos);
  prefs().SetResertRoleFamilyGold(100);
  ASSERT_TRUE(tapSlot(4));
  EXPECT_EQ(lock(4), 0);
  EXPECT_EQ(prefs().ResertRoleFamilyGold(), 94);
  EXPECT_FALSE(active(card(4) + "uiLock"));
  EXPECT_EQ(prefs().ReadSaveID, 1);
}

TEST_F(SlotsTest, TwoFamiliesSurviveSwitchingBackAndForthByteForByte) {
  engine().prefs().setInt("roleLockSaveID_2", 0);
  const int goldA = prefs().ResertRoleFamilyGold();
  switchTo(2);
  const std::string familyA = file("roletreedata1.json");
  ASSERT_EQ(familyA, WriteSaveJson(*ReadSaveJson(familyA))) << "written whole before the switch";
  startFamilyHere();
  prefs().SetResertRoleFamilyGold(1234);
  MainSystem::Instance().ReflushMainPanel();

  switchTo(1);
  const std::string familyB = file("roletreedata2.json");
  EXPECT_EQ(WriteSaveJson(*prefs().roleSaveData), familyA) << "slot 1's family, as it was left";
  EXPECT_EQ(file("roletreedata1.json"), familyA) << "playing slot 2 never touched slot 1's file";
  waitForMain();
  EXPECT_GE(prefs().ResertRoleFamilyGold(), goldA) << "slot 1's money, not slot 2's";
  EXPECT_NE(prefs().ResertRoleFamilyGold(), 1234);

  switchTo(2);
  EXPECT_EQ(WriteSaveJson(*prefs().roleSaveData), familyB);
  EXPECT_EQ(prefs().ResertRoleFamilyGold(), 1234);
  waitForMain();
  openSlots();
  EXPECT_TRUE(active(card(1) + "oldSave"));
  EXPECT_TRUE(active(card(2) + "uiCurrent"));
  EXPECT_FALSE(active(card(1) + "uiCurrent"));
}

TEST_F(SlotsTest, ASlotWhoseFileCannotBeReadIsNamedAndKeptWhileTheOthersLoad) {
  const std::string broken = "{\"roleTreeNode\":";
  std::ofstream(dataDir() / "roletreedata2.json", std::ios::binary) << broken;
  engine().prefs().setInt("roleLockSaveID_2", 0);
  engine().prefs().setInt("roleLockSaveID_3", 0);
  openSlots();
  EXPECT_NE(label(card(2) + "newSave/uiNewSave").find("roletreedata2.json"), std::string::npos);
  ASSERT_TRUE(tapSlot(2));
  EXPECT_EQ(prefs().ReadSaveID, 1);
  EXPECT_NE(label("uiViewSave/roleback/uiMessage").find("roletreedata2.json"), std::string::npos);
  EXPECT_EQ(file("roletreedata2.json"), broken);

  ASSERT_TRUE(tapSlot(3));  // an empty slot still works: a new family there
  startFamilyHere();
  switchTo(1);
  EXPECT_TRUE(prefs().roleSaveData);
  waitForMain();
  EXPECT_EQ(file("roletreedata2.json"), broken);
}

}  // namespace
}  // namespace hl::test
