// The member info panel on the founder of a booted game: what each part shows
// for the person's records, the life log newest first, the bars coloured by
// value, a boost's reward, and the clock held while the panel is open (also
// when it opens from a head in a dialog).
#include <gtest/gtest.h>

#include "engine/scene/FindComponent.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/model/Enums.h"
#include "game/rules/buildings/Buildings.h"
#include "game/scene/tree/FamilyMgr.h"
#include "game/scene/services/LoadGameCfg.h"
#include "game/scene/services/PlayerPrefsMgr.h"
#include "game/ui/parts/DialogParts.h"
#include "game/ui/parts/StatBar.h"
#include "game/ui/events/WorkJiLieTip.h"
#include "game/ui/family/FamilyInfoTip.h"
#include "game/ui/family/FamilyInfoTipSystem.h"
#include "game/ui/family/StatBoostPanel.h"
#include "game/ui/main/MainSystem.h"
#include "tests/ui/DialogFixture.h"

namespace hl::test {
namespace {

// The cases write the founder's saved record, open the panel through FamilyInfoTipSystem, and then
// read labels, sprites, colours and active flags from the scene by node path. The panel takes the
// record's values when it opens, so a case with several situations closes it and opens it again
// between them. Two cases also look at the panel's model, for the boost flags. The reward cases
// raise a stat while the panel is open, once by a direct call and once through the advertisement,
// and the last case opens the panel from an event dialog.
const std::string kCard = "uiFamilyInfoTip/roleback/";
// Built from kCard, so it has to stay below it: globals of one source file are initialised in the
// order they are written.
const std::string kInfo = kCard + "uiInfoRoot/";
const std::string kWork = kCard + "uiOccupationRoot/uiZhuWuRoot/";
const std::string kLog = kCard + "uiLogRoot/uiScroll/uiCenter/";

// The cases below pin the edges between the colours: 20 is still red, 21 and 50 are orange, 51 is
// green.
const eng::Color kRed{1.0f, 0.28f, 0.28f}, kOrange{1.0f, 0.61f, 0.25f}, kGreen{0.32f, 0.83f, 0.25f};

// Builds one life log record. Without a detail text2 stays empty, and the panel then hides the
// third text of that row.
std::shared_ptr<RoleLogData> Entry(const char* time, const char* text, const char* detail = "") {
  auto e = std::make_shared<RoleLogData>();
  e->LogType = 1;
  e->LogTime = time;
  e->text1 = text;
  e->text2 = detail;
  return e;
}

class MemberPanelTest : public DialogFixture {
 protected:
  // The record inside the live save, not a copy: what a case writes here is what the next opening
  // shows.
  FamilyData& founder() { return *PlayerPrefsMgr::Instance().roleSaveData->roleTreeNode->familyData; }
  // The founder's node in the family tree scene, found by RoleID; Show takes this node rather than
  // the record.
  eng::Node* founderNode() { return FamilyMgr::Instance()._DicFamily.find(founder().RoleID); }
  FamilyInfoTipSystem& panel() { return FamilyInfoTipSystem::Instance(); }
  const MemberInfoModel& shown() { return panel().view()->model(); }
  void open() {
    panel().Show(founderNode());
    step(12);  // the opening animation
  }
  // Waits up to 60 frames for the panel to go inactive, so that the next open() starts from a
  // closed one. A failed ASSERT leaves only this helper, and the calling test goes on.
  void close() {
    ASSERT_TRUE(tap(kCard + "btnClose"));
    ASSERT_TRUE(stepUntil([&] { return !active("uiFamilyInfoTip"); }, 60));
  }
  // The path must name an existing node, because node() gives null for a missing one and the
  // result is dereferenced.
  eng::Image* image(const std::string& path) { return eng::findComponent<eng::Image>(*node(path), ""); }
  eng::Color textColor(const std::string& path) { return eng::findComponent<eng::Text>(*node(path), "")->color; }
};

TEST_F(MemberPanelTest, BarsFillByTheStatsMaximumInTheColourOfTheirValue) {
  // The fill is the value over the stat's own maximum, 200 for intelligence and 100 for health:
  // 150 fills 0.75 and 20 fills 0.2. The colour goes by the raw value instead, so an intelligence
  // of 50 is orange although its bar is only a quarter full.
  struct Case {
    int intelligence, health;
    float intelligenceFill, healthFill;
    eng::Color intelligenceColor, healthColor;
  } cases[] = {
      {150, 20, 0.75f, 0.2f, kGreen, kRed},
      {50, 21, 0.25f, 0.21f, kOrange, kOrange},
      {0, 51, 0.0f, 0.51f, kRed, kGreen},
  };
  for (const Case& c : cases) {
    // Names the failing case by its intelligence, which differs in every row.
    SCOPED_TRACE(c.intelligence);
    founder().RoleIntelligence = c.intelligence;
    founder().RoleHealth = c.health;
    open();
    eng::Image* zhi = image(kCard + "uiStatsRoot/zhi/track/_zhiimage");
    eng::Image* jian = image(kCard + "uiStatsRoot/jian/track/_Jianimage");
    EXPECT_FLOAT_EQ(zhi->fillAmount, c.intelligenceFill);
    EXPECT_EQ(zhi->color, c.intelligenceColor);
    EXPECT_FLOAT_EQ(jian->fillAmount, c.healthFill);
    EXPECT_EQ(jian->color, c.healthColor);
    EXPECT_EQ(label(kCard + "uiStatsRoot/zhi/_zhiNumber"), std::to_string(c.intelligence));
    EXPECT_EQ(label(kCard + "uiStatsRoot/jian/_JianNumber"), std::to_string(c.health));
    close();
  }
}

TEST_F(MemberPanelTest, AStatOfFiftyOffersTheBoostAndFiftyOneDoesNot) {
  founder().RoleIntelligence = 50;
  founder().RoleCharm = 51;
  founder().RoleHealth = 3;
  founder().RoleHappy = 100;
  open();
  // The order in the model is intelligence, charm, health, happiness, so the four flags answer to
  // 50, 51, 3 and 100.
  const auto& s = shown().stats;
  EXPECT_TRUE(s[0].boost);
  EXPECT_FALSE(s[1].boost);
  EXPECT_TRUE(s[2].boost);
  EXPECT_FALSE(s[3].boost);
  // The proficiency's boost button never shows.
  EXPECT_FALSE(active(kWork + "uiShuLianRoot/_ShuLAdd"));
}

TEST_F(MemberPanelTest, TheFactsFollowTheRecords) {
  // A gain carries a plus and a dollar sign and a loss a minus, while zero has neither and keeps
  // the gain's colour. The background goes by life alone, so a living girl has the same one as a
  // boy; the badge goes by sex, also for the dead. Pet 0 has a text of its own, but an unknown
  // number such as 7 gives an empty one.
  struct Case {
    const char* name;
    int sex, dead, economy, pet;
    std::string income;
    eng::Color incomeColor;
    std::string petText;
    const char* background;
    const char* badge;
  } cases[] = {
      {"a boy earning", 0, 0, 5400, 1, "+$5.4K/s", {0.2f, 0.56f, 0.1f}, ui::Lang("xiaogou"), "family/node_bg_boy", "family/badge_boy"},
      {"a girl earning nothing", 1, 0, 0, 2, "0/s", {0.2f, 0.56f, 0.1f}, ui::Lang("xioamao"), "family/node_bg_boy", "family/badge_girl"},
      {"a dead girl who cost money", 1, 1, -300, 0, "-$300/s", {0.8f, 0.06f, 0.0f}, ui::Lang("wu"), "family/node_bg_dark", "family/badge_girl"},
      {"an unknown pet", 0, 0, 10, 7, "+$10/s", {0.2f, 0.56f, 0.1f}, "", "family/node_bg_boy", "family/badge_boy"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    founder().RoleSex = c.sex;
    founder().RoleDead = c.dead;
    founder().RoleEconomy = c.economy;
    // Cleared so that no reward money can take part in the income line, which the cases expect
    // from RoleEconomy alone.
    founder().RoleRewardMoney = 0;
    founder().RolePet = c.pet;
    founder().RoleYear = 33;
    open();
    EXPECT_EQ(label(kCard + "title/titleName"), founder().Name);
    EXPECT_EQ(label(kInfo + "uiMoneyRoot/uiaddmoney"), c.income);
    EXPECT_EQ(textColor(kInfo + "uiMoneyRoot/uiaddmoney"), c.incomeColor);
    EXPECT_EQ(label(kInfo + "uiPetRoot/uiChongwu"), c.petText);
    EXPECT_EQ(image(kInfo + "uiHeadBack")->spritePath, c.background);
    EXPECT_EQ(image(kInfo + "uiAgeRoot/uiXinbie")->spritePath, c.badge);
    EXPECT_EQ(label(kInfo + "uiAgeRoot/uiXinbie/uiyear"), "33");
    EXPECT_EQ(textColor(kInfo + "uiAgeRoot/uiXinbie/uiyear"),
              c.sex == 0 ? eng::Color(0.15f, 0.57f, 0.96f) : eng::Color(0.84f, 0.06f, 0.23f));
    // Only the ending of the portrait's name is looked for, since the rest depends on the person's
    // icon.
    EXPECT_NE(image(kInfo + "uiHeadBack/uiIcon")->spritePath.find(c.dead ? "_2" : "_1"), std::string::npos)
        << "the portrait of the living or the dead";
    close();
  }
}

TEST_F(MemberPanelTest, TheHomeSaysWhetherItHasRoom) {
  // Kept as a number, because the founder is later erased from the homes by this id.
  const int me = founder().RoleID;
  auto& hoses = PlayerPrefsMgr::Instance().roleSaveData->hoseDatas;
  auto home = buildings::HomeOf(GameContext::current().state(), me);
  // The lines below change this home in place, so the case cannot go on without one.
  ASSERT_TRUE(home) << "a new family lives in its first home";
  open();
  EXPECT_TRUE(active(kInfo + "uiHomeRoot/_kaixin"));
  EXPECT_FALSE(active(kInfo + "uiHomeRoot/_Nokaixin"));
  EXPECT_EQ(label(kInfo + "uiHomeRoot/uiHomeText"), ui::Lang("ssdxw"));
  close();
  // Fills the home past its limit: the loop runs until there is one person more than the room.
  // With room for 4 and one person inside, it adds four and ends at 5. The added ids differ from
  // each other because the size in the formula grows with each one.
  const int room = buildings::GetMaxRoleInUnit(LoadGameCfg::Instance(), home->mUnitID, home->mLeve);
  while (static_cast<int>(home->mRoleID.size()) <= room) home->mRoleID.push_back(me + 100 + int(home->mRoleID.size()));
  open();
  EXPECT_FALSE(active(kInfo + "uiHomeRoot/_kaixin"));
  EXPECT_TRUE(active(kInfo + "uiHomeRoot/_Nokaixin"));
  EXPECT_EQ(label(kInfo + "uiHomeRoot/uiHomeText"), ui::Lang("yjdxw"));
  close();
  // Out of every home: neither face, rather than the last person's.
  for (auto& h : hoses) std::erase(h->mRoleID, me);
  // With the founder's id gone from every home there is neither room nor crowding to report.
  open();
  EXPECT_FALSE(active(kInfo + "uiHomeRoot/_kaixin"));
  EXPECT_FALSE(active(kInfo + "uiHomeRoot/_Nokaixin"));
  // Looks for the word within the label, which may hold more text around it.
  EXPECT_NE(label(kInfo + "uiHomeRoot/uiHomeText").find(ui::Lang("wu")), std::string::npos);
}

TEST_F(MemberPanelTest, TheOccupationShowsItsTitleOrPost) {
  const ConfigTables& t = LoadGameCfg::Instance();
  const GameOccupation* doctor = t.GetGameOccupation(10);
  // The title is read at index 2 below, so the list needs at least three names.
  ASSERT_TRUE(doctor && doctor->OccupationName.size() > 2);

  // Without an occupation the head line says so and the whole work part is hidden.
  founder().RoleOccupation = 0;
  open();
  EXPECT_EQ(label(kCard + "uiOccupationRoot/head/uiZhiYe"), ui::Lang("wugz"));
  EXPECT_FALSE(active(kWork));
  close();

  founder().RoleOccupation = 10;
  founder().RoleWork = 1;
  founder().RoleProficiency = 47;
  // Used directly as the index into OccupationName, with no offset: 2 picks the third title.
  founder().RoleProficiencyID = 2;
  open();
  EXPECT_EQ(label(kCard + "uiOccupationRoot/head/uiZhiYe"), doctor->ProfessionName);
  EXPECT_TRUE(active(kWork));
  EXPECT_TRUE(active(kWork + "uiWorkName"));
  EXPECT_EQ(label(kWork + "uiWorkName"), ui::Lang("zhiye") + doctor->OccupationName[2]);
  EXPECT_EQ(label(kWork + "uiShuLianRoot/uiShuiNum"), "47");
  // Proficiency follows the same colour bands as the stats, so 47 is orange.
  EXPECT_EQ(image(kWork + "uiShuLianRoot/track/uiShulian")->color, kOrange);
  close();

  // Same occupation but not at work: the title line is hidden, yet its text is still set and can
  // be read from the inactive node.
  founder().RoleWork = 0;
  open();
  EXPECT_FALSE(active(kWork + "uiWorkName"));
  EXPECT_EQ(label(kWork + "uiWorkName"), ui::Lang("zhiye") + ui::Lang("wu"));
}

TEST_F(MemberPanelTest, AWorkerInAFamilyBusinessShowsThePostAndItsPay) {
  const ConfigTables& t = LoadGameCfg::Instance();
  // The first business slot and its first post at level 1.
  const GameHose* slot = nullptr;
  for (const GameHose& h : t.gameHose.datas)
    if (h.UnitID > static_cast<int>(HoseUnitType::Hose)) {
      slot = &h;
      break;
    }
  ASSERT_NE(slot, nullptr);
  // The level is looked up by the slot's UnitID, whereas the building record below stores the
  // slot's ID in mUnitID. The two are different numbers with similar names.
  const GameHoseConfig* level = t.GetHomeConfigData(slot->UnitID, 1);
  ASSERT_TRUE(level && !level->OccpID.empty());
  auto shop = std::make_shared<HoseData>();
  shop->mUnitID = slot->ID;
  shop->mLeve = 1;
  // The place in this list decides the post: the founder is at index 0 and so holds OccpID[0].
  shop->mRoleID = {founder().RoleID};
  PlayerPrefsMgr::Instance().roleSaveData->hoseDatas.push_back(shop);
  // The occupation is set as in the case above, which shows that a post in a family business takes
  // the place of the occupation's title.
  founder().RoleOccupation = 10;
  founder().RoleWork = 1;
  founder().RoleEconomy = 1500;
  open();
  EXPECT_EQ(label(kWork + "uiWorkName"),
            t.GetHomeGoldData(level->OccpID[0])->Occp + ":<color=#338F1A>+$1.5K/s</color>");
}

TEST_F(MemberPanelTest, TheLogListsTheNewestFirstAndEmptiesWithTheClosing) {
  // Stored oldest first, so the last record must come out as log1. Only that one has a detail.
  founder().roleLogData = {Entry("1990-1-1", "小学"), Entry("1996-1-1", "中学"), Entry("2002-1-1", "大学", "专业：法学")};
  open();
  EXPECT_FALSE(active(kCard + "uiLogRoot/uiXueLiWu"));
  EXPECT_EQ(label(kLog + "log1/text1"), "2002-1-1");
  EXPECT_EQ(label(kLog + "log1/text2"), "大学");
  EXPECT_EQ(label(kLog + "log1/text3"), "专业：法学");
  EXPECT_EQ(label(kLog + "log2/text2"), "中学");
  EXPECT_FALSE(active(kLog + "log2/text3")) << "an entry without a detail";
  EXPECT_EQ(label(kLog + "log3/text2"), "小学");
  // Three records make three rows and no empty fourth.
  EXPECT_EQ(node(kLog + "log4"), nullptr);
  close();
  step();  // destroyed at the end of the frame

  // An empty log shows the notice that was hidden above.
  founder().roleLogData = {};
  open();
  EXPECT_TRUE(active(kCard + "uiLogRoot/uiXueLiWu"));
  size_t rows = 0;
  // Rows waiting for destruction can still be among the children, so they are left out of the
  // count.
  for (const auto& c : node(kLog)->children())
    if (!c->destroyPending()) ++rows;
  EXPECT_EQ(rows, 0u) << "no row left from the last opening";
}

TEST_F(MemberPanelTest, ABoostsRewardRaisesTheStatShownAndIsSaved) {
  founder().RoleCharm = 48;
  open();
  // 48 and 5 make 53, which crosses the limit of 50: the open panel has to change its number, its
  // colour and its boost flag together.
  panel().ReflushStatsInfo(static_cast<int>(AdsAddStats::Charm), 5);
  EXPECT_EQ(founder().RoleCharm, 53);
  EXPECT_EQ(label(kCard + "uiStatsRoot/mei/_meiNumber"), "53");
  EXPECT_FALSE(shown().stats[1].boost) << "above 50 now";
  EXPECT_EQ(image(kCard + "uiStatsRoot/mei/track/_meiimage")->color, kGreen);
  // Read straight after the call with no frame in between, so the reward itself must have written
  // the save.
  auto saved = engine().data().readText(PlayerPrefsMgr::Instance().SaveFileName());
  ASSERT_TRUE(saved);
  EXPECT_NE(saved->find("\"RoleCharm\":53"), std::string::npos) << "the save has it too";

  close();
  // Cleared so that the error found below can only come from the second call.
  log().clear();
  panel().ReflushStatsInfo(static_cast<int>(AdsAddStats::Charm), 5);
  EXPECT_TRUE(log().contains(eng::LogLevel::Error, "family is null !"));
  EXPECT_EQ(founder().RoleCharm, 53) << "no panel, no reward";
}

// Through the boost panel as the player goes: the "+" beside a low stat, the
// advertisement watched, the stat raised on the panel still open behind.
TEST_F(MemberPanelTest, TheBoostButtonOfALowStatRaisesItThroughTheAdvertisement) {
  // Chosen at compile time, but this is no template, so both branches still have to compile.
  if constexpr (!CanOpenStatBoost()) {
    GTEST_SKIP() << "the boost panel takes no kind and callback yet: the buttons stay hidden";
  } else {
    // One stat on each side of the limit: 48 gets the button, 90 does not.
    founder().RoleCharm = 48;
    founder().RoleHealth = 90;
    open();
    EXPECT_TRUE(active(kCard + "uiStatsRoot/mei/_meiAdd"));
    EXPECT_FALSE(active(kCard + "uiStatsRoot/jian/_JianAdd"));
    ASSERT_TRUE(tap(kCard + "uiStatsRoot/mei/_meiAdd"));
    step(12);
    ASSERT_TRUE(active("uiUpStatsToAdsTip"));
    ASSERT_TRUE(tap("uiUpStatsToAdsTip/roleback/btnWatch"));
    // The reward arrives some frames after the tap, so the case waits for the record to reach 53
    // before it reads the panel.
    ASSERT_TRUE(stepUntil([&] { return founder().RoleCharm == 53; }, 120));
    EXPECT_EQ(label(kCard + "uiStatsRoot/mei/_meiNumber"), "53");
    EXPECT_FALSE(active(kCard + "uiStatsRoot/mei/_meiAdd")) << "above 50 now";
    // The boost panel closes by itself, and the member panel behind must outlast it.
    ASSERT_TRUE(stepUntil([&] { return !active("uiUpStatsToAdsTip"); }, 120));
    EXPECT_TRUE(active("uiFamilyInfoTip"));
    close();
    EXPECT_FALSE(MainSystem::Instance().isPaused);
  }
}

TEST_F(MemberPanelTest, OpeningWithoutAMemberOpensNothingAndLeavesTheClockRunning) {
  // Set first, so that the check at the end tells whether Show stopped the clock.
  MainSystem::Instance().isPaused = false;
  panel().Show(nullptr);
  EXPECT_TRUE(log().contains(eng::LogLevel::Error, "Show role info is null !"));
  EXPECT_FALSE(active("uiFamilyInfoTip"));
  EXPECT_FALSE(MainSystem::Instance().isPaused);
}

TEST_F(MemberPanelTest, AHeadInADialogOpensItsPersonsPanelOverTheDialog) {
  // The founder is in the tree and 777 is not, so the two heads differ in whether a panel can
  // open.
  EventDialogModel m;
  m.title = "标题";
  m.text = "xx 去了集市。";
  m.participants = {{founder().RoleID, founder().Name, founder().RoleSex, 3, founder().RoleIcon, true},
                    {777, "路人", 1, 3, 1, true}};
  m.options = {{"好", 50, 0, false}, {"不好", 50, 0, false}};
  ASSERT_TRUE(ShowEventDialog(m));
  step(20);
  const std::string heads = "uiWorkJiLieTip/roleback/uiPanel1/uiscrollCenter1/";
  // Somebody the tree does not hold has no panel to open.
  ASSERT_TRUE(tap(heads + "head2"));
  step(2);
  EXPECT_FALSE(active("uiFamilyInfoTip"));
  ASSERT_TRUE(tap(heads + "head1"));
  step(12);
  ASSERT_TRUE(active("uiFamilyInfoTip"));
  EXPECT_EQ(label(kCard + "title/titleName"), founder().Name);
  // A higher sibling index is drawn later and therefore on top.
  EXPECT_GT(node("uiFamilyInfoTip")->siblingIndex(), node("uiWorkJiLieTip")->siblingIndex()) << "drawn in front";
  close();
  EXPECT_TRUE(active("uiWorkJiLieTip"));
  // Both held the clock, so closing the upper panel must not release it for the dialog below.
  EXPECT_TRUE(MainSystem::Instance().isPaused) << "the dialog still holds the clock";
}

}  // namespace
}  // namespace hl::test
