#pragma once
// Shrinks a label's font, down to `minSize`, until its text fits the label's
// rect, so a long name or event text never runs outside its panel. The size the
// panel gives the label is the largest it uses.
#include "engine/scene/Component.h"

namespace hl {

class FitText : public eng::Cloneable<FitText, eng::Component> {
 public:
  const char* typeName() const override { return "FitText"; }
  int maxSize = 0;  // 0: the label's own size, taken when first fitted
  int minSize = 20;

  // Sets the font size for the label's current text.
  void Fit();
};

}  // namespace hl
