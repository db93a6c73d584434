#pragma once
// Turns the browser's animation frames (60, 90, 120 a second, or irregular)
// into the game's fixed 1/30 s frames, and keeps the mean work time a frame
// takes, for the page's measurements.
#include <array>

namespace app {

class FrameClock {
 public:
  static constexpr float kStep = 1.0f / 30.0f;
  // After a stall (a hidden tab, a long load), at most this many frames catch up.
  static constexpr int kMaxCatchUp = 2;

  void start(double nowSeconds);
  // The game frames due at `nowSeconds`: 0 on most of a fast display's
  // animation frames, 1 usually, kMaxCatchUp at most; time beyond that is dropped.
  int stepsDue(double nowSeconds);

  void recordWork(double ms);
  double meanWorkMs() const;

 private:
  double last_ = 0;
  double owed_ = 0;  // seconds not yet played
  std::array<double, 120> work_{};
  int workCount_ = 0;
  int workNext_ = 0;
};

}  // namespace app
