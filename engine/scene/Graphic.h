#pragma once
// A component that carries a colour: what colour and alpha tweens animate
// (Text, Image, SpriteRenderer, TextMesh, LineRenderer).
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace eng {

class Graphic : public Component {
 public:
  Color color;
};

}  // namespace eng
