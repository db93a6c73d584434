/*
 * Works out rectangle overlap and converts colours between hex text and floats, with 255 standing
 * for 1.0.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cstdio>

namespace eng {

Rect Rect::intersected(const Rect& o) const {
  float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
  float x1 = std::min(x + w, o.x + o.w), y1 = std::min(y + h, o.y + o.h);
  // Rects apart give a negative extent, clamped to zero: spans 0 to 10 and 20 to 25 give x0 20, x1
  // 10, width 0.
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

bool Color::parse(const std::string& text, Color& out) {
  if (text.size() != 7 && text.size() != 9) return false;
  if (text[0] != '#') return false;
  // Alpha starts at 255, so the six-digit form is opaque; out is written only once all digits have
  // parsed.
  unsigned v[4] = {0, 0, 0, 255};
  int n = static_cast<int>(text.size() - 1) / 2;
  for (int i = 0; i < n; ++i) {
    unsigned c = 0;
    for (int k = 0; k < 2; ++k) {
      char ch = text[1 + i * 2 + k];
      c <<= 4;
      if (ch >= '0' && ch <= '9') c |= static_cast<unsigned>(ch - '0');
      else if (ch >= 'a' && ch <= 'f') c |= static_cast<unsigned>(ch - 'a' + 10);
      else if (ch >= 'A' && ch <= 'F') c |= static_cast<unsigned>(ch - 'A' + 10);
      else return false;
    }
    v[i] = c;
  }
  out = {v[0] / 255.0f, v[1] / 255.0f, v[2] / 255.0f, v[3] / 255.0f};
  return true;
}

std::string Color::hex() const {
  auto q = [](float f) {
    // Rounds to nearest before clamping: 0.5 gives 127.5, then 128, printed as 80.
    int i = static_cast<int>(std::lround(f * 255.0f));
    return i < 0 ? 0 : (i > 255 ? 255 : i);
  };
  char buf[10];
  std::snprintf(buf, sizeof buf, "#%02X%02X%02X%02X", q(r), q(g), q(b), q(a));
  return buf;
}

}  // namespace eng
