/*
 * Each unlock, purchase or switch runs down a chain of checks and returns the first refusal,
 * touching the state or the store only once the checks before that step have passed. The two
 * unlock paths share LockedOfKind, which also hands back the slot's row so that the caller can
 * read Money from it. The tree functions at the end walk a family recursively and take RoleDead ==
 * 0 as alive.
 */
#include "game/rules/saveslots/SaveSlots.h"
#include <algorithm>

namespace hl::saveslots {

const GameSave* FindSlot(const ConfigTables& tables, int id) {
  for (const GameSave* row : tables.gameSavesData)
    if (row && row->ID == id) return row;
  return nullptr;
}

namespace {
// The slot's row, when it is locked with this unlock kind.
SlotRefusal LockedOfKind(const GameState& s, const SlotStore& store, int id, int kind, const GameSave*& row) {
  row = FindSlot(s.tables, id);
  if (!row) return SlotRefusal::UnknownSlot;
  if (!IsLocked(store.LockState(id))) return SlotRefusal::NotLocked;
  if (row->UnLock != kind) return SlotRefusal::WrongUnlock;
  return SlotRefusal::None;
}
}  // namespace

SlotRefusal AdWatched(GameState& s, SlotStore& store, int id) {
  const GameSave* row = nullptr;
  if (SlotRefusal why = LockedOfKind(s, store, id, 1, row); why != SlotRefusal::None) return why;
  // A value outside 1..Money (a hand-edited store) still ends at 0, never below.
  const int left = std::min(store.LockState(id), row->Money) - 1;
  // With Money 3, lock values go 3, 2, 1, 0 and the slot opens at 0. A stored 9 is first cut to 3
  // and becomes 2; a stored -5 becomes -6 and is raised to 0.
  store.SetLockState(id, std::max(left, 0));
  return SlotRefusal::None;
}

SlotRefusal Buy(GameState& s, SlotStore& store, int id) {
  const GameSave* row = nullptr;
  if (SlotRefusal why = LockedOfKind(s, store, id, 2, row); why != SlotRefusal::None) return why;
  const int gold = s.values.ResertRoleFamilyGold();
  // A balance equal to the price is enough and leaves 0.
  if (gold < row->Money) return SlotRefusal::NotEnoughMoney;
  s.values.SetResertRoleFamilyGold(gold - row->Money);
  store.SetLockState(id, 0);
  return SlotRefusal::None;
}

SlotRefusal SwitchTo(GameState& s, SlotStore& store, int id) {
  if (!FindSlot(s.tables, id)) return SlotRefusal::UnknownSlot;
  if (id == store.CurrentSlot()) return SlotRefusal::Current;
  if (IsLocked(store.LockState(id))) return SlotRefusal::Locked;
  // The clears below do not touch triggerEvent, so this refusal is what keeps a current entry from
  // crossing over to the next family.
  if (s.queue.triggerEvent) return SlotRefusal::EventRunning;
  // Read before anything is written, so a damaged target leaves the current family and its queue
  // as they were.
  SlotFile file = store.ReadSlot(id);
  if (file.kind == SlotFile::Kind::Damaged) return SlotRefusal::Damaged;
  if (!store.WriteCurrent()) return SlotRefusal::NotWritten;
  // The queue is the old family's; the new one's is rebuilt from its save.
  s.queue.triggerEventDatas.clear();
  s.queue._GuDingEvent.clear();
  store.MakeCurrent(id, file.kind == SlotFile::Kind::Family ? std::move(file.save) : nullptr);
  return SlotRefusal::None;
}

namespace {
bool Living(const RoleBaseData* r) { return r && r->RoleDead == 0; }
bool LivingMate(const TreeNode& n) {
  return n.familyData && n.familyData->RoleMate == 1 && Living(n.familyData->mateData.get());
}
}  // namespace

std::shared_ptr<TreeNode> FindTreeNodeData(const std::shared_ptr<TreeNode>& tree) {
  // A node without a record ends its branch; its children are not searched.
  if (!tree || !tree->familyData) return nullptr;
  if (Living(tree->familyData.get()) || LivingMate(*tree)) return tree;
  for (const auto& child : tree->Children)
    if (auto found = FindTreeNodeData(child)) return found;
  return nullptr;
}

int GetAllRoleNumber(const std::shared_ptr<TreeNode>& tree) {
  if (!tree || !tree->familyData) return 0;
  int n = Living(tree->familyData.get()) ? 1 + (LivingMate(*tree) ? 1 : 0) : 0;
  for (const auto& child : tree->Children) n += GetAllRoleNumber(child);
  return n;
}

}  // namespace hl::saveslots
