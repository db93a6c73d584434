#pragma once
// The member nodes' calls into the buildings and the member info panel. Those
// parts grow their operations in their own folders; until an operation exists
// the call does what an empty family business or a closed panel would.
#include "game/buildings/HoseSystem.h"
#include "game/family/FamilyInfoTipSystem.h"

namespace eng {
class Node;
}

namespace hl::family_links {

// Does the person hold a post in a family business?
template <class H = HoseSystem>
bool BOtherUnitWork(int roleId) {
  if constexpr (requires(H& h) { h.BOtherUnitWork(0); })
    return H::Instance().BOtherUnitWork(roleId);
  else
    return false;
}

// Puts a person into a home (add) or takes it out of every home.
template <class H = HoseSystem>
void HoseAddHomeRoleID(int roleId, bool add) {
  if constexpr (requires(H& h) { h.HoseAddHomeRoleID(0, true); }) H::Instance().HoseAddHomeRoleID(roleId, add);
}

// The member info panel for this node.
template <class T = FamilyInfoTipSystem>
void ShowMemberInfo(eng::Node* memberNode) {
  if constexpr (requires(T& t, eng::Node* n) { t.Show(n); }) T::Instance().Show(memberNode);
}

template <class T = FamilyInfoTipSystem>
bool MemberInfoOpen() {
  if constexpr (requires(T& t) { t.uiPanel; }) {
    T& t = T::Instance();
    return t.uiPanel && t.uiPanel->activeSelf();
  } else {
    return false;
  }
}

}  // namespace hl::family_links
