/*
 * Tracks the pressed state and runs the click listeners from a copy of the list, skipping empty
 * ones.
 */
#include "engine/ui/Button.h"

namespace eng {

void Button::invokeClick() {
  auto listeners = onClick;
  for (auto& fn : listeners)
    if (fn) fn();
}

void Button::pointerDown(const PointerEvent&) { pressed_ = interactable; }
void Button::pointerUp(const PointerEvent&) { pressed_ = false; }

void Button::pointerClick(const PointerEvent&) {
  pressed_ = false;
  // invokeClick() makes no such check, so calling it directly runs the listeners even on a
  // disabled button.
  if (interactable && enabled) invokeClick();
}

}  // namespace eng
