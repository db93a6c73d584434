/*
 * Turns presses and drags into a slider value and mirrors that value onto the fill and handle
 * anchors. Both pointer events go through setFromPointer to setValue, which stores the value,
 * moves the nodes and then notifies. Fill and handle are looked up by path on each apply, and a
 * missing one is skipped.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"
#include "engine/ui/RectLayout.h"

namespace eng {

float Slider::normalizedValue() const {
  if (maxValue == minValue) return 0;
  return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::setValueWithoutNotify(float v) {
  // The limits may be given in reverse, but std::clamp needs the lower one first.
  float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = std::clamp(v, lo, hi);
  if (wholeNumbers) v = std::round(v);
  value_ = v;
  apply();
}

void Slider::setValue(float v) {
  float before = value_;
  setValueWithoutNotify(v);
  // Compared after clamping and rounding, so a drag within the same whole number notifies nobody.
  if (value_ == before) return;
  // Runs over a copy, so a listener may add or remove listeners during the loop.
  auto listeners = onValueChanged;
  for (auto& fn : listeners)
    if (fn) fn(value_);
}

void Slider::apply() {
  Node* n = node();
  if (!n) return;
  float t = normalizedValue();
  if (Node* fill = n->find(fillPath)) fill->rect.anchorMax.x = t;
  if (Node* handle = n->find(handlePath)) handle->rect.anchorMin.x = handle->rect.anchorMax.x = t;
}

void Slider::setFromPointer(Vec2 canvasPoint) {
  Node* n = node();
  if (!n || !interactable) return;
  // The handle moves within its parent (the slide area); without one, the slider's rect.
  Node* area = n;
  if (Node* handle = n->find(handlePath); handle && handle->parent()) area = handle->parent();
  Vec2 local = layout::localToCanvas(*area).inverse().apply(canvasPoint);
  Rect r = layout::localRect(*area);
  float t = r.w > 0 ? std::clamp((local.x - r.x) / r.w, 0.0f, 1.0f) : 0.0f;
  // With limits 10 and 20, a pointer a quarter of the way across gives 12.5.
  setValue(minValue + (maxValue - minValue) * t);
}

void Slider::pointerDown(const PointerEvent& e) { setFromPointer(e.canvas); }
void Slider::drag(const PointerEvent& e) { setFromPointer(e.canvas); }

}  // namespace eng
