#pragma once
// The one random generator of a run. Seedable; tests can also plan the next
// draws so every branch of a roll is reached on purpose and the order of draws
// is checked (a planned value outside the call's bounds is a test failure).
#include <cstdint>
#include <deque>
#include <random>
#include <stdexcept>
#include <string>

namespace eng {

class PlannedDrawError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

class Random {
 public:
  explicit Random(uint64_t seed = 1) { setSeed(seed); }

  void setSeed(uint64_t seed);
  uint64_t seed() const { return seed_; }

  // Uniform integer in [a, b). When b <= a, gives a (as a phone engine does).
  int range(int a, int b);
  // Uniform float in [a, b]: either end may come out.
  float range(float a, float b);

  // Plans the result of the next draw; planned values are used first, in order.
  void planInt(int value) { planned_.push_back({true, value, 0.0f}); }
  void planFloat(float value) { planned_.push_back({false, 0, value}); }
  size_t plannedLeft() const { return planned_.size(); }
  void clearPlan() { planned_.clear(); }

  // Number of draws made so far (both kinds).
  uint64_t draws() const { return draws_; }

 private:
  struct Planned {
    bool isInt;
    int i;
    float f;
  };
  uint64_t seed_ = 1;
  uint64_t draws_ = 0;
  std::mt19937_64 gen_;
  std::deque<Planned> planned_;
};

}  // namespace eng
