#pragma once
// A picture lying in the x-z plane, centred on its node.
#include <string>

#include "engine/render/Sprite.h"
#include "engine/scene/Graphic.h"

namespace eng {

class SpriteRenderer : public Cloneable<SpriteRenderer, Graphic> {
 public:
  const char* typeName() const override { return "SpriteRenderer"; }

  std::string spritePath;  // resolved lazily through the engine's cache
  SpriteRef sprite;
  Vec2 size{1, 1};  // world units along x and z, before the node's scale
  int sortingOrder = 0;

  void setSprite(const std::string& path);
};

}  // namespace eng
