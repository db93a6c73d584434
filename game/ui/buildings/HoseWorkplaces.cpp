/*
 * Answers the outcome rules' questions about homes and posts by forwarding them to HoseSystem, and
 * adds the file writes that its post operations leave out. A move between posts runs as LeavePost,
 * then FillPost with the returned WorkPost, then RefreshUnit to recompute the building and store
 * it.
 */
#include "game/ui/buildings/HoseWorkplaces.h"

#include "game/ui/buildings/HoseSystem.h"
#include "game/scene/services/PlayerPrefsMgr.h"

namespace hl {

namespace {
// The building list is the save's own: writing the file is all that is left.
void storeBuildings() {
  if (auto* prefs = PlayerPrefsMgr::Instance()) prefs->SaveTreeJsonToFile();
}
}  // namespace


bool HoseWorkplaces::WorksInBusiness(int roleId) const { return hoses_.BOtherUnitWork(roleId); }

void HoseWorkplaces::RefreshPay(RoleBaseData& person) {
  if (hoses_.ReflushWorkerPay(person)) storeBuildings();
}

// The post index is read before the role is removed, since afterwards the building no longer lists
// the role to look up. The returned pair lets the caller put somebody else in the same place.
WorkPost HoseWorkplaces::LeavePost(int roleId) {
  WorkPost post{hoses_.GetUnitID(roleId), 0};
  if (post.unitID <= 0) return {};  // -1: holds no post
  post.post = hoses_.GetRoleIndexWork(post.unitID, roleId);
  hoses_.UnitRemoveRole(roleId);
  RefreshUnit(post.unitID);
  return post;
}

void HoseWorkplaces::LeaveHome(int roleId) { hoses_.HoseAddHomeRoleID(roleId, false); }

void HoseWorkplaces::JoinHome(int roleId) { hoses_.HoseAddHomeRoleID(roleId, true); }

// Gives 0 when the building is not owned or has no gold data for the post.
int HoseWorkplaces::PostStat(const WorkPost& post) const {
  auto hose = hoses_.GetLockHose(post.unitID);
  const GameHoseGold* gold = hose ? hoses_.GetPostGoldData(*hose, post.post) : nullptr;
  return gold ? gold->OccpStats : 0;
}

// The role takes the post first and its pay follows, if the building is owned. RefreshUnit is left
// to the caller.
void HoseWorkplaces::FillPost(const WorkPost& post, RoleBaseData& person) {
  hoses_.UnitAddRole(post.unitID, person.RoleID, post.post);
  if (auto hose = hoses_.GetLockHose(post.unitID)) hoses_.ApplyWorkerPay(*hose, post.post, person);
}

void HoseWorkplaces::RefreshUnit(int unitID) {
  hoses_.ReflushUnitGold(unitID);
  storeBuildings();
}

}  // namespace hl
