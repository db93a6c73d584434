#pragma once
// Each dialog form with the longest texts the loaded tables hold in the game's
// language (events, results, notices, love offers, interview and promotion
// lines), so a translation that runs out of its panel shows.
#include <vector>

#include "tools/dialogshots/SampleDialogs.h"

namespace shots {

// Picks from the tables of the running game; call once it has loaded them.
std::vector<Shot> LongestTextShots();

}  // namespace shots
