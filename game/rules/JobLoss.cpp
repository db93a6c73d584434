/*
 * Clears work and reward, then sets new pay from the occupation and proficiency, which both stay.
 */
#include "game/rules/JobLoss.h"

namespace hl::rules {

void LoseJob(RoleBaseData& r, bool isMate, const ConfigTables& cfg, eng::Random& rng) {
  r.RoleWork = 0;
  r.RoleRewardMoney = 0;
  r.RoleEconomy =
      cfg.GetRoleEconomy(isMate ? RoleChild::Mate : RoleChild::Protagonist, r.RoleProficiency, 0, r.RoleOccupation, rng);
}

}  // namespace hl::rules
