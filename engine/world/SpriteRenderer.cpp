/*
 * Keeps the path even when there is no engine; the sprite is then null.
 */
#include "engine/world/SpriteRenderer.h"

#include "engine/Engine.h"

namespace eng {

void SpriteRenderer::setSprite(const std::string& path) {
  spritePath = path;
  Engine* e = engine();
  sprite = e ? e->sprite(path) : nullptr;
}

}  // namespace eng
