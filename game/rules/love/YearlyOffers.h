#pragma once
// The new year's love offers, drawn into the save.
#include "game/rules/GameState.h"

namespace hl {

void ReflushLoveEvent(GameState& s, int year);

}  // namespace hl
