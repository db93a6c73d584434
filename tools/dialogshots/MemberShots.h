#pragma once
// The member info panel on the running family's founder, its records set to
// show each part: a worker with a full life log, a dead person with none, and
// the longest occupation, job title, post and school texts of the language.
#include <vector>

#include "tools/dialogshots/SampleDialogs.h"

namespace shots {

std::vector<Shot> MemberShots();

}  // namespace shots
