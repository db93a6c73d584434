#pragma once
// The member nodes' calls into the buildings and the member info panel, through
// the links the shell wires to those screens.
#include "game/scene/GameContext.h"

namespace hl::family_links {

// Does the person hold a post in a family business?
inline bool BOtherUnitWork(int roleId) { return GameContext::current().links().worksInBusiness(roleId); }

// Puts a person into a home (add) or takes it out of every home.
inline void HoseAddHomeRoleID(int roleId, bool add) { GameContext::current().links().houseMember(roleId, add); }

inline void ShowMemberInfo(eng::Node* memberNode) { GameContext::current().links().showMemberInfo(memberNode); }

inline bool MemberInfoOpen() { return GameContext::current().links().memberInfoOpen(); }

}  // namespace hl::family_links
