#pragma once
// A scrolling list: the content node moves inside the viewport node, clamped so
// it never leaves a gap at the start or end; drawing and taps are clipped to the viewport.
#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

namespace eng {

class ScrollView : public Cloneable<ScrollView, Component>, public IDragTarget {
 public:
  const char* typeName() const override { return "ScrollView"; }

  std::string contentPath = "Viewport/Content";
  std::string viewportPath = "Viewport";  // "" : the scroll view's own node
  bool vertical = true;
  bool horizontal = false;
  bool clip = true;
  float wheelStep = 80;  // canvas units per wheel notch

  Node* content() const;
  Node* viewport() const;
  // Moves the content by a canvas-space delta, then clamps.
  void scrollBy(Vec2 canvasDelta);
  void clamp();
  // 1 = top, 0 = bottom (vertical); 0 = left, 1 = right (horizontal).
  float verticalNormalizedPosition() const;
  void setVerticalNormalizedPosition(float v);
  float horizontalNormalizedPosition() const;
  void setHorizontalNormalizedPosition(float v);

  void drag(const PointerEvent& e) override;
  bool acceptsDrag() const override { return enabled; }
};

}  // namespace eng
