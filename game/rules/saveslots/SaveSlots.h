#pragma once
// Save slots: each holds a family of its own. A slot with an unlock kind
// starts locked; its lock value is the advertisements still to watch (kind 1)
// or any non-zero value until its price is paid (kind 2). Switching writes the
// current family first and never touches a slot whose file cannot be read.
#include <memory>
#include <string>

#include "game/rules/GameState.h"

namespace hl::saveslots {

// What a slot's save file holds, as the store read it.
struct SlotFile {
  enum class Kind { Empty, Family, Damaged };
  Kind kind = Kind::Empty;
  std::shared_ptr<PlayerSaveData> save;  // Family
  std::string file;                      // "roletreedata2.json"
  std::string reason;                    // Damaged: what is wrong with it
};

// The slots' files and lock values; the save service keeps them.
class SlotStore {
 public:
  virtual ~SlotStore() = default;
  virtual int CurrentSlot() const = 0;
  virtual int LockState(int id) const = 0;
  virtual void SetLockState(int id, int value) = 0;
  virtual SlotFile ReadSlot(int id) const = 0;
  // Writes the current family (its date too); false when it could not be written.
  virtual bool WriteCurrent() = 0;
  // The slot becomes current with this family (null: it has none yet).
  virtual void MakeCurrent(int id, std::shared_ptr<PlayerSaveData> save) = 0;
};

enum class SlotRefusal { None, UnknownSlot, Current, Locked, NotLocked, WrongUnlock, NotEnoughMoney, EventRunning, Damaged, NotWritten };

inline bool IsLocked(int lockState) { return lockState != 0; }
// Advertisements already watched for a kind-1 slot (the card's "2/3").
inline int AdsWatched(const GameSave& row, int lockState) { return row.Money - lockState; }
const GameSave* FindSlot(const ConfigTables& tables, int id);

// One advertisement watched to its end for a kind-1 slot: one fewer to go.
SlotRefusal AdWatched(GameState& s, SlotStore& store, int id);
// A kind-2 slot bought with the current family's money at its price.
SlotRefusal Buy(GameState& s, SlotStore& store, int id);
// The family of another unlocked slot becomes the current game; the current
// one is written first. A slot without a family asks for a new one.
SlotRefusal SwitchTo(GameState& s, SlotStore& store, int id);

// What a card shows: the first node, in pre-order, with a living member or a
// living spouse; the living people of the tree.
std::shared_ptr<TreeNode> FindTreeNodeData(const std::shared_ptr<TreeNode>& tree);
int GetAllRoleNumber(const std::shared_ptr<TreeNode>& tree);

}  // namespace hl::saveslots
