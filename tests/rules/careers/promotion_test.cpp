/*
 * Checks that ApplyPromotion turns a member's proficiency into a level, names the post before and
 * after, and adds the raise of that level to the member's income. A table with one profession is
 * enough, and each case starts from a fresh member because the call changes the record.
 */
#include "game/rules/careers/Promotion.h"

#include <gtest/gtest.h>

#include "tests/rules/support/RuleTables.h"

namespace hl::test {
namespace {

// A cook with four posts; the raise list is one shorter than a full career.
const char* kOccupations = R"({"datas": [
  {"ID": 5, "Profession": 5, "ProfessionName": "厨师", "OccupationID": 5, "OccupationName": ["帮厨", "厨师", "大厨", "主厨"],
   "SpecialtyID": ["0"], "SpecialtyName": ["无"], "WorkingMoney": [], "RoleProficiency": [],
   "ProficiencyMoney": ["0", "10", "15", "25"], "BasicMoney": [], "AcheveID": 0}]})";

TEST(PromotionTest, TheLevelOfTheProficiencyNamesThePostsAndTheRaise) {
  ConfigTables cfg;
  LoadTables(cfg, {{"GameOccupation", kOccupations}});
  struct Case {
    const char* name;
    int proficiency;
    std::string oldPost, newPost;
    int raise;
  };
  // The cases fit one level per 20 points. 47 gives level 2, so the posts are entries 1 and 2 and
  // the raise is entry 2 of ProficiencyMoney, 15. At both ends old and new post are the same and
  // the raise is 0.
  const Case cases[] = {
      {"below the first step: no lower post", 19, "帮厨", "帮厨", 0},
      {"47 moves from level 1 to level 2", 47, "厨师", "大厨", 15},
      {"exactly on a step", 60, "大厨", "主厨", 25},
      {"past the last post: it stays, without a raise", 100, "主厨", "主厨", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RoleBaseData cook;
    cook.RoleOccupation = 5;
    cook.RoleProficiency = c.proficiency;
    cook.RoleEconomy = 100;
    PromotionRaise p = ApplyPromotion(cook, cfg);
    EXPECT_EQ(p.oldOccupation, c.oldPost);
    EXPECT_EQ(p.newOccupation, c.newPost);
    EXPECT_EQ(p.raise, c.raise);
    EXPECT_EQ(cook.RoleEconomy, 100 + c.raise);
    // The returned economy is the income after the raise, for instance 100 + 15 = 115, and must
    // equal what was written to the record.
    EXPECT_EQ(p.economy, cook.RoleEconomy);
  }
  // Profession 9 is not in the table, so this covers the path where no row is found.
  RoleBaseData jobless;
  jobless.RoleOccupation = 9;
  jobless.RoleEconomy = 100;
  EXPECT_EQ(ApplyPromotion(jobless, cfg).raise, 0);
  EXPECT_EQ(jobless.RoleEconomy, 100) << "an occupation without a row changes nothing";
}

}  // namespace
}  // namespace hl::test
