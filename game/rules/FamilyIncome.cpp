/*
 * Adds up pay and rewards, or counts heads, over the save's tree. All three totals go through
 * forEachLiving, so the rule for who is alive (RoleDead 0) sits in one place.
 */
#include "game/rules/FamilyIncome.h"

#include "game/model/Saturate.h"
#include "game/model/TreeLookups.h"

namespace hl::economy {

namespace {
template <class F>
void forEachLiving(const PlayerSaveData& save, F&& f) {
  tree::ForEachPerson(save.roleTreeNode, [&](const RoleBaseData& r) {
    if (r.RoleDead == 0) f(r);
  });
}
}  // namespace

int EarnersIncome(const PlayerSaveData& save) {
  int sum = 0;
  forEachLiving(save, [&](const RoleBaseData& r) {
    // Pay and reward are joined first, then added to the sum, both through SatAdd rather than a
    // plain int addition.
    if (r.RoleCreater == 1) sum = SatAdd(sum, SatAdd(r.RoleEconomy, r.RoleRewardMoney));
  });
  return sum;
}

int EveryonesIncome(const PlayerSaveData& save) {
  int sum = 0;
  forEachLiving(save, [&](const RoleBaseData& r) { sum = SatAdd(sum, SatAdd(r.RoleEconomy, r.RoleRewardMoney)); });
  return sum;
}

int LivingCount(const PlayerSaveData& save) {
  int n = 0;
  forEachLiving(save, [&](const RoleBaseData&) { ++n; });
  return n;
}

}  // namespace hl::economy
