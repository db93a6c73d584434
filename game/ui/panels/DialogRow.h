#pragma once
// A row of the dialog table as the panel registry reads it. The table itself,
// every dialog of the game, is the shell's: it hands it over at start.
#include <vector>

namespace eng {
class Node;
}

namespace hl {

class PanelManager;
class SystemBase;

struct DialogRow {
  const char* panel;              // the asset panels/<panel> and its node under the canvas
  eng::Node* PanelManager::*slot;
  SystemBase& (*system)();        // null for the celebration picture
  int bindOrder;                  // place in the start-up binding (0: none)
  bool otherDialog;               // an open one holds the clock (ShowOtherUI)
};

struct DialogList {
  // In drawing order: the main screen at the back, the loading screen and the
  // celebration picture in front.
  std::vector<DialogRow> rows;
  // Shown once every panel is bound (the loading screen).
  SystemBase& (*firstScreen)() = nullptr;

  // The rows with a dialog system, in the order of the start-up binding.
  std::vector<const DialogRow*> InBindOrder() const;
};

}  // namespace hl
