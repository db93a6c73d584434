/*
 * Copies the node's canvas bounds into the camera's canvasView on enable and every update, and
 * resets it on disable.
 */
#include "engine/ui/WorldViewport.h"

#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/RectLayout.h"
#include "engine/world/OrthoCamera.h"

namespace eng {

void WorldViewport::apply() {
  if (Engine* e = engine(); e && node()) e->camera().canvasView = layout::canvasBounds(*node());
}

void WorldViewport::onDisable() {
  if (Engine* e = engine()) e->camera().canvasView = {};
}

}  // namespace eng
