#pragma once
// Who holds which post of the family's businesses. A business lists one entry
// per post in post order, 0 for a vacant one; a person holds at most one post.
#include <memory>

#include "game/rules/GameState.h"

namespace hl::buildings {

// In every record of the slot that does not list the person yet: appends the
// id (index -1: a move into a chosen home) or gives it post `index`, replacing
// whoever held it. A post the record does not have is logged and left alone.
void UnitAddRole(GameState& s, int unitID, int roleID, int index);
// Every post the person holds becomes vacant; the post lists keep their length.
void UnitRemoveRole(GameState& s, int roleID);

// The person's post in the first business of this slot that lists them; -1 when none.
int GetRoleIndexWork(const GameState& s, int unitID, int roleID);
// The first business (list order) where the person holds a post, or null.
std::shared_ptr<HoseData> GetRoleWorkUnit(const GameState& s, int roleID);
// That business's slot; -1 when the person holds no post.
int GetUnitID(const GameState& s, int roleID);
// Does the person hold a post in a family business? Homes never count.
inline bool BOtherUnitWork(const GameState& s, int roleID) { return GetRoleWorkUnit(s, roleID) != nullptr; }

}  // namespace hl::buildings
