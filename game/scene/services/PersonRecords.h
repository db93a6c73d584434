#pragma once
// The records of new persons, drawn from the tables: a new family's founder, a
// newborn, the spouse record of a member who marries, and a year's event days.
#include <memory>
#include <vector>

#include "game/model/SaveRecords.h"

namespace hl {

class PersonRecords {
 public:
  std::shared_ptr<TreeNode> CreaterMainRoleEmptyFamily(int roleSex);
  std::shared_ptr<TreeNode> CreaterEmptyFamily();
  std::shared_ptr<TreeNode> AddMainRoleEmptyFamily(const std::shared_ptr<TreeNode>& tree);
  // This year's event days of the current date.
  std::vector<std::shared_ptr<TriggerEventData>> GetRandEventDayList();
};

}  // namespace hl
