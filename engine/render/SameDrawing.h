#pragma once
// Whether two draw commands put the same pixels on the screen: what drew them
// aside, every field that reaches the output is equal.
#include "engine/render/DrawList.h"

namespace eng {

bool drawsSame(const DrawCmd& a, const DrawCmd& b);
// How many leading commands of two lists draw the same, on the same clear and
// viewport; 0 when those differ.
size_t sameLeadingCommands(const DrawList& a, const DrawList& b);

}  // namespace eng
