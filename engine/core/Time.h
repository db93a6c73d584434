#pragma once
#include <cstdint>

namespace eng {

// Frame clock. Headless runs and tests advance it by a fixed 1/30 s per frame.
struct Time {
  float deltaTime = 0.0f;      // game seconds of the last frame (scaled)
  float realDeltaTime = 0.0f;  // real seconds of the last frame
  double time = 0.0;           // game seconds since start
  double realTime = 0.0;       // real seconds since start
  int64_t frameCount = 0;
  int targetFrameRate = 30;
  float timeScale = 1.0f;

  void advance(float realSeconds) {
    realDeltaTime = realSeconds;
    deltaTime = realSeconds * timeScale;
    time += deltaTime;
    realTime += realSeconds;
    ++frameCount;
  }
};

}  // namespace eng
