/*
 * Changes the save's records for a birth and for one more year of a person's life. Both AgeOneYear
 * overloads raise the age first and then hand over to the shared AgeRecord, each passing its own
 * test of holding a job and its own filter for fixed-age events. The events come back as ids in a
 * vector; queueing them is left to the caller.
 */
#include "game/rules/family/FamilyRules.h"

#include <string>

#include "game/model/Saturate.h"
#include "game/model/GameConfigSetting.h"
#include "game/model/TreeLookups.h"
#include "game/rules/family/YearlyRules.h"

namespace hl::family_rules {

std::shared_ptr<TreeNode> AddChild(GameState& s, int parentId, const std::shared_ptr<TreeNode>& child) {
  if (!s.save || !child || !child->familyData) return nullptr;
  auto parent = tree::FindTreeNode(parentId, s.save->roleTreeNode);
  if (!parent) return nullptr;
  if (parent->Children.isNull) parent->Children = {};
  parent->Children.push_back(child);
  if (s.acheve) s.acheve->BuildBaby = SatAdd(s.acheve->BuildBaby, 1);
  s.values.SetResertRoleFamilyLove(SatAdd(s.values.ResertRoleFamilyLove(), 1));
  s.observer().ChildAdded(parentId, child->familyData->RoleID);
  return parent;
}

namespace {

// What members and spouses share; `working` is the member's or spouse's own
// test of holding a job.
template <class Record, class FixedEvent>
std::vector<int> AgeRecord(GameState& s, Record& r, bool inFamilyBusiness, bool working, FixedEvent fixedEvent) {
  std::vector<int> events;
  const std::string w = inFamilyBusiness ? "False" : "True";
  s.log.Add("年 熟练度 建筑内:" + w + ",ID:" + std::to_string(r.RoleID));
  // The age was raised before this call, so someone turning 59 still gains proficiency and someone
  // turning 60 does not.
  if (working && r.RoleYear <= 59 && !inFamilyBusiness) {
    s.log.Add("年 熟练度 增加:" + w + ",ID:" + std::to_string(r.RoleID));
    yearly::GrowProficiency(r);
  }
  // The pet's counter runs down: from 1 it goes to 0 without an event, from 0 it goes to -1 and
  // the death event is added.
  if (r.RolePet != 0 && r.RolePetDead != 1) {
    r.PetYear = SatAdd(r.PetYear, -1);
    if (r.PetYear < 0) events.push_back(event_id::PetDeath);
  }
  // The filter returns 0 for an event that does not fit the person, and 0 is not added. A pet's
  // death therefore stands before the age event when both fall in one year.
  int e = fixedEvent(r, s.tables.GetFamilyRoleEventImmobilizationID(r.RoleYear), inFamilyBusiness);
  if (r.RoleID != 0 && e != 0) events.push_back(e);
  return events;
}

}  // namespace

std::vector<int> AgeOneYear(GameState& s, FamilyData& r, bool inFamilyBusiness) {
  r.RoleYear = SatAdd(r.RoleYear, 1);
  // Integer division: 57 grows by 5 to 62, and an amount from 0 to 9 stays as it is.
  if (r.RoleYear < GameConfigSetting::RoleChildCostGoldMaxYear) r.RoleEconomy = SatAdd(r.RoleEconomy, r.RoleEconomy / 10);
  return AgeRecord(s, r, inFamilyBusiness, r.RoleWork != 0,
                   [](const FamilyData& d, int e, bool b) { return yearly::FixedEventForMember(d, e, b); });
}

std::vector<int> AgeOneYear(GameState& s, MateData& r, bool inFamilyBusiness) {
  r.RoleYear = SatAdd(r.RoleYear, 1);
  return AgeRecord(s, r, inFamilyBusiness, r.RoleWork == 1,
                   [](const MateData& d, int e, bool b) { return yearly::FixedEventForMate(d, e, b); });
}

}  // namespace hl::family_rules
