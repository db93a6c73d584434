#pragma once
// A box for taps on world nodes, in the x-z plane around the node.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace eng {

class Collider : public Cloneable<Collider, Component> {
 public:
  const char* typeName() const override { return "Collider"; }

  Vec2 size{1, 1};    // world x and z, before the node's scale
  Vec2 center{0, 0};  // offset from the node, world x and z
};

}  // namespace eng
