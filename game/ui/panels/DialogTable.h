#pragma once
// The one list of the game's panels: which asset, which PanelManager slot, which
// dialog system, where it is bound at start-up and whether it counts as an open
// dialog for the clock.
#include <vector>

#include "game/ui/panels/PanelManager.h"

namespace hl {

class SystemBase;

struct DialogRow {
  const char* panel;              // the asset panels/<panel> and its node under the canvas
  eng::Node* PanelManager::*slot;
  SystemBase& (*system)();        // null for the celebration picture
  int bindOrder;                  // place in the start-up binding (0: none)
  bool otherDialog;               // an open one holds the clock (ShowOtherUI)
};

// In drawing order: the main screen at the back, the loading screen and the
// celebration picture in front.
const std::vector<DialogRow>& DialogTable();

// The rows with a dialog system, in the order of the start-up binding.
std::vector<const DialogRow*> DialogsInBindOrder();

}  // namespace hl
