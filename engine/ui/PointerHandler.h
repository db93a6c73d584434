#pragma once
// Callbacks for press, release and click on a canvas node or a world node with a Collider.
#include <functional>

#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

namespace eng {

class PointerHandler : public Cloneable<PointerHandler, Component>, public IPointerTarget {
 public:
  const char* typeName() const override { return "PointerHandler"; }

  std::function<void(const PointerEvent&)> onPointerDown;
  std::function<void(const PointerEvent&)> onPointerUp;
  std::function<void(const PointerEvent&)> onClick;

  void pointerDown(const PointerEvent& e) override { if (onPointerDown) onPointerDown(e); }
  void pointerUp(const PointerEvent& e) override { if (onPointerUp) onPointerUp(e); }
  void pointerClick(const PointerEvent& e) override { if (onClick) onClick(e); }
  bool acceptsPointer() const override { return enabled; }
};

}  // namespace eng
