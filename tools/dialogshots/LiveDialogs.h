#pragma once
// Dialogs opened by the game's own rules on the running family (a promotion,
// a job interview, a bought love offer), so what the rules fill in is seen too.
#include <vector>

#include "tools/dialogshots/SampleDialogs.h"

namespace shots {

std::vector<Shot> LiveShots();

}  // namespace shots
