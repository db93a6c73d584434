#pragma once
#include <memory>
#include <string>
#include <vector>

namespace eng {

// A loaded picture. The backend owns the pixels; `texture` is its handle.
struct Sprite {
  int texture = -1;
  int width = 0;
  int height = 0;
  std::string path;  // resource path it was loaded from, for diagnostics and scene dumps
};
using SpriteRef = std::shared_ptr<const Sprite>;

// An animated picture (GIF): full-canvas frames with their delays.
struct Animation {
  std::vector<SpriteRef> frames;
  std::vector<int> delaysMs;
  std::string path;
};
using AnimationRef = std::shared_ptr<const Animation>;

}  // namespace eng
