#pragma once
// World transform of world nodes (x-z plane, rotation about the y axis), folded
// from the root down so a walk over the tree pays once per node, not per depth.
#include <cmath>

#include "engine/core/Math.h"
#include "engine/scene/Node.h"

namespace eng {

struct WorldTransform {
  Vec3 position;
  Vec3 scale{1, 1, 1};
  float rotation = 0;  // degrees, anticlockwise seen from above

  static WorldTransform ofRoot(const Node& root) { return {root.position, root.scale, root.rotation}; }

  WorldTransform child(const Node& n) const {
    Vec3 local = n.position.mul(scale);
    float r = rotation * 3.14159265358979f / 180.0f;
    float c = std::cos(r), s = std::sin(r);
    Vec3 p{local.x * c - local.z * s, local.y, local.x * s + local.z * c};
    return {position + p, scale.mul(n.scale), rotation + n.rotation};
  }

  static WorldTransform of(const Node& n) {
    const Node* chain[256];
    int count = 0;
    for (const Node* p = &n; p && count < 256; p = p->parent()) chain[count++] = p;
    WorldTransform t = ofRoot(*chain[count - 1]);
    for (int i = count - 2; i >= 0; --i) t = t.child(*chain[i]);
    return t;
  }
};

}  // namespace eng
