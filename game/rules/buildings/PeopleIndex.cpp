/*
 * Walks the family tree once with an explicit stack and files each member, and each mate, under
 * its id, so that Find is a single hash look-up.
 */
#include "game/rules/buildings/PeopleIndex.h"

#include <vector>

namespace hl::buildings {

PeopleIndex::PeopleIndex(const std::shared_ptr<TreeNode>& root) {
  std::vector<const std::shared_ptr<TreeNode>*> stack;
  if (root) stack.push_back(&root);
  while (!stack.empty()) {
    const std::shared_ptr<TreeNode>& n = *stack.back();
    stack.pop_back();
    if (FamilyData* m = n->familyData.get()) {
      // try_emplace keeps an earlier entry, so the first match in pre-order wins for a repeated
      // id.
      byId_.try_emplace(m->RoleID, PersonRef{m, n, false});
      if (m->RoleMate != 0 && m->mateData)
        byId_.try_emplace(m->mateData->RoleID, PersonRef{m->mateData.get(), n, true});
    }
    // Pushed last to first, so the first child is popped next.
    for (auto it = n->Children.rbegin(); it != n->Children.rend(); ++it)
      if (*it) stack.push_back(&*it);
  }
}

PersonRef PeopleIndex::Find(int roleID) const {
  auto it = byId_.find(roleID);
  return it == byId_.end() ? PersonRef{} : it->second;
}

}  // namespace hl::buildings
