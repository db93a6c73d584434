#pragma once
// The family's key-value values of the current slot: date, money, hearts and
// name, and the player's sound and music switches (the same for every slot).
// The save service keeps them in the prefs store; rule tests use
// InMemoryFamilyValues.
#include <string>

namespace hl {

class FamilyValues {
 public:
  virtual ~FamilyValues() = default;
  virtual int ResertRoleFamilyTime() const = 0;  // packed date
  virtual void SetResertRoleFamilyTime(int value) = 0;
  virtual int ResertRoleFamilyGold() const = 0;
  virtual void SetResertRoleFamilyGold(int value) = 0;
  virtual int ResertRoleFamilyLove() const = 0;
  virtual void SetResertRoleFamilyLove(int value) = 0;
  virtual std::string ResertRoleFamilyName() = 0;
  virtual void SetResertRoleFamilyName(const std::string& value) = 0;
  // 1 = on, any other value = off.
  virtual int ResertRoleSettingAudio() const = 0;
  virtual void SetResertRoleSettingAudio(int value) = 0;
  virtual int ResertRoleSettingMusic() const = 0;
  virtual void SetResertRoleSettingMusic(int value) = 0;
};

class InMemoryFamilyValues : public FamilyValues {
 public:
  InMemoryFamilyValues() = default;
  InMemoryFamilyValues(int gold, int love) : gold(gold), love(love) {}
  int ResertRoleFamilyTime() const override { return time; }
  void SetResertRoleFamilyTime(int value) override { time = value; }
  int ResertRoleFamilyGold() const override { return gold; }
  void SetResertRoleFamilyGold(int value) override { gold = value; }
  int ResertRoleFamilyLove() const override { return love; }
  void SetResertRoleFamilyLove(int value) override { love = value; }
  std::string ResertRoleFamilyName() override { return name; }
  void SetResertRoleFamilyName(const std::string& value) override { name = value; }
  int ResertRoleSettingAudio() const override { return audio; }
  void SetResertRoleSettingAudio(int value) override { audio = value; }
  int ResertRoleSettingMusic() const override { return music; }
  void SetResertRoleSettingMusic(int value) override { music = value; }

  int time = 19900101;
  int gold = 0;
  int love = 0;
  std::string name;
  int audio = 0;
  int music = 0;
};

}  // namespace hl
