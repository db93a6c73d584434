#pragma once
// The family's and the player's values in the key-value store: the balance
// setters (money, date, hearts, name) of the current save slot, the first-game
// mark, the sound settings and the slots' states. The date moves every game day,
// so it is kept in memory and written only at set moments.
#include <string>

#include "game/rules/FamilyValues.h"

namespace eng {
class Prefs;
}

namespace hl {

class FamilyPrefs : public FamilyValues {
 public:
  int ReadSaveID = 1;
  std::string savefileState = "roleLockSaveID_";
  std::string RoleFirstGame = "RoleFirstGame";
  std::string RoleFamilyName = "RoleFamilyName_";
  std::string RoleFamilyTime = "RoleFamilyTime_";
  std::string RoleFamilyGold = "RoleFamilyGold_";
  std::string RoleFamilyLove = "RoleFamilyLove_";
  std::string RoleSettingAudio = "RoleSettingAudio";
  std::string RoleSettingMusic = "RoleSettingMusic";

  // ---- key-value properties (a slot key ends with ReadSaveID)
  // True while no first family has been made on this device.
  bool ResertRoleFirstGame() const;
  void SetResertRoleFirstGame(bool value);
  // Reading a slot without a name stores a random family name first.
  std::string ResertRoleFamilyName() override;
  void SetResertRoleFamilyName(const std::string& value) override;
  int ResertRoleFamilyTime() const override;
  void SetResertRoleFamilyTime(int value) override;
  // The date moves every game day: it is kept in memory (what ResertRoleFamilyTime
  // reads) and written to the store only by StoreRoleFamilyTime, so the clock
  // costs no disk sync per day.
  void KeepRoleFamilyTime(int value);
  // Writes the kept date, if any (with the save, at a pause, a panel opening, a
  // new month and at exit).
  void StoreRoleFamilyTime();
  int ResertRoleFamilyGold() const override;
  void SetResertRoleFamilyGold(int value) override;
  int ResertRoleFamilyLove() const override;
  void SetResertRoleFamilyLove(int value) override;
  int ResertRoleSettingAudio() const override;
  void SetResertRoleSettingAudio(int value) override;
  int ResertRoleSettingMusic() const override;
  void SetResertRoleSettingMusic(int value) override;
  int RestartSaveFileState() const;
  int GetSaveFileState(int id) const;
  int GetRoleFamilyTime(int saveID) const;
  int GetRoleFamilGold(int saveID) const;

 private:
  eng::Prefs& store() const;
  std::string SlotKey(const std::string& prefix) const { return prefix + std::to_string(ReadSaveID); }
  // The date not yet written, and the slot it belongs to (0: none kept).
  int keptFamilyTime_ = 0;
  int keptFamilyTimeSlot_ = 0;
};

}  // namespace hl
