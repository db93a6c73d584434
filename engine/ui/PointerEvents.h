#pragma once
// What the event system tells the components it dispatches to.
#include "engine/core/Math.h"

namespace eng {

class Node;

struct PointerEvent {
  Vec2 screen;        // output pixels, top-left origin
  Vec2 canvas;        // canvas units, bottom-left origin
  Vec2 delta;         // canvas units since the last drag event
  Vec2 screenDelta;   // output pixels since the last drag event
  Vec2 pressCanvas;   // where the press began
  Node* hit = nullptr;  // the node the raycast hit (may be a child of the handler)
};

// Receives press, release and click.
class IPointerTarget {
 public:
  virtual ~IPointerTarget() = default;
  virtual void pointerDown(const PointerEvent&) {}
  virtual void pointerUp(const PointerEvent&) {}
  virtual void pointerClick(const PointerEvent&) {}
  // False: the target is skipped when bubbling (a disabled component).
  virtual bool acceptsPointer() const { return true; }
};

// Receives drags. `dragsImmediately` skips the threshold (sliders).
class IDragTarget {
 public:
  virtual ~IDragTarget() = default;
  virtual void beginDrag(const PointerEvent&) {}
  virtual void drag(const PointerEvent&) {}
  virtual void endDrag(const PointerEvent&) {}
  virtual bool dragsImmediately() const { return false; }
  virtual bool acceptsDrag() const { return true; }
};

}  // namespace eng
