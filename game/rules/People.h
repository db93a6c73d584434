#pragma once
// Finding people in the save's tree: members and their spouses, by id.
#include <functional>
#include <memory>

#include "game/model/SaveRecords.h"

namespace hl {

struct PersonRef {
  RoleBaseData* record = nullptr;
  std::shared_ptr<TreeNode> node;  // the member's tree node (the partner's, for a spouse)
  bool isMate = false;
  explicit operator bool() const { return record != nullptr; }
};

PersonRef FindPersonRef(int roleId, const std::shared_ptr<TreeNode>& tree);
// Every member, then its spouse when it has one, in pre-order.
void ForEachPerson(const std::shared_ptr<TreeNode>& tree, const std::function<void(PersonRef)>& fn);
int LivingCount(const std::shared_ptr<TreeNode>& tree);
// The oldest living person (the last of equals in walk order); 0 when nobody lives.
int OldestLiving(const std::shared_ptr<TreeNode>& tree);
// One past the highest id in the tree (never below the first person id).
int NextFreeRoleID(const std::shared_ptr<TreeNode>& tree);

}  // namespace hl
