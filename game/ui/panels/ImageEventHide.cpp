/*
 * Hides a chosen node while the picture is pressed and shows it again on release.
 */
#include "game/ui/panels/ImageEventHide.h"

#include "engine/Engine.h"
#include "game/scene/services/AudioManager.h"

namespace hl {

eng::Node* ImageEventHide::HideRoot() {
  // A node set directly takes precedence over the path. A failed lookup leaves the pointer null,
  // so the next press tries again.
  if (!uiHideRoot && !hideRootPath.empty() && engine()) uiHideRoot = engine()->canvas().find(hideRootPath);
  return uiHideRoot;
}

void ImageEventHide::pointerDown(const eng::PointerEvent&) {
  AudioManager::Instance().PlayEffectAudio();
  if (eng::Node* n = HideRoot()) n->setActive(false);
}

void ImageEventHide::pointerUp(const eng::PointerEvent&) {
  if (eng::Node* n = HideRoot()) n->setActive(true);
}

}  // namespace hl
