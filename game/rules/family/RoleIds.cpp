#include "game/rules/family/RoleIds.h"

#include <algorithm>

#include "game/model/TreeLookups.h"
#include "game/rules/People.h"

namespace hl::family_rules {

int IssueRoleID(GameState& s) {
  // Above every id of the tree and every id issued in this run: a new
  // family's people never take the ids of the nodes it replaces.
  const int fromTree = s.save ? NextFreeRoleID(s.save->roleTreeNode) : tree::kFirstRoleID;
  s.lastIssuedRoleID = std::max(s.lastIssuedRoleID + 1, fromTree);
  return s.lastIssuedRoleID;
}

}  // namespace hl::family_rules
