#pragma once
// Lines up the active children of a canvas node in a row or a column (lists of
// heads, option buttons, log rows) by their rect sizes (scale ignored, so rows
// that pop in with a scale tween stay put), optionally growing the node to fit them so a
// scroll view's content has the right length. Applied by the engine before
// dispatch and drawing, so game code only adds and removes children.
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

namespace eng {

enum class LayoutDirection { Vertical, Horizontal };

struct LayoutPadding {
  float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Cloneable<LayoutGroup, Component> {
 public:
  const char* typeName() const override { return "LayoutGroup"; }

  LayoutDirection direction = LayoutDirection::Vertical;
  float spacing = 0;
  LayoutPadding padding;
  // Where the line of children sits: upper/middle/lower x left/center/right.
  TextAnchor childAlignment = TextAnchor::UpperLeft;
  // Grow this node's size along the direction to hold the children.
  bool fitContent = false;

  // Places the children now (the engine calls it every frame).
  void apply();
};

// Applies every layout group under `root`, deepest first, and keeps scroll
// views' content inside their viewports.
void applyLayouts(class Node& root);

}  // namespace eng
