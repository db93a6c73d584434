#pragma once
// The member nodes' calls into the buildings rules, and into the member info
// panel through the link the shell wires to that screen.
#include "game/rules/buildings/Posts.h"
#include "game/rules/buildings/Residents.h"
#include "game/scene/GameContext.h"

namespace hl::family_links {

// Does the person hold a post in a family business?
inline bool BOtherUnitWork(int roleId) {
  return buildings::BOtherUnitWork(GameContext::current().state(), roleId);
}

// Puts a person into a home (add) or takes it out of every home.
inline void HoseAddHomeRoleID(int roleId, bool add) {
  buildings::HoseAddHomeRoleID(GameContext::current().state(), roleId, add);
}

inline void ShowMemberInfo(eng::Node* memberNode) {
  GameContext::current().links().ShowMemberInfo(memberNode);
}

inline bool MemberInfoOpen() { return GameContext::current().links().MemberInfoOpen(); }

}  // namespace hl::family_links
