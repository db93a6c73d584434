#pragma once
// The family's own rules on the save's records: a birth, and one year of a
// person's life.
#include <memory>
#include <vector>

#include "game/rules/GameState.h"

namespace hl::family_rules {

// The child joins its parent's node in the save's tree; the count of children
// ever born and the family's hearts grow by one, and the observer hears of it.
// Returns the parent's node (null, and nothing changes, when the parent is not
// in the tree).
std::shared_ptr<TreeNode> AddChild(GameState& s, int parentId, const std::shared_ptr<TreeNode>& child);

// One year on a living person's record: the age, a child's allowance, work
// proficiency (not for a post in a family business), the pet's years. Returns
// the events the year queues for the person, in order.
std::vector<int> AgeOneYear(GameState& s, FamilyData& member, bool inFamilyBusiness);
std::vector<int> AgeOneYear(GameState& s, MateData& spouse, bool inFamilyBusiness);

}  // namespace hl::family_rules
