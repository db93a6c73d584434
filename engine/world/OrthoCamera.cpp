/*
 * Maps between world points on the x-z plane and output pixels, and finds the collider under a
 * pixel. Both directions pin `position` to the viewport's centre and share one scale, so they undo
 * each other for points at y = 0. raycast turns its pixel into such a ground point, then walks the
 * node tree, folding transforms from the root down.
 */
#include "engine/world/OrthoCamera.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/world/Collider.h"
#include "engine/world/WorldTransform.h"

namespace eng {

namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.0f;
}

float OrthoCamera::fieldOfView() const {
  if (position.y <= 0) return 0;
  return 2 * std::atan(orthographicSize / position.y) / kDegToRad;
}

void OrthoCamera::setFieldOfView(float degrees) {
  orthographicSize = std::fabs(position.y) * std::tan(degrees * 0.5f * kDegToRad);
}

Rect OrthoCamera::viewport() const {
  Rect whole = engine_.canvasViewport();
  if (canvasView.w <= 0 || canvasView.h <= 0) return whole;
  const float scale = whole.w / engine_.canvasSize().x;
  // Canvas y runs up and screen y down, so the top-left pixel comes from the rect's upper edge, y
  // + h.
  Vec2 tl = engine_.canvasToScreen({canvasView.x, canvasView.y + canvasView.h});
  return {tl.x, tl.y, canvasView.w * scale, canvasView.h * scale};
}

float OrthoCamera::pixelsPerUnit() const {
  Rect whole = engine_.canvasViewport();
  // A canvas 1000 pixels high with size 5 gives 1000 / 10 = 100 pixels per unit. The fallback of 1
  // keeps the divisions by this scale finite.
  return orthographicSize > 0 ? whole.h / (2 * orthographicSize) : 1;
}

Vec2 OrthoCamera::visibleHalfSize() const {
  Rect vp = viewport();
  float ppu = pixelsPerUnit();
  return {vp.w * 0.5f / ppu, vp.h * 0.5f / ppu};
}

Vec2 OrthoCamera::worldToScreen(Vec3 w) const {
  Rect vp = viewport();
  float ppu = pixelsPerUnit();
  return {vp.x + vp.w * 0.5f + (w.x - position.x) * ppu, vp.y + vp.h * 0.5f - (w.z - position.z) * ppu};
}

Vec3 OrthoCamera::screenToWorld(Vec2 s) const {
  Rect vp = viewport();
  float ppu = pixelsPerUnit();
  return {position.x + (s.x - vp.x - vp.w * 0.5f) / ppu, 0, position.z - (s.y - vp.y - vp.h * 0.5f) / ppu};
}

namespace {

// An inactive node hides its whole subtree, while a layer outside the mask skips only the node's
// own colliders. Equal heights replace the best, so the later node wins.
void hitTest(Node& n, const WorldTransform& xf, Vec3 p, unsigned mask, Collider*& best, float& bestY) {
  if (!n.activeSelf()) return;
  if (n.layer >= 0 && n.layer < 32 && (mask & (1u << n.layer))) {
    for (auto& c : n.components()) {
      auto* col = dynamic_cast<Collider*>(c.get());
      if (!col || !col->enabled) continue;
      Vec3 wp = xf.position;
      Vec3 ws = xf.scale;
      float cx = wp.x + col->center.x * ws.x, cz = wp.z + col->center.y * ws.z;
      float hx = std::fabs(col->size.x * ws.x) * 0.5f, hz = std::fabs(col->size.y * ws.z) * 0.5f;
      if (std::fabs(p.x - cx) <= hx && std::fabs(p.z - cz) <= hz && (!best || wp.y >= bestY)) {
        best = col;
        bestY = wp.y;
      }
    }
  }
  for (size_t i = 0; i < n.childCount(); ++i) hitTest(*n.child(i), xf.child(*n.child(i)), p, mask, best, bestY);
}

}  // namespace

Collider* OrthoCamera::raycast(Vec2 screen, unsigned layerMask) const {
  if (!viewport().contains(screen)) return nullptr;
  Vec3 p = screenToWorld(screen);
  Collider* best = nullptr;
  float bestY = 0;
  hitTest(engine_.world(), WorldTransform::ofRoot(engine_.world()), p, layerMask, best, bestY);
  return best;
}

}  // namespace eng
