#pragma once
// A tappable control. Its look comes from the Image on the same node: while
// pressed it shows `pressedSprite` when set, else the Image colour times `pressedTint`.
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/PointerEvents.h"

namespace eng {

class Button : public Cloneable<Button, Component>, public IPointerTarget {
 public:
  const char* typeName() const override { return "Button"; }

  bool interactable = true;
  std::vector<std::function<void()>> onClick;
  std::string pressedSprite;  // resource path; empty: tint instead
  Color pressedTint{0.78f, 0.78f, 0.78f, 1};
  Color disabledTint{0.78f, 0.78f, 0.78f, 0.5f};

  bool pressed() const { return pressed_; }
  // Runs the listeners as a tap would (copies first: a listener may change the list).
  void invokeClick();

  void pointerDown(const PointerEvent&) override;
  void pointerUp(const PointerEvent&) override;
  void pointerClick(const PointerEvent&) override;
  bool acceptsPointer() const override { return enabled; }

 private:
  bool pressed_ = false;
};

}  // namespace eng
