#pragma once
// A new game over the current one: the family's first date and money from the
// tables, an empty queue, and a new save with its founder.
#include <functional>
#include <memory>

#include "game/rules/GameState.h"

namespace hl::newgame {

// Makes the new save with a founder of this sex (PlayerPrefsMgr.StartNewSave):
// person ids and portraits come from the service that owns them.
using MakeSave = std::function<std::shared_ptr<PlayerSaveData>(int founderSex)>;

// Empties the queue and the save's record of it (the running event, the year's
// draw slots, last year's deaths).
void ClearQueue(GameState& s);

// Starts the new family; returns the new save.
std::shared_ptr<PlayerSaveData> Start(GameState& s, int founderSex, const MakeSave& makeSave);

}  // namespace hl::newgame
