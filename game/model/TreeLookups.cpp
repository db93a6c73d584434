/*
 * Finds people in the family tree by id with one recursive pre-order walk, to which each node
 * look-up passes its own match test. FindPerson starts from the node FindTreeNode returns and
 * picks the record inside it.
 */
#include "game/model/TreeLookups.h"

namespace hl::tree {

namespace {

bool MatchesMemberOrSpouse(const TreeNode& n, int roleid) {
  const auto& f = n.familyData;
  if (!f) return false;
  if (f->RoleID == roleid) return true;
  // A member has a mateData by default even when unmarried, so RoleMate decides whether that
  // record counts.
  return f->RoleMate != 0 && f->mateData && f->mateData->RoleID == roleid;
}

bool MatchesMember(const TreeNode& n, int roleid) { return n.familyData && n.familyData->RoleID == roleid; }

template <class Match>
std::shared_ptr<TreeNode> PreOrderFind(const std::shared_ptr<TreeNode>& node, int roleid, Match match) {
  if (!node) return nullptr;
  if (match(*node, roleid)) return node;
  for (const auto& child : node->Children)
    if (auto found = PreOrderFind(child, roleid, match)) return found;
  return nullptr;
}

}  // namespace

std::shared_ptr<TreeNode> FindTreeNode(int roleid, const std::shared_ptr<TreeNode>& root) {
  return PreOrderFind(root, roleid, MatchesMemberOrSpouse);
}

RoleBaseData* FindPerson(int roleid, const std::shared_ptr<TreeNode>& root) {
  auto node = FindTreeNode(roleid, root);
  if (!node) return nullptr;
  // The match has already proved familyData present, and an id that is not the member's must be
  // the spouse's. The tree keeps ownership of the returned record.
  if (node->familyData->RoleID == roleid) return node->familyData.get();
  return node->familyData->mateData.get();
}

std::shared_ptr<TreeNode> FindNode(int roleid, const std::shared_ptr<TreeNode>& root) {
  return PreOrderFind(root, roleid, MatchesMember);
}

}  // namespace hl::tree
