#pragma once
// One link of the family tree: a cubic curve from a parent's down point to a
// child's up point, drawn as a thick line.
#include <array>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace eng {
class LineRenderer;
}

namespace hl {

class BezierCurve : public eng::Cloneable<BezierCurve, eng::Component> {
 public:
  const char* typeName() const override { return "BezierCurve"; }

  eng::LineRenderer* lineRenderer = nullptr;  // found or added on first use
  std::array<eng::Vec3, 4> points{};          // the control points of the last curve
  int accuracy = 200;                         // segments
  // Extent of the drawn points on the tree's plane (x, z), for culling.
  eng::Vec2 boundsMin, boundsMax;

  // Straight: two points. Otherwise accuracy + 1 points on the S-shaped curve.
  void SetLineRender(eng::Vec3 start, eng::Vec3 end, bool straightLine);

  // The control points of the tree's S-shaped link between two points.
  static std::array<eng::Vec3, 4> ControlPoints(eng::Vec3 start, eng::Vec3 end);
  // Cubic curve of four control points at t, by repeated linear interpolation.
  static eng::Vec3 Evaluate(const std::array<eng::Vec3, 4>& p, float t);
  // Fills `out` with segments + 1 points of the curve.
  static void Sample(const std::array<eng::Vec3, 4>& p, int segments, std::vector<eng::Vec3>& out);

 private:
  // The curve's shape depends only on end - start: when a node moves with its
  // parent the points are shifted instead of computed again.
  bool haveLast_ = false;
  bool lastStraight_ = false;
  eng::Vec3 lastStart_, lastEnd_;
};

}  // namespace hl
