#pragma once
// Rich text: <color=#RRGGBB>..</color> and <color=#RRGGBBAA>..</color>, nested.
// Anything else that looks like a tag (or a malformed colour) stays literal text,
// and an unclosed tag colours to the end.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

struct RichSpan {
  std::string text;
  Color color;
};

// Spans of the text in order; adjacent text of the same colour is merged.
std::vector<RichSpan> parseRichText(std::string_view utf8, Color base);
// The text without colour tags.
std::string stripRichText(std::string_view utf8);

}  // namespace eng
