#pragma once
// The save slots' files and lock values as the slot rules reach them: the save
// service's files in the data folder and its key-value store.
#include "game/rules/saveslots/SaveSlots.h"

namespace hl {

class SaveSlotStore : public saveslots::SlotStore {
 public:
  int CurrentSlot() const override;
  int LockState(int id) const override;
  void SetLockState(int id, int value) override;
  saveslots::SlotFile ReadSlot(int id) const override;
  bool WriteCurrent() override;
  void MakeCurrent(int id, std::shared_ptr<PlayerSaveData> save) override;
};

}  // namespace hl
