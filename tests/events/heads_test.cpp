// The heads of an event's participants come from their records, spouses included.
#include <gtest/gtest.h>

#include "game/ui/events/EventDialogModels.h"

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
  // The record alone does not make a spouse: RoleMate is set as well, here to the mate's own id.
  // Her name and sex differ from the member's, so a head filled from the wrong record shows up at
  // once.
  couple->familyData->mateData = mate;
  couple->familyData->RoleMate = mate->RoleID;

  HeadModel member = HeadOf(10000001, couple);
  EXPECT_EQ(member.name, "睿泽");
  HeadModel spouse = HeadOf(10000002, couple);
  EXPECT_EQ(spouse.name, "若汐");
  EXPECT_EQ(spouse.sex, 1);
  EXPECT_FALSE(spouse.alive);
  // 99 matches neither the member nor the spouse.
  EXPECT_TRUE(HeadOf(99, couple).name.empty());
}

}  // namespace
}  // namespace hl
