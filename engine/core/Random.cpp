/*
 * Draws ints and floats from one seeded 64-bit generator, unless planned values are queued, which
 * are then used up first and checked against the call's type and bounds.
 */
#include "engine/core/Random.h"

namespace eng {

// Restarts only the generator: the draw count and any planned values stay.
void Random::setSeed(uint64_t seed) {
  seed_ = seed;
  gen_.seed(seed);
}

int Random::range(int a, int b) {
  ++draws_;
  if (!planned_.empty()) {
    Planned p = planned_.front();
    planned_.pop_front();
    if (!p.isInt) throw PlannedDrawError("planned a float draw, got an integer draw");
    // An empty range accepts just a, the value an unplanned draw would give.
    bool ok = b <= a ? p.i == a : (p.i >= a && p.i < b);
    if (!ok)
      throw PlannedDrawError("planned " + std::to_string(p.i) + " outside [" + std::to_string(a) +
                             ", " + std::to_string(b) + ")");
    return p.i;
  }
  // Returns without using the generator, so later draws do not shift.
  if (b <= a) return a;
  // Own mapping instead of std::uniform_int_distribution keeps draws identical on
  // every standard library.
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a);
  // For a = -2 and b = 3 the span is 5; a generator value of 12 gives 12 % 5 = 2, so 0.
  return static_cast<int>(a + static_cast<int64_t>(gen_() % span));
}

float Random::range(float a, float b) {
  ++draws_;
  if (!planned_.empty()) {
    Planned p = planned_.front();
    planned_.pop_front();
    if (p.isInt) throw PlannedDrawError("planned an integer draw, got a float draw");
    float lo = a < b ? a : b, hi = a < b ? b : a;
    if (p.f < lo || p.f > hi)
      throw PlannedDrawError("planned " + std::to_string(p.f) + " outside [" + std::to_string(a) +
                             ", " + std::to_string(b) + "]");
    return p.f;
  }
  // 24 random bits over [0, 1] inclusive of both ends.
  double unit = static_cast<double>(gen_() >> 40) / static_cast<double>((1u << 24) - 1);
  return static_cast<float>(a + (b - a) * unit);
}

}  // namespace eng
