#pragma once
// People by id, found as a search of the tree finds them (the first match in
// pre-order), for a pass that looks many of them up: one walk instead of one
// per look-up. Valid while nobody joins or leaves the tree.
#include <memory>
#include <unordered_map>

#include "game/rules/People.h"

namespace hl::buildings {

class PeopleIndex {
 public:
  explicit PeopleIndex(const std::shared_ptr<TreeNode>& root);
  PersonRef Find(int roleID) const;

 private:
  std::unordered_map<int, PersonRef> byId_;
};

}  // namespace hl::buildings
