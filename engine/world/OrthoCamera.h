#pragma once
// The world camera: orthographic, looking straight down -y onto the x-z plane.
// Screen right = +x, screen up = +z. It draws into a part of the canvas (all of it
// unless the game narrows it to the space its controls leave free).
#include "engine/core/Math.h"

namespace eng {

class Engine;
class Collider;

class OrthoCamera {
 public:
  explicit OrthoCamera(Engine& engine) : engine_(engine) {}

  Vec3 position{0, 10, 0};
  float orthographicSize = 5;  // half the view height in world units

  // The view as a perspective camera at this height would frame the ground: the
  // vertical field of view in degrees maps to orthographicSize = y * tan(fov / 2).
  float fieldOfView() const;
  void setFieldOfView(float degrees);

  // The part of the canvas the world shows through, canvas units (y up); an
  // empty rect: the whole canvas.
  Rect canvasView;

  Rect viewport() const;           // output pixels of canvasView, centred on `position`
  // From the whole canvas height, so a narrower view shows less of the world
  // at the same scale instead of shrinking it.
  float pixelsPerUnit() const;
  // Half the width and height of what the view shows, world units.
  Vec2 visibleHalfSize() const;
  Vec2 worldToScreen(Vec3 world) const;
  Vec3 screenToWorld(Vec2 screen) const;  // on the plane y = 0
  // Topmost collider under the point whose node layer is in the mask
  // (bit 1 << layer): highest y first, then last in tree order.
  Collider* raycast(Vec2 screen, unsigned layerMask = ~0u) const;

 private:
  Engine& engine_;
};

}  // namespace eng
