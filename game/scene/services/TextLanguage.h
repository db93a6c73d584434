#pragma once
// Puts the current language's text of a key into the Text widget of its node,
// when first shown and again on RestartText. Panel files carry it as
// {"type": "TextLanguage", "NameStr": "<key>"}.
#include <string>

#include "engine/scene/Component.h"

namespace hl {

class TextLanguage : public eng::Cloneable<TextLanguage, eng::Behaviour> {
 public:
  const char* typeName() const override { return "TextLanguage"; }

  std::string NameStr;

  void onCreate() override { RestartText(); }
  // A panel shown before the tables were loaded gets its text on its next showing.
  void onEnable() override {
    if (!filled_) RestartText();
  }
  // Keeps the designer's text when the key is empty or has no text.
  void RestartText();
  bool filled() const { return filled_; }

  // Makes the type known to the scene loader; safe to call more than once.
  static void Register();

 private:
  bool filled_ = false;
};

}  // namespace hl
