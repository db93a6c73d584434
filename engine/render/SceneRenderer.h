#pragma once
// Fills a DrawList from the scene: the world through the camera (sorted by
// sortingOrder, then tree order), then the canvas in tree order, letterboxed.
#include <cstdint>
#include <unordered_map>

#include "engine/render/DrawList.h"

namespace eng {

class Engine;

class SceneRenderer {
 public:
  explicit SceneRenderer(Engine& engine) : engine_(engine) {}
  void build(DrawList& out);

 private:
  Engine& engine_;
};

}  // namespace eng
