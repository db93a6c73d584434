#pragma once
// A thick polyline in the x-z plane (the tree's links), drawn as triangles with
// mitred joins (bevelled where the angle is sharp).
#include <vector>

#include "engine/scene/Graphic.h"

namespace eng {

class LineRenderer : public Cloneable<LineRenderer, Graphic> {
 public:
  const char* typeName() const override { return "LineRenderer"; }

  std::vector<Vec3> points;  // world space
  float startWidth = 0.05f;  // world units
  float endWidth = 0.05f;
  int sortingOrder = 0;

  // The line's triangles on the x-z plane (x, z), worked out again only when
  // the points or the widths change: the camera moves them, not their shape.
  // every > 1: through every n-th point only (the last always), for a line seen
  // from so far that its fine steps would be smaller than a pixel.
  const std::vector<Vec2>& worldTriangles(int every = 1) const;

 private:
  struct Shape {
    std::vector<Vec3> points;
    float start = -1, end = -1;
    int every = 0;
    std::vector<Vec2> triangles;
  };
  mutable Shape fine_, coarse_;
};

// Triangles of a polyline in screen space, widths in pixels (pure, for tests).
std::vector<Vec2> polylineTriangles(const std::vector<Vec2>& points, float startWidth, float endWidth);

}  // namespace eng
