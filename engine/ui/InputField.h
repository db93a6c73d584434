#pragma once
// A one-line text entry. A tap focuses it; while focused it takes the typed text,
// backspaces and enter from Input (through the event system). Its child text node
// shows the text, its placeholder node shows while the text is empty.
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

namespace eng {

class InputField : public Cloneable<InputField, Component>, public IPointerTarget {
 public:
  const char* typeName() const override { return "InputField"; }

  int characterLimit = 0;  // in characters; 0: no limit
  bool interactable = true;
  std::string textPath = "Text";
  std::string placeholderPath = "Placeholder";
  std::vector<std::function<void(const std::string&)>> onValueChanged;
  std::vector<std::function<void(const std::string&)>> onEndEdit;

  const std::string& text() const { return text_; }
  // Applies the limit, updates the text and placeholder nodes, notifies on change.
  void setText(const std::string& t);
  void setTextWithoutNotify(const std::string& t);
  bool focused() const { return focused_; }
  void focus();
  // Ends editing (notifies onEndEdit).
  void endEdit();

  // Called by the event system while focused.
  void typeText(const std::string& utf8);
  void backspace();

  void pointerClick(const PointerEvent&) override;
  bool acceptsPointer() const override { return enabled; }
  // Refreshes the child labels from the text.
  void apply();

 private:
  std::string text_;
  bool focused_ = false;
};

}  // namespace eng
