#pragma once
// A label in the world (names on the family tree). Lines break at '\n' only.
#include <string>

#include "engine/scene/Graphic.h"
#include "engine/ui/Text.h"

namespace eng {

class TextMesh : public Cloneable<TextMesh, Graphic> {
 public:
  const char* typeName() const override { return "TextMesh"; }

  std::string text;
  float characterSize = 0.3f;  // em height in world units, before the node's scale
  TextAnchor anchor = TextAnchor::MiddleCenter;
  bool richText = true;
  int sortingOrder = 0;
};

}  // namespace eng
