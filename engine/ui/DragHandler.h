#pragma once
// Drag callbacks for a canvas node or a world node with a Collider.
#include <functional>

#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

namespace eng {

class DragHandler : public Cloneable<DragHandler, Component>, public IDragTarget {
 public:
  const char* typeName() const override { return "DragHandler"; }

  std::function<void(const PointerEvent&)> onBeginDrag;
  std::function<void(const PointerEvent&)> onDrag;  // e.delta / e.screenDelta: the move
  std::function<void(const PointerEvent&)> onEndDrag;

  void beginDrag(const PointerEvent& e) override { if (onBeginDrag) onBeginDrag(e); }
  void drag(const PointerEvent& e) override { if (onDrag) onDrag(e); }
  void endDrag(const PointerEvent& e) override { if (onEndDrag) onEndDrag(e); }
  bool acceptsDrag() const override { return enabled; }
};

}  // namespace eng
