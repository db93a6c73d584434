/*
 * Gives the outcome rules their view of homes and posts by forwarding each call to the building
 * functions on the shared game state. A person's move between posts runs through LeavePost, which
 * returns the post it vacated, and FillPost, which takes such a post for somebody else.
 */
#include "game/rules/buildings/FamilyWorkplaces.h"

#include "game/rules/buildings/Buildings.h"
#include "game/rules/buildings/BusinessIncome.h"
#include "game/rules/buildings/Posts.h"
#include "game/rules/buildings/Residents.h"
#include "game/rules/buildings/WorkerPay.h"

namespace hl::buildings {

bool FamilyWorkplaces::WorksInBusiness(int roleId) const { return BOtherUnitWork(s_, roleId); }

void FamilyWorkplaces::RefreshPay(RoleBaseData& person) { ReflushWorkerPay(s_, person); }

WorkPost FamilyWorkplaces::LeavePost(int roleId) {
  WorkPost post{GetUnitID(s_, roleId), 0};
  if (post.unitID <= 0) return {};  // -1: holds no post
  // Must be read before UnitRemoveRole vacates the post, since afterwards the person is no longer
  // listed there.
  post.post = GetRoleIndexWork(s_, post.unitID, roleId);
  UnitRemoveRole(s_, roleId);
  ReflushUnitGold(s_, post.unitID);
  return post;
}

void FamilyWorkplaces::LeaveHome(int roleId) { HoseAddHomeRoleID(s_, roleId, false); }

void FamilyWorkplaces::JoinHome(int roleId) { HoseAddHomeRoleID(s_, roleId, true); }

int FamilyWorkplaces::PostStat(const WorkPost& post) const {
  auto hose = GetLockHose(s_, post.unitID);
  const GameHoseGold* gold = hose ? GetPostGoldData(s_.tables, *hose, post.post) : nullptr;
  return gold ? gold->OccpStats : 0;
}

// Seats the person first and then sets their pay for that post. Unlike LeavePost it does not
// recompute the business's income; RefreshUnit does that.
void FamilyWorkplaces::FillPost(const WorkPost& post, RoleBaseData& person) {
  UnitAddRole(s_, post.unitID, person.RoleID, post.post);
  if (auto hose = GetLockHose(s_, post.unitID)) ApplyWorkerPay(s_.tables, *hose, post.post, person);
}

void FamilyWorkplaces::RefreshUnit(int unitID) { ReflushUnitGold(s_, unitID); }

}  // namespace hl::buildings
