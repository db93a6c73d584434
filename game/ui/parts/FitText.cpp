/*
 * Lays the label's text out at falling font sizes until the height of all its lines fits the rect,
 * then stores that size.
 */
#include "game/ui/parts/FitText.h"

#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"

namespace hl {

void FitText::Fit() {
  eng::Node* n = node();
  eng::Engine* e = n ? n->engine() : nullptr;
  auto* text = n ? n->getComponent<eng::Text>() : nullptr;
  if (!e || !text) return;
  // Taken once, so later fits start from the original size and a shorter text can grow back.
  if (maxSize == 0) maxSize = text->fontSize;
  const eng::Rect box = eng::layout::localRect(*n);
  eng::IGraphics& g = e->graphics();
  const int face = e->fontFace();
  int size = maxSize;
  // From 30 down to 20 it measures 30, 28, 26, 24 and 22; 20 is then used unmeasured, even if the
  // text still overflows.
  for (; size > minSize; size -= 2) {
    auto lines = eng::layoutLines(
        text->text, text->richText, text->color, box.w,
        [&](char32_t c) {
          std::string s;
          eng::appendUtf8(s, c);
          return g.textWidth(s, size, face);
        },
        [&](std::string_view run) { return g.textWidth(run, size, face); });
    if (lines.size() * g.lineHeight(size, face) * text->lineSpacing <= box.h) break;
  }
  text->fontSize = size;
}

}  // namespace hl
