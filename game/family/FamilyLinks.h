#pragma once
// The member nodes' calls into the buildings and the member info panel.
#include "game/buildings/HoseSystem.h"
#include "game/family/FamilyInfoTipSystem.h"

namespace eng {
class Node;
}

namespace hl::family_links {

// Does the person hold a post in a family business?
inline bool BOtherUnitWork(int roleId) { return HoseSystem::Instance().BOtherUnitWork(roleId); }

// Puts a person into a home (add) or takes it out of every home.
inline void HoseAddHomeRoleID(int roleId, bool add) { HoseSystem::Instance().HoseAddHomeRoleID(roleId, add); }

// The member info panel comes with its own screen; until its Show takes a
// node, the call does what a closed panel would.
template <class T = FamilyInfoTipSystem>
void ShowMemberInfo(eng::Node* memberNode) {
  if constexpr (requires(T & t, eng::Node * n) { t.Show(n); }) T::Instance().Show(memberNode);
}

inline bool MemberInfoOpen() { return FamilyInfoTipSystem::Instance().panelActive(); }

}  // namespace hl::family_links
