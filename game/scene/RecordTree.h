#pragma once
// The record tree the member nodes are laid out from: always the current save's.
// The member-node registry (FamilyMgr) holds it; the save service hands it each
// save it adopts and the tables' look-ups read it, without either reaching up
// into the tree's scene.
#include <memory>

#include "game/model/SaveRecords.h"

namespace hl {

class RecordTree {
 public:
  virtual ~RecordTree() = default;
  virtual std::shared_ptr<TreeNode> LaidOutTree() const = 0;
  virtual void AdoptTree(std::shared_ptr<TreeNode> root) = 0;
};

}  // namespace hl
