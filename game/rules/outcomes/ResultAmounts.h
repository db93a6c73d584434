#pragma once
// Reading a result list: its elements as integers, and the money amounts that
// are either written out or drawn from a cost row.
#include "game/rules/tables/ConfigTables.h"

namespace eng {
class Random;
}

namespace hl {

// Element i as an integer; 0 when missing or not a number.
int ResultElement(const StrList& list, size_t i);
// |v| < 1001 is the amount itself; otherwise a uniform draw in the cost row's
// [Section[0], Section[1]). 0 when the row is missing or malformed (logged).
int ResolveAmount(int v, const ConfigTables& cfg, eng::Random& rng);

}  // namespace hl
