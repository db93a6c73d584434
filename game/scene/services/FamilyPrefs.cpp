/*
 * Reads and writes the player's values in the key-value store. Slot values use a prefix plus the
 * slot number, such as "RoleFamilyGold_1", and the other values a plain key. The family date also
 * has one place in memory: KeepRoleFamilyTime fills it, reads prefer it to the store, and
 * StoreRoleFamilyTime writes it out and empties it.
 */
#include "game/scene/services/FamilyPrefs.h"

#include "engine/Engine.h"
#include "game/scene/GameContext.h"
#include "game/scene/services/LoadGameCfg.h"

namespace hl {

eng::Prefs& FamilyPrefs::store() const { return GameContext::current().engine().prefs(); }

// A key never written reads as 0 and gives true. SetResertRoleFirstGame(true) stores 1, after
// which this returns false.
bool FamilyPrefs::ResertRoleFirstGame() const { return store().getInt(RoleFirstGame) == 0; }
void FamilyPrefs::SetResertRoleFirstGame(bool value) {
  store().setInt(RoleFirstGame, value ? 1 : 0);
}

std::string FamilyPrefs::ResertRoleFamilyName() {
  eng::Prefs& prefs = store();
  std::string key = SlotKey(RoleFamilyName);
  // An empty stored name counts as no name. The random one is stored so that later reads return
  // the same name.
  if (prefs.getString(key).empty()) {
    std::string name;
    name = LoadGameCfg::Instance().GetRandomFamilyName();
    prefs.setString(key, name);
  }
  return prefs.getString(key);
}

void FamilyPrefs::SetResertRoleFamilyName(const std::string& value) {
  eng::Prefs& prefs = store();
  std::string key = SlotKey(RoleFamilyName);
  if (prefs.getString(key) != value) prefs.setString(key, value);
}

int FamilyPrefs::ResertRoleFamilyTime() const { return GetRoleFamilyTime(ReadSaveID); }
void FamilyPrefs::SetResertRoleFamilyTime(int v) {
  // A date set directly replaces the kept one. Left in place, the kept date would hide the new
  // value from reads and later overwrite it in the store.
  if (keptFamilyTimeSlot_ == ReadSaveID) keptFamilyTimeSlot_ = 0;
  store().setInt(SlotKey(RoleFamilyTime), v);
}
// With a date kept for slot 1 and ReadSaveID now 2, slot 1's date is stored first, then slot 2's
// takes the single place.
void FamilyPrefs::KeepRoleFamilyTime(int v) {
  // A date kept for another slot is written before this one takes its place.
  if (keptFamilyTimeSlot_ != 0 && keptFamilyTimeSlot_ != ReadSaveID) StoreRoleFamilyTime();
  keptFamilyTime_ = v;
  keptFamilyTimeSlot_ = ReadSaveID;
}
void FamilyPrefs::StoreRoleFamilyTime() {
  if (keptFamilyTimeSlot_ == 0) return;
  // The key uses the slot the date was kept for, because ReadSaveID may have changed since.
  store().setInt(RoleFamilyTime + std::to_string(keptFamilyTimeSlot_), keptFamilyTime_);
  keptFamilyTimeSlot_ = 0;
}
int FamilyPrefs::ResertRoleFamilyGold() const { return store().getInt(SlotKey(RoleFamilyGold)); }
void FamilyPrefs::SetResertRoleFamilyGold(int v) { store().setInt(SlotKey(RoleFamilyGold), v); }
int FamilyPrefs::ResertRoleFamilyLove() const { return store().getInt(SlotKey(RoleFamilyLove)); }
void FamilyPrefs::SetResertRoleFamilyLove(int v) { store().setInt(SlotKey(RoleFamilyLove), v); }
int FamilyPrefs::ResertRoleSettingAudio() const { return store().getInt(RoleSettingAudio); }
void FamilyPrefs::SetResertRoleSettingAudio(int v) { store().setInt(RoleSettingAudio, v); }
int FamilyPrefs::ResertRoleSettingMusic() const { return store().getInt(RoleSettingMusic); }
void FamilyPrefs::SetResertRoleSettingMusic(int v) { store().setInt(RoleSettingMusic, v); }
int FamilyPrefs::RestartSaveFileState() const { return store().getInt(SlotKey(savefileState)); }
int FamilyPrefs::GetSaveFileState(int id) const {
  return store().getInt(savefileState + std::to_string(id));
}
int FamilyPrefs::GetRoleFamilyTime(int saveID) const {
  if (keptFamilyTimeSlot_ != 0 && keptFamilyTimeSlot_ == saveID) return keptFamilyTime_;
  return store().getInt(RoleFamilyTime + std::to_string(saveID));
}
int FamilyPrefs::GetRoleFamilGold(int saveID) const {
  return store().getInt(RoleFamilyGold + std::to_string(saveID));
}

}  // namespace hl
