#pragma once
// The one list of the game's panels: which asset, which PanelManager slot, which
// dialog system, where it is bound at start-up and whether it counts as an open
// dialog for the clock. The panel registry reads it through PanelManager::UseDialogs.
#include "game/ui/panels/DialogRow.h"

namespace hl {

const DialogList& DialogTable();

}  // namespace hl
