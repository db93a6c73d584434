#include "app/web/FrameClock.h"

#include <algorithm>

namespace app {

void FrameClock::start(double nowSeconds) {
  last_ = nowSeconds;
  owed_ = kStep;  // the first animation frame draws at once
}

int FrameClock::stepsDue(double nowSeconds) {
  owed_ += std::max(0.0, nowSeconds - last_);
  last_ = nowSeconds;
  // A few milliseconds early still counts: animation frames jitter around 1/60 s.
  constexpr double kSlack = 0.004;
  int steps = 0;
  while (owed_ + kSlack >= kStep && steps < kMaxCatchUp) {
    owed_ -= kStep;
    ++steps;
  }
  if (steps == kMaxCatchUp) owed_ = std::min(owed_, static_cast<double>(kStep));
  owed_ = std::max(owed_, -kSlack);
  return steps;
}

void FrameClock::recordWork(double ms) {
  work_[static_cast<size_t>(workNext_)] = ms;
  workNext_ = (workNext_ + 1) % static_cast<int>(work_.size());
  workCount_ = std::min(workCount_ + 1, static_cast<int>(work_.size()));
}

double FrameClock::meanWorkMs() const {
  if (workCount_ == 0) return 0;
  double sum = 0;
  for (int i = 0; i < workCount_; ++i) sum += work_[static_cast<size_t>(i)];
  return sum / workCount_;
}

}  // namespace app
