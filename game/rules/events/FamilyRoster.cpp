/*
 * Flattens the family tree into a list of persons with an index by id. Registration order matters,
 * because the look-ups for the first and the oldest living person depend on it.
 */
#include "game/rules/events/FamilyRoster.h"

#include "game/model/GameConfigSetting.h"

namespace hl::rules {

using GC = GameConfigSetting;

namespace {
// Both ends of a range belong to it.
bool within(int age, const std::array<int, 2>& range) { return age >= range[0] && age <= range[1]; }
}  // namespace

RolePhase GetEventRolePhase(int age) {
  if (within(age, GC::RoleYearPhaseChildren)) return RolePhase::Children;
  if (within(age, GC::RoleYearPhaseYouth)) return RolePhase::Youth;
  if (within(age, GC::RoleYearPhase)) return RolePhase::Middle;
  if (within(age, GC::RoleYearPhaseMiddle)) return RolePhase::MiddleOld;
  return RolePhase::Old;
}

FamilyRoster FamilyRoster::FromTree(const std::shared_ptr<TreeNode>& root) {
  FamilyRoster r;
  if (!root || !root->familyData) return r;
  r.add({root, false});
  r.addCouple(root);
  return r;
}

// Children are listed before their parent's spouse, and grandchildren after. Root A with spouse B,
// children C and D, and C's child E gives A, C, D, B, E.
void FamilyRoster::addCouple(const std::shared_ptr<TreeNode>& node) {
  for (const auto& c : node->Children)
    if (c && c->familyData) add({c, false});
  const FamilyData& me = *node->familyData;
  if (me.RoleMate == 1 && me.mateData) add({node, true});
  for (const auto& c : node->Children)
    if (c && c->familyData) addCouple(c);
}

void FamilyRoster::add(Person p) {
  if (!p.couple || !p.couple->familyData || (p.isMate && !p.couple->familyData->mateData)) return;
  // The current size is the position the person is about to take, so the index must be filled
  // before the push.
  if (!index_.emplace(p.id(), persons_.size()).second) return;
  persons_.push_back(std::move(p));
}

// The pointer goes into the list's storage, so a later add may invalidate it.
const Person* FamilyRoster::find(int id) const {
  auto it = index_.find(id);
  return it == index_.end() ? nullptr : &persons_[it->second];
}

int FamilyRoster::GetLivingPersonCount() const {
  int n = 0;
  for (const Person& p : persons_)
    if (p.record().RoleDead == 0) ++n;
  return n;
}

int FamilyRoster::GetFirstLivingRole() const {
  for (const Person& p : persons_)
    if (p.record().RoleDead == 0) return p.id();
  return 0;
}

int FamilyRoster::GetRoleToMaxYearLiving() const {
  int bestYear = 0, bestId = 0;
  for (const Person& p : persons_) {
    const RoleBaseData& r = p.record();
    if (r.RoleDead != 0 || r.RoleYear < bestYear) continue;
    bestYear = r.RoleYear;
    bestId = r.RoleID;
  }
  return bestId;
}

}  // namespace hl::rules
