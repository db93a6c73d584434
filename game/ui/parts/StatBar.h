#pragma once
// Every stat bar is coloured by the value it shows, the same way on every
// screen: red at 20 and below, orange up to 50, green above.
#include "engine/core/Math.h"

namespace eng {
class Image;
}

namespace hl {

eng::Color StatsColor(int value);

// The bar (an Image on the tint sprite) filled to value / maximum in the value's colour.
void ShowStatBar(eng::Image* bar, int value, int maximum);

}  // namespace hl
