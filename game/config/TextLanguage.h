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
  // Keeps the designer's text when the key is empty or has no text.
  void RestartText();

  // Makes the type known to the scene loader; safe to call more than once.
  static void Register();
};

}  // namespace hl
