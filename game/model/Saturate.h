#pragma once
// Money, ages and counters stop at the limits of an int instead of wrapping: a
// rich family must not turn bankrupt by overflow, and the save keeps its format.
#include <climits>

namespace hl {

constexpr int SatAdd(long long a, long long b) {
  long long s = a + b;
  return s > INT_MAX ? INT_MAX : s < INT_MIN ? INT_MIN : static_cast<int>(s);
}

}  // namespace hl
