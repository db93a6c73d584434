#pragma once
// A running game's family on the rules alone: the same records, tables and
// queue, with the key-value values in memory, so a game day costs no write to
// the prefs store. Self-played runs and the soak play on it.
#include <memory>

#include "game/rules/GameState.h"

namespace hl::soak {

std::unique_ptr<StandaloneGameState> DetachFromServices(GameState& running);

}  // namespace hl::soak
