/*
 * Scrolls by moving the content node and then pulling it back so it covers the viewport. Drags,
 * scrollBy and both position setters end in clamp(), which can also be called alone after sizes
 * change. Measurements use axis-aligned canvas bounds, and moveInCanvas converts the resulting
 * offsets into the content's parent space.
 */
#include "engine/ui/ScrollView.h"

#include "engine/scene/Node.h"
#include "engine/ui/RectLayout.h"

namespace eng {

Node* ScrollView::content() const { return node() ? node()->find(contentPath) : nullptr; }

Node* ScrollView::viewport() const {
  if (!node()) return nullptr;
  if (viewportPath.empty()) return node();
  Node* v = node()->find(viewportPath);
  return v ? v : node();
}

namespace {

// Moves `n` by a canvas-space vector.
void moveInCanvas(Node& n, Vec2 canvasDelta) {
  if (!n.parent()) return;
  // Position is in the parent's units, so the vector goes through the parent's inverse: under a
  // parent scaled by 2, 10 canvas units become 5. A parent scaled to zero has an all-zero inverse,
  // and the node stays put.
  Vec2 d = layout::localToCanvas(*n.parent()).inverse().applyVector(canvasDelta);
  n.position.x += d.x;
  n.position.y += d.y;
}

}  // namespace

void ScrollView::scrollBy(Vec2 delta) {
  Node* c = content();
  if (!c) return;
  if (!horizontal) delta.x = 0;
  if (!vertical) delta.y = 0;
  moveInCanvas(*c, delta);
  clamp();
}

void ScrollView::clamp() {
  Node* c = content();
  Node* v = viewport();
  if (!c || !v) return;
  Rect cb = layout::canvasBounds(*c);
  Rect vb = layout::canvasBounds(*v);
  Vec2 fix{0, 0};
  if (vertical) {
    float cTop = cb.y + cb.h, vTop = vb.y + vb.h;
    if (cb.h <= vb.h) fix.y = vTop - cTop;                  // short lists stick to the top
    else if (cTop < vTop) fix.y = vTop - cTop;              // gap above
    else if (cb.y > vb.y) fix.y = vb.y - cb.y;              // gap below
  }
  if (horizontal) {
    if (cb.w <= vb.w) fix.x = vb.x - cb.x;
    else if (cb.x > vb.x) fix.x = vb.x - cb.x;
    else if (cb.x + cb.w < vb.x + vb.w) fix.x = (vb.x + vb.w) - (cb.x + cb.w);
  }
  if (fix.x != 0 || fix.y != 0) moveInCanvas(*c, fix);
}

float ScrollView::verticalNormalizedPosition() const {
  Node* c = content();
  Node* v = viewport();
  if (!c || !v) return 1;
  Rect cb = layout::canvasBounds(*c), vb = layout::canvasBounds(*v);
  if (cb.h <= vb.h) return 1;
  // 1 is the top and 0 the bottom. Content 1000 high in a 400 viewport, its top 150 above the
  // viewport's, gives 1 - 150 / 600 = 0.75.
  return 1 - ((cb.y + cb.h) - (vb.y + vb.h)) / (cb.h - vb.h);
}

void ScrollView::setVerticalNormalizedPosition(float t) {
  Node* c = content();
  Node* v = viewport();
  if (!c || !v) return;
  Rect cb = layout::canvasBounds(*c), vb = layout::canvasBounds(*v);
  if (cb.h <= vb.h) return clamp();
  // Inverse of the getter; a t outside 0 to 1 is pulled back by clamp().
  float wantTop = (vb.y + vb.h) + (1 - t) * (cb.h - vb.h);
  moveInCanvas(*c, {0, wantTop - (cb.y + cb.h)});
  clamp();
}

float ScrollView::horizontalNormalizedPosition() const {
  Node* c = content();
  Node* v = viewport();
  if (!c || !v) return 0;
  Rect cb = layout::canvasBounds(*c), vb = layout::canvasBounds(*v);
  if (cb.w <= vb.w) return 0;
  // Runs the other way from the vertical value: 0 is the left end, 1 the right.
  return (vb.x - cb.x) / (cb.w - vb.w);
}

void ScrollView::setHorizontalNormalizedPosition(float t) {
  Node* c = content();
  Node* v = viewport();
  if (!c || !v) return;
  Rect cb = layout::canvasBounds(*c), vb = layout::canvasBounds(*v);
  if (cb.w <= vb.w) return clamp();
  float wantLeft = vb.x - t * (cb.w - vb.w);
  moveInCanvas(*c, {wantLeft - cb.x, 0});
  clamp();
}

void ScrollView::drag(const PointerEvent& e) { scrollBy(e.delta); }

}  // namespace eng
