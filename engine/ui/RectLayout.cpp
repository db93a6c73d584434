/*
 * Turns anchors, pivot, size and position into rectangles and affine transforms. Everything rests
 * on resolve, which needs the parent's local rect, so queries about canvas space first recurse to
 * the root and then compose transforms on the way back down. Nothing is cached: each call reads
 * the nodes' current values and costs a walk over all ancestors.
 */
#include "engine/ui/RectLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/scene/Node.h"

namespace eng {

// The product applies o first and then this, so o's translation also passes through this matrix's
// linear part.
Affine2 Affine2::operator*(const Affine2& o) const {
  Affine2 r;
  r.a = a * o.a + c * o.b;
  r.b = b * o.a + d * o.b;
  r.c = a * o.c + c * o.d;
  r.d = b * o.c + d * o.d;
  r.tx = a * o.tx + c * o.ty + tx;
  r.ty = b * o.tx + d * o.ty + ty;
  return r;
}

Affine2 Affine2::inverse() const {
  float det = a * d - b * c;
  if (det == 0) return Affine2{0, 0, 0, 0, 0, 0};
  float id = 1 / det;
  Affine2 r;
  r.a = d * id;
  r.b = -b * id;
  r.c = -c * id;
  r.d = a * id;
  // Undoes the translation after the linear part has been inverted: the new offset is minus the
  // inverse linear part applied to (tx, ty).
  r.tx = -(r.a * tx + r.c * ty);
  r.ty = -(r.b * tx + r.d * ty);
  return r;
}

Affine2 Affine2::translate(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }

Affine2 Affine2::rotate(float deg) {
  float r = deg * 3.14159265358979f / 180.0f;
  float cs = std::cos(r), sn = std::sin(r);
  return {cs, sn, -sn, cs, 0, 0};
}

Affine2 Affine2::scale(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }

Vec2 Affine2::axisScale() const { return {std::sqrt(a * a + b * b), std::sqrt(c * c + d * d)}; }

float Affine2::rotationDeg() const { return std::atan2(b, a) * 180.0f / 3.14159265358979f; }

namespace layout {

Rect rootParentRect(const Node& root) {
  Engine* e = root.engine();
  Vec2 size = e ? e->canvasSize() : Vec2{720, 1280};
  return {0, 0, size.x, size.y};
}

namespace {

struct Resolved {
  Vec2 pivotPoint;  // in the parent's space
  Vec2 size;
};

// The size is added to the span between the anchors. In a 720x1280 parent, anchors (0,0) to (1,1)
// with size (-40,-40) give 680x1240; with equal anchors the span is zero and the size stands
// alone. The position offsets the pivot from the matching fraction of the anchor span.
Resolved resolve(const Node& n, const Rect& parent) {
  const RectLayout& r = n.rect;
  Vec2 amin{parent.x + parent.w * r.anchorMin.x, parent.y + parent.h * r.anchorMin.y};
  Vec2 amax{parent.x + parent.w * r.anchorMax.x, parent.y + parent.h * r.anchorMax.y};
  Vec2 span = amax - amin;
  Vec2 size = span + r.size;
  Vec2 ref{amin.x + span.x * r.pivot.x, amin.y + span.y * r.pivot.y};
  return {{ref.x + n.position.x, ref.y + n.position.y}, size};
}

}  // namespace

// Ignores the node's own scale and rotation; those enter only through localToParent.
Rect rectInParent(const Node& node, const Rect& parentLocal) {
  Resolved rs = resolve(node, parentLocal);
  return {rs.pivotPoint.x - rs.size.x * node.rect.pivot.x, rs.pivotPoint.y - rs.size.y * node.rect.pivot.y,
          rs.size.x, rs.size.y};
}

Rect localRectFromParent(const Node& node, const Rect& parentLocal) {
  Resolved rs = resolve(node, parentLocal);
  return {-rs.size.x * node.rect.pivot.x, -rs.size.y * node.rect.pivot.y, rs.size.x, rs.size.y};
}

Rect localRect(const Node& node) {
  if (!node.parent()) return localRectFromParent(node, rootParentRect(node));
  return localRectFromParent(node, localRect(*node.parent()));
}

Affine2 localToParent(const Node& node, const Rect& parentLocal) {
  // Read right to left: scale and rotate about the origin, which is the pivot in local space, then
  // move the pivot to its place in the parent.
  Resolved rs = resolve(node, parentLocal);
  return Affine2::translate(rs.pivotPoint) * Affine2::rotate(node.rotation) *
         Affine2::scale({node.scale.x, node.scale.y});
}

namespace {

// Local rect and local-to-canvas transform together, in one walk up the tree
// (apart, each parent's rect would be resolved again at every level).
void placeInCanvas(const Node& node, Rect& local, Affine2& toCanvas) {
  if (!node.parent()) {
    Rect root = rootParentRect(node);
    local = localRectFromParent(node, root);
    toCanvas = localToParent(node, root);
    return;
  }
  Rect parentLocal;
  Affine2 parentToCanvas;
  placeInCanvas(*node.parent(), parentLocal, parentToCanvas);
  // The parent's rect must be its local one, with its pivot at the origin, because the child's
  // transform maps into that same space.
  local = localRectFromParent(node, parentLocal);
  toCanvas = parentToCanvas * localToParent(node, parentLocal);
}

}  // namespace

Affine2 localToCanvas(const Node& node) {
  Rect local;
  Affine2 m;
  placeInCanvas(node, local, m);
  return m;
}

std::array<Vec2, 4> canvasCorners(const Node& node) {
  Rect r;
  Affine2 m;
  placeInCanvas(node, r, m);
  return {m.apply({r.x, r.y}), m.apply({r.x, r.y + r.h}), m.apply({r.x + r.w, r.y + r.h}),
          m.apply({r.x + r.w, r.y})};
}

// Takes the extremes of all four corners, since rotation or negative scale can make any of them
// the outermost. A 100x100 node turned by 45 degrees has bounds about 141 wide.
Rect canvasBounds(const Node& node) {
  auto c = canvasCorners(node);
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (auto& p : c) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

bool containsCanvasPoint(const Node& node, Vec2 p) {
  Rect r;
  Affine2 m;
  placeInCanvas(node, r, m);
  if (!m.invertible()) return false;  // scaled to nothing: covers no point
  // Tests in the node's own space, so a rotated node is hit by its true shape and not by its
  // bounds; the edges count as inside.
  Vec2 local = m.inverse().apply(p);
  return local.x >= r.x && local.x <= r.x + r.w && local.y >= r.y && local.y <= r.y + r.h;
}

Vec2 canvasCenter(const Node& node) {
  Rect r;
  Affine2 m;
  placeInCanvas(node, r, m);
  return m.apply({r.x + r.w * 0.5f, r.y + r.h * 0.5f});
}

}  // namespace layout
}  // namespace eng
