/*
 * Answers who is in the family and where their nodes are, from two sources: the record tree under
 * roleData and the registry of scene nodes. Tree searches start from the node handed in and work
 * on records alone, while the registry maps ids to nodes and keeps registration order, which
 * decides the first living person and ties in age. Registry look-ups check a node's token before
 * using it, so entries may outlive their nodes. The branch questions combine tree searches to tell
 * the layout which way a member's branch grows.
 */
#include "game/scene/tree/FamilyMgr.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "game/model/TreeLookups.h"
#include "game/rules/family/RoleIds.h"

namespace hl {

// ---------------------------------------------------------------- registry

bool FamilyRegistry::add(int id, eng::Node* node) {
  if (index_.count(id)) return false;
  // The size before the push is the new entry's position, so this must precede push_back.
  index_.emplace(id, entries_.size());
  entries_.push_back({id, node, node ? node->token() : std::weak_ptr<eng::NodeToken>()});
  return true;
}

bool FamilyRegistry::remove(int id) {
  auto it = index_.find(id);
  if (it == index_.end()) return false;
  size_t pos = it->second;
  entries_.erase(entries_.begin() + static_cast<long>(pos));
  index_.erase(it);
  // Every entry behind the gap moved down one place, so its stored position must follow: removing
  // position 1 of 4 turns 2 and 3 into 1 and 2.
  for (size_t i = pos; i < entries_.size(); ++i) index_[entries_[i].id] = i;
  return true;
}

void FamilyRegistry::clear() {
  entries_.clear();
  index_.clear();
}

eng::Node* FamilyRegistry::find(int id) const {
  auto it = index_.find(id);
  if (it == index_.end()) return nullptr;
  const Entry& e = entries_[it->second];
  // An entry whose node has died stays registered: find gives null while contains is still true
  // and add still refuses the id.
  auto tok = e.token.lock();
  return tok && tok->alive ? e.node : nullptr;
}

RoleBaseData* FamilyRegistry::RecordOf(const Entry& e) {
  auto tok = e.token.lock();
  if (!tok || !tok->alive || !e.node) return nullptr;
  auto* member = e.node->getComponent<MemberNode>();
  return member ? member->record() : nullptr;
}

// ---------------------------------------------------------------- record tree

std::shared_ptr<TreeNode> FamilyMgr::FindTreeNode(int roleid, const std::shared_ptr<TreeNode>& treeNode) {
  return tree::FindTreeNode(roleid, treeNode);
}

TreeIndex FamilyMgr::IndexTree(const std::shared_ptr<TreeNode>& treeNode) {
  TreeIndex index;
  // Pre-order with the first entry kept: the node FindTreeNode's search meets first.
  std::vector<const std::shared_ptr<TreeNode>*> stack;
  if (treeNode) stack.push_back(&treeNode);
  while (!stack.empty()) {
    // Refers to the pointer held in the tree, not to the stack slot, so it stays valid after the
    // pop. The tree must not change during the walk.
    const std::shared_ptr<TreeNode>& n = *stack.back();
    stack.pop_back();
    if (const auto& f = n->familyData) {
      // emplace ignores an id already present, which keeps the first match when an id occurs
      // twice.
      index.emplace(f->RoleID, n);
      if (f->RoleMate != 0 && f->mateData) index.emplace(f->mateData->RoleID, n);
    }
    // Pushed in reverse so the first child is popped first: for children A and B, A's whole
    // subtree is visited before B.
    for (auto it = n->Children.rbegin(); it != n->Children.rend(); ++it)
      if (*it) stack.push_back(&*it);
  }
  return index;
}

RoleBaseData* FamilyMgr::FindPerson(int roleid, const std::shared_ptr<TreeNode>& treeNode) {
  return tree::FindPerson(roleid, treeNode);
}

std::shared_ptr<TreeNode> FamilyMgr::FindNode(int roleid, const std::shared_ptr<TreeNode>& treeNode) {
  return tree::FindNode(roleid, treeNode);
}

std::shared_ptr<TreeNode> FamilyMgr::GetChildRoot(const std::shared_ptr<TreeNode>& treeNode) {
  auto node = treeNode;
  while (node) {
    // The given node itself qualifies if it branches. A line that ends without branching gives
    // null, which callers must handle.
    if (node->Children.size() >= 2) return node;
    if (node->Children.empty()) return nullptr;
    node = node->Children.front();
  }
  return nullptr;
}

int FamilyMgr::GetRootIndexNode(const std::shared_ptr<TreeNode>& treeNode, int id) {
  if (!treeNode) return -1;
  // Matches own ids strictly below treeNode, so a spouse's id or treeNode's own id gives -1.
  for (size_t i = 0; i < treeNode->Children.size(); ++i)
    if (FindNode(id, treeNode->Children[i])) return static_cast<int>(i);
  return -1;
}

int FamilyMgr::GetChildCount(const std::shared_ptr<TreeNode>& treeNode) {
  auto node = treeNode;
  if (!node) return 0;
  while (!node->Children.empty() && node->Children.back()) node = node->Children.back();
  // A node without children answers with its own id; 0 means there was no node or no record.
  return node->familyData ? node->familyData->RoleID : 0;
}

int FamilyMgr::FindthisParentMove(int roleID) const {
  auto childRoot = GetChildRoot(roleData);
  if (!childRoot) return 1;  // only reached with a branching tree; left is the harmless answer
  int i = GetRootIndexNode(childRoot, roleID);
  // The middle child of an odd row counts as right: with five children the half is 2, so indexes 0
  // and 1 give 1 and index 2 gives 2. An id not found has index -1 and gives 1.
  return static_cast<int>(childRoot->Children.size()) / 2 < i + 1 ? 2 : 1;
}

// ---------------------------------------------------------------- member nodes

MemberNode* FamilyMgr::FindChildNoOneParent(MemberNode* game, MemberNode* oldobj) {
  MemberNode* current = game;
  while (current && current->parentNodeObject) {
    MemberNode* parent = current->parentNodeObject;
    // Stops at the first node that has siblings, counting the start node itself. Reaching the root
    // without one returns oldobj, so callers choose the fallback.
    if (parent->_ChildFamily.size() > 1) return current;
    current = parent;
  }
  return oldobj;
}

MemberNode* FamilyMgr::GetNodeToSceneNode(int roleId, MemberNode* game) {
  if (!game) return nullptr;
  if (game->treeNode1 && game->treeNode1->familyData && game->treeNode1->familyData->RoleID == roleId) return game;
  for (MemberNode* child : game->_ChildFamily)
    if (MemberNode* found = GetNodeToSceneNode(roleId, child)) return found;
  return nullptr;
}

eng::Node* FamilyMgr::GetRoleToSceneNode(int roleId) const {
  for (const auto& e : _DicFamily) {
    // Compares the id in the node's current record, not the key it was registered under, at the
    // price of a scan.
    const RoleBaseData* r = FamilyRegistry::RecordOf(e);
    if (r && r->RoleID == roleId) return e.node;
  }
  return nullptr;
}

// ---------------------------------------------------------------- the living

int FamilyMgr::GetLivingPersonCount() const {
  int count = 0;
  for (const auto& e : _DicFamily) {
    const RoleBaseData* r = FamilyRegistry::RecordOf(e);
    if (r && r->RoleDead == 0) ++count;
  }
  return count;
}

int FamilyMgr::GetFirstLivingRole() const {
  for (const auto& e : _DicFamily) {
    const RoleBaseData* r = FamilyRegistry::RecordOf(e);
    if (r && r->RoleDead == 0) return r->RoleID;
  }
  return 0;
}

int FamilyMgr::GetRoleToMaxYearLiving() const {
  int bestYear = 0;
  int bestId = 0;
  for (const auto& e : _DicFamily) {
    const RoleBaseData* r = FamilyRegistry::RecordOf(e);
    if (!r || r->RoleDead != 0) continue;
    // Starting from 0, the >= also lets a living person with RoleYear 0 win; with > the result
    // would be 0, as if nobody lived. For 70, 82 and 82 the second 82 is returned.
    if (r->RoleYear >= bestYear) {
      bestYear = r->RoleYear;
      bestId = r->RoleID;
    }
  }
  return bestId;
}

// ---------------------------------------------------------------- upkeep

void FamilyMgr::AddDicFamilyData(int roleID, eng::Node* roleObj) {
  // A repeated id is logged and the earlier node stays registered; pointing an id at another node
  // is the job of replace.
  if (!_DicFamily.add(roleID, roleObj)) {
    eng::logError("添加节点 失败, id : " + std::to_string(roleID));
    return;
  }
  eng::logWarning("添加节点 成功, id : " + std::to_string(roleID));
}

void FamilyMgr::RemoveDicFamilyData(int roleID) { _DicFamily.remove(roleID); }

int FamilyMgr::NewRoleID() const { return family_rules::IssueRoleID(GameContext::current().state()); }

// DeleteChildFamily and SetFamilyRoleRootData live with the member nodes
// (FamilyMgrNodes.cpp).

}  // namespace hl
