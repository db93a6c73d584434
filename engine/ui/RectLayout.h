#pragma once
// Rect layout of canvas nodes: a node's rect is resolved from its parent's rect
// with anchors, pivot, size delta and anchored position; scale and rotation apply
// about the pivot and are inherited. Canvas units, y up, origin bottom-left.
#include <array>

#include "engine/core/Math.h"

namespace eng {

class Node;

// x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Affine2 {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Vec2 applyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  Affine2 operator*(const Affine2& o) const;  // this after o
  Affine2 inverse() const;  // all zero when singular (a node scaled to nothing)
  bool invertible() const { return a * d - b * c != 0; }
  static Affine2 translate(Vec2 t);
  static Affine2 rotate(float degreesCounterClockwise);
  static Affine2 scale(Vec2 s);
  // Length of the transformed unit axes and the angle of the x axis.
  Vec2 axisScale() const;
  float rotationDeg() const;
};

namespace layout {

// Rect of a node without a parent: the engine's canvas size for the canvas root,
// the 720x1280 reference for a detached template.
Rect rootParentRect(const Node& root);

// Rect of `node` in its parent's space, given the parent's local rect.
Rect rectInParent(const Node& node, const Rect& parentLocal);
// The node's rect in its own space (pivot at the origin).
Rect localRect(const Node& node);
Rect localRectFromParent(const Node& node, const Rect& parentLocal);
// Own space -> parent space (translate to the pivot point, rotate, scale).
Affine2 localToParent(const Node& node, const Rect& parentLocal);
// Own space -> canvas space, through every ancestor.
Affine2 localToCanvas(const Node& node);
// Corners in canvas space: bottom-left, top-left, top-right, bottom-right.
std::array<Vec2, 4> canvasCorners(const Node& node);
// Axis-aligned bounds in canvas space.
Rect canvasBounds(const Node& node);
bool containsCanvasPoint(const Node& node, Vec2 canvasPoint);
// Centre of the node's rect in canvas space.
Vec2 canvasCenter(const Node& node);

}  // namespace layout
}  // namespace eng
