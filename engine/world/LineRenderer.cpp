/*
 * Turns a polyline into a flat triangle list, its width tapering with distance travelled.
 * polylineTriangles first works out the edge offsets of every segment, then emits two triangles
 * per segment and extra wedges at sharp corners. worldTriangles feeds it the x-z points and caches
 * the result.
 */
#include "engine/world/LineRenderer.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

Vec2 normalized(Vec2 v) {
  float l = v.length();
  return l > 0 ? Vec2{v.x / l, v.y / l} : Vec2{0, 0};
}

Vec2 perp(Vec2 d) { return {-d.y, d.x}; }

float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

void tri(std::vector<Vec2>& out, Vec2 a, Vec2 b, Vec2 c) {
  out.push_back(a);
  out.push_back(b);
  out.push_back(c);
}

}  // namespace

std::vector<Vec2> polylineTriangles(const std::vector<Vec2>& input, float startWidth, float endWidth) {
  std::vector<Vec2> pts;
  // Comparing with the last kept point leaves every segment longer than 1e-4, so each has a usable
  // direction.
  for (const Vec2& p : input)
    if (pts.empty() || (p - pts.back()).length() > 1e-4f) pts.push_back(p);
  std::vector<Vec2> out;
  if (pts.size() < 2) return out;

  float total = 0;
  std::vector<float> along{0};
  for (size_t i = 1; i < pts.size(); ++i) along.push_back(total += (pts[i] - pts[i - 1]).length());
  auto halfWidth = [&](size_t i) {
    float t = total > 0 ? along[i] / total : 0;
    return 0.5f * (startWidth + (endWidth - startWidth) * t);
  };

  std::vector<Vec2> normals;  // one per segment
  for (size_t i = 0; i + 1 < pts.size(); ++i) normals.push_back(perp(normalized(pts[i + 1] - pts[i])));

  // Offset of each segment's two ends (left side; the right is the mirror).
  std::vector<Vec2> startOff(normals.size()), endOff(normals.size());
  std::vector<bool> bevel(pts.size(), false);
  for (size_t i = 0; i < pts.size(); ++i) {
    float hw = halfWidth(i);
    if (i == 0) {
      startOff[0] = normals[0] * hw;
      continue;
    }
    if (i + 1 == pts.size()) {
      endOff[i - 1] = normals[i - 1] * hw;
      continue;
    }
    Vec2 n0 = normals[i - 1], n1 = normals[i];
    Vec2 m = normalized(n0 + n1);
    float c = dot(m, n0);
    // c is the cosine of half the turn: a right angle gives 0.707, putting the corner 1.41
    // half-widths out. The limit keeps that below 2, and a full reversal, where the normals cancel
    // and c is 0, never reaches the division.
    if (c > 0.5f) {
      // Mitre: both segments share the corner points.
      endOff[i - 1] = startOff[i] = m * (hw / c);
    } else {
      // Too sharp for a mitre: square ends and a bevel wedge on each side.
      endOff[i - 1] = n0 * hw;
      startOff[i] = n1 * hw;
      bevel[i] = true;
    }
  }
  for (size_t s = 0; s < normals.size(); ++s) {
    Vec2 a = pts[s], b = pts[s + 1];
    Vec2 al = a + startOff[s], ar = a - startOff[s], bl = b + endOff[s], br = b - endOff[s];
    tri(out, al, ar, br);
    tri(out, al, br, bl);
  }
  for (size_t i = 1; i + 1 < pts.size(); ++i) {
    if (!bevel[i]) continue;
    Vec2 p = pts[i];
    tri(out, p, p + endOff[i - 1], p + startOff[i]);
    tri(out, p, p - endOff[i - 1], p - startOff[i]);
  }
  return out;
}

const std::vector<Vec2>& LineRenderer::worldTriangles(int every) const {
  every = std::max(1, every);
  Shape& s = every == 1 ? fine_ : coarse_;
  // The slot keeps the points it was built from, so edits in place trigger a rebuild. Every step
  // above 1 shares coarse_, so alternating between two such steps rebuilds each time.
  if (points != s.points || startWidth != s.start || endWidth != s.end || every != s.every) {
    std::vector<Vec2> flat;
    flat.reserve(points.size() / static_cast<size_t>(every) + 2);
    for (size_t i = 0; i < points.size(); i += static_cast<size_t>(every)) flat.push_back({points[i].x, points[i].z});
    // Keeps the line's real end when thinning: 6 points with every = 3 give indices 0 and 3, then
    // 5 is added; 7 points already end on 6.
    if (!points.empty() && (points.size() - 1) % static_cast<size_t>(every) != 0)
      flat.push_back({points.back().x, points.back().z});
    s.triangles = polylineTriangles(flat, startWidth, endWidth);
    s.points = points;
    s.start = startWidth;
    s.end = endWidth;
    s.every = every;
  }
  return s.triangles;
}

}  // namespace eng
