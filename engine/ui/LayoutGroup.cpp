#include "engine/ui/LayoutGroup.h"

#include "engine/scene/Node.h"
#include "engine/ui/ScrollView.h"

namespace eng {

void LayoutGroup::apply() {
  Node* n = node();
  if (!n) return;
  int ai = static_cast<int>(childAlignment);
  float fx = (ai % 3) * 0.5f;         // 0 left, 0.5 centre, 1 right
  float fy = 1 - (ai / 3) * 0.5f;     // 1 top, 0.5 middle, 0 bottom (canvas y up)
  bool vertical = direction == LayoutDirection::Vertical;

  // Total length of the line, for centring and for fitting.
  float total = 0;
  int count = 0;
  for (auto& c : n->children()) {
    if (!c->activeSelf()) continue;
    // Sizes before scale: a row popping in with a scale tween keeps its place.
    total += vertical ? c->rect.size.y : c->rect.size.x;
    ++count;
  }
  if (count > 1) total += spacing * static_cast<float>(count - 1);
  if (fitContent) {
    if (vertical) n->rect.size.y = total + padding.top + padding.bottom;
    else n->rect.size.x = total + padding.left + padding.right;
  }

  // The line starts at the aligned edge and runs down (vertical) or right.
  float along = 0;
  for (auto& c : n->children()) {
    if (!c->activeSelf()) continue;
    Vec2 size = c->rect.size;
    c->rect.anchorMin = c->rect.anchorMax = {fx, fy};
    c->rect.pivot = {0.5f, 0.5f};
    float padX = fx == 0 ? padding.left : fx == 1 ? -padding.right : 0;
    float padY = fy == 1 ? -padding.top : fy == 0 ? padding.bottom : 0;
    if (vertical) {
      // Centre of this child along y, measured from the anchor line.
      float startY = fy == 1 ? 0 : fy == 0 ? total : total * 0.5f;
      float y = startY - along - size.y * 0.5f;
      c->position.x = padX + (0.5f - fx) * size.x;
      c->position.y = padY + y;
      along += size.y + spacing;
    } else {
      float startX = fx == 0 ? 0 : fx == 1 ? -total : -total * 0.5f;
      float x = startX + along + size.x * 0.5f;
      c->position.x = padX + x;
      c->position.y = padY + (0.5f - fy) * size.y;
      along += size.x + spacing;
    }
  }
}

void applyLayouts(Node& root) {
  if (!root.activeSelf()) return;
  for (auto& c : root.children()) applyLayouts(*c);
  if (auto* g = root.getComponent<LayoutGroup>(); g && g->enabled) g->apply();
  // A list that shrank (or grew) keeps its content inside the viewport.
  if (auto* sv = root.getComponent<ScrollView>(); sv && sv->enabled) sv->clamp();
}

}  // namespace eng
