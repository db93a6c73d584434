#pragma once
// What the tree model reads from a member node: the person's record and the
// links to the parent and children. The member-node component (Family, with its
// visuals) derives from this and keeps these fields in step with the records.
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/scene/Component.h"
#include "game/model/SaveRecords.h"

namespace hl {

// Person id -> the record-tree node FamilyMgr::FindTreeNode gives for it.
using TreeIndex = std::unordered_map<int, std::shared_ptr<TreeNode>>;

class MemberNode : public eng::Cloneable<MemberNode, eng::Behaviour> {
 public:
  const char* typeName() const override { return "MemberNode"; }

  std::shared_ptr<TreeNode> treeNode1;     // set on a member node
  std::shared_ptr<MateData> slefMateData;  // set on a mate node
  MemberNode* parentNodeObject = nullptr;  // empty on the root and on mate nodes
  std::vector<MemberNode*> _ChildFamily;   // in the order of treeNode1->Children

  // The person this node stands for: the spouse record on a mate node, the
  // member's own record otherwise.
  RoleBaseData* record() const {
    if (slefMateData) return slefMateData.get();
    return treeNode1 ? treeNode1->familyData.get() : nullptr;
  }
};

}  // namespace hl
