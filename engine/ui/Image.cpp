#include "engine/ui/Image.h"

#include "engine/Engine.h"

namespace eng {

void Image::setSprite(const std::string& path) {
  spritePath = path;
  Engine* e = engine();
  // Detached (a template being built): the renderer resolves the path later.
  sprite = e ? e->sprite(path) : nullptr;
}

}  // namespace eng
