/*
 * Fills a fresh tree node with a baby's record, using the config tables and the caller's random
 * source; the node is not linked to a parent here and the name stays empty.
 */
#include "game/rules/family/NewbornRecord.h"

#include "engine/core/Random.h"

namespace hl {

std::shared_ptr<TreeNode> MakeNewbornNode(const ConfigTables& cfg, eng::Random& rng, int roleId, int familyTime) {
  auto node = std::make_shared<TreeNode>();
  // Relies on a new TreeNode already owning its familyData.
  FamilyData& f = *node->familyData;
  f.RoleID = roleId;
  f.Name = "";
  f.RoleIcon = rng.range(1, 6);
  // The upper bound is exclusive, so the sex is 0 or 1.
  f.RoleSex = rng.range(0, 2);
  f.RoleYear = 1;
  f.RoleIntelligence = cfg.GetRoleIntelligence(RoleChild::Leading, rng);
  f.RoleCharm = cfg.GetRoleCharm(RoleChild::Leading, rng);
  f.RoleHealth = cfg.GetRoleHealth(RoleChild::Leading, rng);
  f.RoleHappy = cfg.GetRoleHappy(RoleChild::Leading, rng);
  f.RoleSchoolID = {0, 0, 0, 0};
  f.EventRoleID = {};
  f.RoleEvenID = {};
  f.RoleEconomy = cfg.GetRoleInitEconomy(RoleChild::Leading, familyTime, rng);
  return node;
}

}  // namespace hl
