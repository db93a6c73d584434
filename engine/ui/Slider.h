#pragma once
// A horizontal slider: the fill node's right anchor and the handle's anchors follow
// the normalised value. Pressing or dragging sets the value from the pointer.
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

namespace eng {

class Slider : public Cloneable<Slider, Component>, public IPointerTarget, public IDragTarget {
 public:
  const char* typeName() const override { return "Slider"; }

  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  bool interactable = true;
  std::string fillPath = "Fill Area/Fill";            // relative to the slider's node
  std::string handlePath = "Handle Slide Area/Handle";
  std::vector<std::function<void(float)>> onValueChanged;

  float value() const { return value_; }
  float normalizedValue() const;
  // Clamps (and rounds with wholeNumbers), moves fill and handle, notifies on change.
  void setValue(float v);
  void setValueWithoutNotify(float v);
  // Moves fill and handle to the current value (after cloning or loading).
  void apply();

  void pointerDown(const PointerEvent& e) override;
  void drag(const PointerEvent& e) override;
  bool dragsImmediately() const override { return true; }
  bool acceptsPointer() const override { return enabled; }
  bool acceptsDrag() const override { return enabled && interactable; }

 private:
  void setFromPointer(Vec2 canvasPoint);
  float value_ = 0;
};

}  // namespace eng
