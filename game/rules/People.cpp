/*
 * Resolves ids to records and walks the family tree, with counts and searches built on the one
 * walk. A PersonRef points into the tree's own records, so writing through it changes the save.
 */
#include "game/rules/People.h"

#include <algorithm>

#include "game/model/TreeLookups.h"

namespace hl {

PersonRef FindPersonRef(int roleId, const std::shared_ptr<TreeNode>& tree) {
  PersonRef ref;
  ref.node = tree::FindTreeNode(roleId, tree);
  if (!ref.node || !ref.node->familyData) return {};
  FamilyData& member = *ref.node->familyData;
  if (member.RoleID == roleId) {
    ref.record = &member;
  } else if (member.mateData) {
    ref.record = member.mateData.get();
    ref.isMate = true;
  }
  return ref;
}

namespace {
// A node without familyData ends its branch: its children are not visited. The callback runs
// before the children loop, so it must not add or remove nodes in the child list of an ancestor,
// which is being iterated.
void walk(const std::shared_ptr<TreeNode>& n, const std::function<void(PersonRef)>& fn) {
  if (!n || !n->familyData) return;
  FamilyData& member = *n->familyData;
  fn({&member, n, false});
  if (member.RoleMate == 1 && member.mateData) fn({member.mateData.get(), n, true});
  for (const auto& c : n->Children) walk(c, fn);
}
}  // namespace

void ForEachPerson(const std::shared_ptr<TreeNode>& tree, const std::function<void(PersonRef)>& fn) {
  walk(tree, fn);
}

int LivingCount(const std::shared_ptr<TreeNode>& tree) {
  int n = 0;
  // The comparison adds 1 for a living person and 0 for a dead one.
  ForEachPerson(tree, [&](PersonRef p) { n += p.record->RoleDead == 0; });
  return n;
}

int OldestLiving(const std::shared_ptr<TreeNode>& tree) {
  int id = 0, year = -1;
  ForEachPerson(tree, [&](PersonRef p) {
    // With >= a later equal replaces the earlier: for living RoleYear values 70, 64, 70 the third
    // person wins.
    if (p.record->RoleDead == 0 && p.record->RoleYear >= year) {
      year = p.record->RoleYear;
      id = p.record->RoleID;
    }
  });
  return id;
}

int NextFreeRoleID(const std::shared_ptr<TreeNode>& tree) {
  int next = tree::kFirstRoleID;
  // The dead are counted too, so an id still held by a dead person in the tree is not given out
  // again.
  ForEachPerson(tree, [&](PersonRef p) { next = std::max(next, p.record->RoleID + 1); });
  return next;
}

}  // namespace hl
