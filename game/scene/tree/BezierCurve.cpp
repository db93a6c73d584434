/*
 * Computes the points of one tree link and hands them to a LineRenderer. SetLineRender() is the
 * entry point: it finds or adds the renderer, then draws two points, shifts the previous curve, or
 * samples a new one through ControlPoints() and Evaluate(). The last end points are remembered for
 * the next call to compare with.
 */
#include "game/scene/tree/BezierCurve.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/world/LineRenderer.h"
#include "game/model/GameConfigSetting.h"

namespace hl {

using GC = GameConfigSetting;

// The two fractions place the inner points along the link, and the z offsets push them in opposite
// directions to form the S. For example, with both fractions 0.5 and both offsets 2, a link from z
// 0 to z -10 gets inner points at z -7 and z -3.
std::array<eng::Vec3, 4> BezierCurve::ControlPoints(eng::Vec3 start, eng::Vec3 end) {
  float c1 = std::clamp(GC::RoleLineCurveOne, 0.0f, 1.0f);
  float c2 = std::clamp(GC::RoleLineCurveTwo, 0.0f, 1.0f);
  eng::Vec3 p1 = start + (end - start) * c1;
  p1.z -= GC::RoleLineCurveOneDownMax;
  eng::Vec3 p2 = start + (end - start) * c2;
  p2.z += GC::RoleLineCurveTwoDownMax;
  return {start, p1, p2, end};
}

eng::Vec3 BezierCurve::Evaluate(const std::array<eng::Vec3, 4>& p, float t) {
  using V = eng::Vec3;
  V a = V::lerp(p[0], p[1], t), b = V::lerp(p[1], p[2], t), c = V::lerp(p[2], p[3], t);
  V d = V::lerp(a, b, t), e = V::lerp(b, c, t);
  return V::lerp(d, e, t);
}

// Both ends are included: 4 segments give 5 points, at t 0, 0.25, 0.5, 0.75 and 1. The segment
// count must be above zero, since it is the divisor.
void BezierCurve::Sample(const std::array<eng::Vec3, 4>& p, int segments, std::vector<eng::Vec3>& out) {
  out.resize(static_cast<size_t>(segments) + 1);
  for (int i = 0; i <= segments; ++i)
    out[static_cast<size_t>(i)] = Evaluate(p, static_cast<float>(i) / static_cast<float>(segments));
}

void BezierCurve::SetLineRender(eng::Vec3 start, eng::Vec3 end, bool straightLine) {
  accuracy = GC::RoleLinePointMax;
  if (!lineRenderer) lineRenderer = node()->getComponent<eng::LineRenderer>();
  if (!lineRenderer) {
    // A line made without the template gets the plain link colour; the template
    // carries the colour of the art (its "material").
    lineRenderer = node()->addComponent<eng::LineRenderer>();
    lineRenderer->color = {0, 0, 1, 1};
  }
  lineRenderer->startWidth = GC::RoleLineWidth;
  lineRenderer->endWidth = GC::RoleLineWidth;

  auto& pts = lineRenderer->points;
  if (straightLine) {
    pts = {start, end};
    // Doubling each end keeps a curve evaluated from these control points on the straight segment.
    points = {start, start, end, end};
    boundsMin = {std::min(start.x, end.x), std::min(start.z, end.z)};
    boundsMax = {std::max(start.x, end.x), std::max(start.z, end.z)};
  } else if (haveLast_ && !lastStraight_ && end - start == lastEnd_ - lastStart_ &&
             pts.size() == static_cast<size_t>(accuracy) + 1) {
    // Same span and same point count as the last curve, so moving the old points is enough. An
    // unchanged start gives a zero shift and leaves them untouched.
    eng::Vec3 shift = start - lastStart_;
    if (!(shift == eng::Vec3{})) {
      for (auto& q : pts) q = q + shift;
      boundsMin = boundsMin + eng::Vec2{shift.x, shift.z};
      boundsMax = boundsMax + eng::Vec2{shift.x, shift.z};
    }
    points = ControlPoints(start, end);
  } else {
    points = ControlPoints(start, end);
    Sample(points, accuracy, pts);
    // The extent comes from the sampled points, as control points can lie outside the curve. Its y
    // component holds z.
    boundsMin = boundsMax = {pts[0].x, pts[0].z};
    for (const auto& q : pts) {
      boundsMin = {std::min(boundsMin.x, q.x), std::min(boundsMin.y, q.z)};
      boundsMax = {std::max(boundsMax.x, q.x), std::max(boundsMax.y, q.z)};
    }
  }
  haveLast_ = true;
  lastStraight_ = straightLine;
  lastStart_ = start;
  lastEnd_ = end;
}

}  // namespace hl
