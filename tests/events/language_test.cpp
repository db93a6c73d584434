// The game in English and in Traditional Chinese: the row texts a dialog shows
// come from the translations with the member's name filled in, and a family
// started in English is named from the English list.
#include <gtest/gtest.h>

#include "game/scene/services/EventCenter.h"
#include "game/scene/services/PlayerPrefsMgr.h"
#include "game/ui/events/WorkJiLieTipSystem.h"
#include "game/ui/main/MainSystem.h"
#include "tests/support/GameFixture.h"

namespace hl::test {
namespace {

constexpr int kTurfWar = 10481;  // one participant, two options
const std::string kPanel = "uiWorkJiLieTip/roleback/uiPanel1/";

bool Ascii(const std::string& s) {
  for (unsigned char c : s)
    if (c >= 0x80) return false;
  return true;
}

class LanguageTest : public GameFixture {
 protected:
  void startIn(const std::string& lang) {
    GameOptions o;
    o.lang = lang;
    startToMain(o);
    EventCenter::Instance().ClearAllEventData();
  }
  PlayerSaveData& save() { return *PlayerPrefsMgr::Instance().roleSaveData; }
  const FamilyData& founder() { return *save().roleTreeNode->familyData; }
  // Queues the event on the founder and waits for its dialog.
  bool showEvent(int event) {
    auto e = std::make_shared<TriggerEventData>();
    e->RoleID = founder().RoleID;
    e->EventID = event;
    e->EventYMD = MainSystem::Instance().PackedDate();
    EventCenter::Instance().AddEventTrigger(e);
    WorkJiLieTipSystem& d = WorkJiLieTipSystem::Instance();
    return stepUntil([&] { return d.panelActive() && !d.isShow && active(kPanel + "uiscrollBtnCenter1/option1"); },
                     300);
  }
};

TEST_F(LanguageTest, AnEnglishFamilyHasEnglishNamesAndItsDialogsSpeakEnglish) {
  startIn("en");
  const std::string name = founder().Name;
  ASSERT_FALSE(name.empty());
  EXPECT_TRUE(Ascii(name)) << name;
  const std::string surname = PlayerPrefsMgr::Instance().ResertRoleFamilyName();
  ASSERT_FALSE(surname.empty());
  EXPECT_TRUE(Ascii(surname)) << surname;

  ASSERT_TRUE(showEvent(kTurfWar));
  EXPECT_EQ(label(kPanel + "title/uiTitle1"), "Turf War");
  EXPECT_EQ(label(kPanel + "uieventText1Root/uieventText1"),
            name + "'s dance group has clashed with the young basketball players over space in the square.");
  EXPECT_FALSE(log().contains(eng::LogLevel::Warning, "has no English text"));
}

TEST_F(LanguageTest, ATraditionalChineseDialogShowsTheTraditionalText) {
  startIn("fcn");
  ASSERT_TRUE(showEvent(kTurfWar));
  EXPECT_EQ(label(kPanel + "title/uiTitle1"), "廣場舞之爭");
  const std::string text = label(kPanel + "uieventText1Root/uieventText1");
  EXPECT_EQ(text.rfind("為了爭廣場的地盤，" + founder().Name, 0), 0u) << text;
}

TEST_F(LanguageTest, SimplifiedChineseKeepsTheTablesOwnTexts) {
  startIn("cn");
  ASSERT_TRUE(showEvent(kTurfWar));
  EXPECT_EQ(label(kPanel + "title/uiTitle1"), "广场舞之争");
}

}  // namespace
}  // namespace hl::test
