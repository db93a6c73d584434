#pragma once
// Lets the player peek behind a panel: while the picture is pressed, the
// object it names is hidden.
#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

namespace hl {

class ImageEventHide : public eng::Cloneable<ImageEventHide, eng::Component>, public eng::IPointerTarget {
 public:
  const char* typeName() const override { return "ImageEventHide"; }

  eng::Node* uiHideRoot = nullptr;
  // Set from panel files: the object to hide, as a path below the canvas.
  std::string hideRootPath;

  void pointerDown(const eng::PointerEvent& e) override;
  void pointerUp(const eng::PointerEvent& e) override;
  bool acceptsPointer() const override { return enabled; }

 private:
  eng::Node* HideRoot();
};

}  // namespace hl
