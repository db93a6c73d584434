#pragma once
// Pure look-ups over the family's record tree, searched in pre-order.
#include <memory>

#include "game/model/SaveRecords.h"

namespace hl::tree {

// Members and spouses share one id sequence starting here.
inline constexpr int kFirstRoleID = 10000001;

// The couple's node of a member or of a (current) spouse with this id.
std::shared_ptr<TreeNode> FindTreeNode(int roleid, const std::shared_ptr<TreeNode>& root);
// The member's or spouse's record, or null.
RoleBaseData* FindPerson(int roleid, const std::shared_ptr<TreeNode>& root);
// The node of the family-line member with this id (spouses not matched).
std::shared_ptr<TreeNode> FindNode(int roleid, const std::shared_ptr<TreeNode>& root);

// Calls f(record) for each member and current spouse (a member, then its
// spouse), in pre-order: the order in which the tree's nodes are registered.
template <class F>
void ForEachPerson(const std::shared_ptr<TreeNode>& node, F&& f) {
  if (!node) return;
  if (const auto& m = node->familyData) {
    f(static_cast<RoleBaseData&>(*m));
    if (m->RoleMate == 1 && m->mateData) f(static_cast<RoleBaseData&>(*m->mateData));
  }
  for (const auto& child : node->Children) ForEachPerson(child, f);
}

}  // namespace hl::tree
