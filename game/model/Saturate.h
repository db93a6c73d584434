#pragma once
// Money, ages and counters stop at the limits of an int instead of wrapping: a
// rich family must not turn bankrupt by overflow, and the save keeps its format.
#include <climits>

namespace hl {

// A wide value brought into the int range at its nearest end.
constexpr int SatInt(long long v) { return v > INT_MAX ? INT_MAX : v < INT_MIN ? INT_MIN : static_cast<int>(v); }

// Every sum of money, hearts and stats goes through here.
constexpr int SatAdd(long long a, long long b) { return SatInt(a + b); }

}  // namespace hl
