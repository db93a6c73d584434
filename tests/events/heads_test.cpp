// The heads of an event's participants come from their records, spouses
// included: each face is the one of the person's own age, and someone the tree
// does not hold gets no head at all.
#include <gtest/gtest.h>

#include "engine/scene/FindComponent.h"
#include "engine/ui/Image.h"
#include "game/ui/events/EventDialogModels.h"
#include "game/ui/events/WorkJiLieTipSystem.h"
#include "game/ui/events/WorkResultTipSystem.h"
#include "tests/events/EventFlowFixture.h"

namespace hl {
namespace {

TEST(EventHeads, ASpouseShowsHerOwnNameSexAndLife) {
  auto couple = std::make_shared<TreeNode>();
  couple->familyData->RoleID = 10000001;
  couple->familyData->Name = "睿泽";
  couple->familyData->RoleSex = 0;
  auto mate = std::make_shared<MateData>();
  mate->RoleID = 10000002;
  mate->Name = "若汐";
  mate->RoleSex = 1;
  mate->RoleYear = 30;
  mate->RoleDead = 1;
  couple->familyData->mateData = mate;
  couple->familyData->RoleMate = mate->RoleID;

  HeadModel member = HeadOf(10000001, couple);
  EXPECT_EQ(member.name, "睿泽");
  EXPECT_TRUE(member.present);
  HeadModel spouse = HeadOf(10000002, couple);
  EXPECT_EQ(spouse.name, "若汐");
  EXPECT_EQ(spouse.sex, 1);
  EXPECT_FALSE(spouse.alive);
  EXPECT_FALSE(HeadOf(99, couple).present);
}

}  // namespace

namespace test {
namespace {

constexpr int kSquareDance = 10481;  // two options, no money, a result dialog
constexpr int kNobody = 19999999;
const std::string kJiLie = "uiWorkJiLieTip/roleback/uiPanel1/";
const std::string kResult = "uiWorkResultTip/roleback/uiPanel1/";

TEST_F(EventFlowTest, EachHeadShowsThePortraitOfItsOwnAgeAndAMissingPersonHasNone) {
  // Portrait phases by hand: under 6 a baby, under 18 a child, to 21 young, under 60 grown, then old.
  struct Case {
    int age;
    int portraitPhase;
  };
  const Case cases[] = {{0, 0}, {3, 0}, {12, 1}, {20, 2}, {50, 3}, {59, 3}, {70, 4}};
  FamilyData& me = *save().roleTreeNode->familyData;
  for (const Case& c : cases) {
    SCOPED_TRACE("age " + std::to_string(c.age));
    me.RoleYear = c.age;
    auto e = std::make_shared<TriggerEventData>();
    e->RoleID = founder();
    e->EventID = kSquareDance;
    e->EventYMD = main().PackedDate();
    e->RoleList = std::vector<int>{founder(), kNobody};
    EventCenter::Instance().AddEventTrigger(e);
    ASSERT_TRUE(stepUntil([&] { return open(WorkJiLieTipSystem::Instance()); }, 120));
    const auto expected = PlayerPrefsMgr::Instance().GetIconSpriteIndex(me.RoleSex, c.portraitPhase, me.RoleIcon, true);
    ASSERT_TRUE(expected);
    for (const std::string& heads : {kJiLie + "uiscrollCenter1", kResult + "uiscrollCenter1"}) {
      SCOPED_TRACE(heads);
      if (heads.rfind("uiWorkResultTip", 0) == 0) {
        ASSERT_TRUE(tapWhenShown(kJiLie + "uiscrollBtnCenter1/option1"));
        ASSERT_TRUE(stepUntil([&] { return open(WorkResultTipSystem::Instance()); }, 120));
      }
      ASSERT_TRUE(node(heads));
      EXPECT_EQ(node(heads)->children().size(), 1u) << "the person who is not there has no head";
      auto* icon = eng::findComponent<eng::Image>(*node(heads + "/head1"), "uiIcon");
      ASSERT_TRUE(icon);
      EXPECT_EQ(icon->spritePath, expected->path);
      EXPECT_EQ(label(heads + "/head1/uiDitu/uiName"), me.Name);
    }
    ASSERT_TRUE(tapWhenShown(kResult + "btnSure1"));
    ASSERT_TRUE(clockRuns());
  }
}

}  // namespace
}  // namespace test
}  // namespace hl
