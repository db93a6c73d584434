#pragma once
// The save-slot panel's system: lists the slots and, on a card's tap, unlocks
// a locked slot (its advertisements or its price) or switches to another
// family, through the player's actions.
#include <functional>
#include <string>

#include "game/ui/panels/BaseSystem.h"

namespace hl {

class SaveSystem : public BaseSystem<SaveSystem> {
 public:
  const char* className() const override { return "SaveSystem"; }

  int SelectSaveID = 0;  // the slot last tapped

  void InitData(eng::Node* panel) override { BindPanel(panel); }
  void Show() override;
  void Hide() override { ClosePopup(); }

  // A card was tapped.
  void OnSlotTapped(int id);
  // The switch was applied: the tree is drawn anew and the clock follows the
  // new family; `reopen` (the main screen's start) runs once the panel has closed.
  void ShowSwitchedFamily(std::function<void()> reopen);
};

}  // namespace hl
