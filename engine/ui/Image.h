#pragma once
// A picture (or a solid rectangle when it has none) filling the node's rect.
#include <string>

#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Graphic.h"

namespace eng {

enum class ImageType { Simple, Sliced, Filled };

class Image : public Cloneable<Image, Graphic> {
 public:
  const char* typeName() const override { return "Image"; }

  // Resource path of the picture ("ui/btn_ok"); `sprite` is resolved from it
  // lazily through the engine's cache when empty.
  std::string spritePath;
  SpriteRef sprite;
  ImageType type = ImageType::Simple;
  float border[4] = {0, 0, 0, 0};  // sliced borders in sprite pixels: left, top, right, bottom
  // Applied whatever the type, so a bar needs no extra setting.
  float fillAmount = 1;
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin = 0;
  bool preserveAspect = false;
  bool raycastTarget = true;

  // Sets path and picture at once (null picture and one logged error when missing).
  void setSprite(const std::string& path);
  void setSprite(SpriteRef s) { sprite = std::move(s); spritePath = sprite ? sprite->path : ""; }
};

}  // namespace eng
