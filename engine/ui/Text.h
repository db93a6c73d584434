#pragma once
// A label on the canvas, its lines broken by the Unicode rules inside the node's rect.
#include <string>

#include "engine/scene/Graphic.h"

namespace eng {

enum class TextAnchor {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight
};

enum class HorizontalOverflow { Wrap, Overflow };

struct TextOutline {
  bool enabled = false;
  Color color{0, 0, 0, 1};
  float width = 1;  // output pixels
};

class Text : public Cloneable<Text, Graphic> {
 public:
  const char* typeName() const override { return "Text"; }

  std::string text;
  int fontSize = 24;  // canvas units
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool richText = true;
  TextOutline outline;
  float lineSpacing = 1;  // multiple of the font's line height
  HorizontalOverflow horizontalOverflow = HorizontalOverflow::Wrap;
  // A wrapped label whose words or lines do not fit its rect is drawn smaller
  // (down to kMinShrink of its size) rather than cutting a word or spilling out.
  bool shrinkToFit = true;
  static constexpr float kMinShrink = 0.55f;
  // Labels rarely catch taps; a label over a button is its child and bubbles anyway.
  bool raycastTarget = false;
};

}  // namespace eng
