/*
 * Keeps one string as the field's text and routes typing and backspace through setText, which
 * filters the new value, refreshes the child nodes and tells the change listeners only if the
 * stored text differs. Both do nothing until focus() has succeeded, and endEdit() reports once per
 * focus.
 */
#include "engine/ui/InputField.h"

#include "engine/scene/Node.h"
#include "engine/ui/LineBreaker.h"
#include "engine/ui/Text.h"

namespace eng {

namespace {

std::string limited(const std::string& t, int limit) {
  std::u32string cps = decodeUtf8(t);
  std::erase_if(cps, [](char32_t c) { return c == U'\n' || c == U'\r'; });
  if (limit > 0 && cps.size() > static_cast<size_t>(limit)) cps.resize(static_cast<size_t>(limit));
  return encodeUtf8(cps);
}

}  // namespace

void InputField::setTextWithoutNotify(const std::string& t) {
  text_ = limited(t, characterLimit);
  apply();
}

void InputField::setText(const std::string& t) {
  std::string before = text_;
  setTextWithoutNotify(t);
  if (text_ == before) return;
  // Loops over a copy, so a listener may add or remove listeners without invalidating the
  // iteration.
  auto listeners = onValueChanged;
  for (auto& fn : listeners)
    if (fn) fn(text_);
}

void InputField::apply() {
  Node* n = node();
  if (!n) return;
  if (Node* t = n->find(textPath))
    if (auto* label = t->getComponent<Text>()) label->text = text_;
  if (Node* p = n->find(placeholderPath)) p->setActive(text_.empty());
}

void InputField::focus() {
  if (interactable) focused_ = true;
}

void InputField::endEdit() {
  if (!focused_) return;
  focused_ = false;
  auto listeners = onEndEdit;
  for (auto& fn : listeners)
    if (fn) fn(text_);
}

void InputField::typeText(const std::string& utf8) {
  if (!focused_ || utf8.empty()) return;
  setText(text_ + utf8);
}

void InputField::backspace() {
  if (!focused_ || text_.empty()) return;
  std::u32string cps = decodeUtf8(text_);
  // Removes a whole code point, since cutting one byte could leave broken UTF-8.
  cps.pop_back();
  setText(encodeUtf8(cps));
}

void InputField::pointerClick(const PointerEvent&) { focus(); }

}  // namespace eng
