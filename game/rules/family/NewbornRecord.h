#pragma once
// A newborn's record, drawn the same way for every birth.
#include <memory>

#include "game/rules/tables/ConfigTables.h"
#include "game/model/SaveRecords.h"

namespace eng {
class Random;
}

namespace hl {

// The draws come in a fixed order (portrait, sex, stats, pocket money):
// changing it changes every seeded game.
std::shared_ptr<TreeNode> MakeNewbornNode(const ConfigTables& cfg, eng::Random& rng, int roleId, int familyTime);

}  // namespace hl
