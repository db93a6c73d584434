#include "game/ui/parts/StatBar.h"

#include <algorithm>

#include "engine/ui/Image.h"

namespace hl {

namespace {
// Grey, so the colour set on the Image is the colour seen.
constexpr const char* kTintSprite = "ui/bar_fill_tint";
}  // namespace

eng::Color StatsColor(int value) {
  if (value <= 20) return {1.0f, 0.28f, 0.28f};
  if (value <= 50) return {1.0f, 0.61f, 0.25f};
  return {0.32f, 0.83f, 0.25f};
}

void ShowStatBar(eng::Image* bar, int value, int maximum) {
  if (!bar) return;
  if (bar->spritePath != kTintSprite) bar->setSprite(kTintSprite);
  bar->fillAmount = maximum > 0 ? std::clamp(value / float(maximum), 0.0f, 1.0f) : 0.0f;
  bar->color = StatsColor(value);
}

}  // namespace hl
