#pragma once
// The table service: loads the building pictures and the 17 tables at creation,
// hands over to the save loader, and answers every question asked of the tables
// with the current game's generator, language and family time.
#include <map>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "game/rules/tables/ConfigTables.h"
#include "game/scene/GameContext.h"

namespace hl {

class MemberNode;

class LoadGameCfg : public Singleton<LoadGameCfg>, public ConfigTables {
 public:
  const char* typeName() const override { return "LoadGameCfg"; }

  // Building pictures by type (1..9; Cinema gets no entry): unowned look first.
  std::map<HoseUnitType, std::vector<eng::SpriteRef>> _DicUnitSprite;
  // Scene pictures other screens use.
  eng::SpriteRef iconKaixin, iconNoKaixin, unitHui, unitGreen;
  eng::SpriteRef mZhis, mMeil, mJiank, mKuail, mShul;
  eng::SpriteRef mLoveImg, mHomeImg, mYaoJiImg, mGuanLiImg, mErBabyImg, mFalvImg, mDianNaoImg, mYinYueImg,
      mSanBabyImg, mBabyImg;

  // The save slot the family time is read from (the game plays slot 1).
  int ReadSaveID = 1;

  void onCreate() override;
  void LoadAllUnitSprite();
  void LoadScenePictures();
  // Loads the tables and, when they are sound, hands over to the save loader and
  // sets GameMgr.isLoadOver. False on a damaged table: see loadError().
  bool InitLoadGameConfig();

  // Why the tables could not be loaded; empty after a good load. Nothing is
  // written to the save in that case and isLoadOver stays false.
  const TableLoadError& loadError() const { return loadError_; }

  // ---- look-ups needing the current game (language, generator, family time, births)
  using ConfigTables::GetLanguageStr;
  std::string GetLanguageStr(const std::string& key) const;
  int GetGameTime(DayType type) const;
  std::string GetFamilyRoleName(RoleSex roleSex) const;
  std::string GetFamilyRoleName(int roleSex) const { return GetFamilyRoleName(static_cast<RoleSex>(roleSex)); }
  std::string GetRandomFamilyName() const;
  int GetInitRoleYear(RoleChild roleChild, int yearnum) const;
  int GetInitRoleOccupation() const;
  int GetInitRoleSpecialty(int professionid) const;
  std::array<int, 4> GetSchoolID(int educational) const;
  int GetRoleHealth(RoleChild id) const;
  int GetRoleIntelligence(RoleChild id) const;
  int GetRoleCharm(RoleChild id) const;
  int GetRoleHappy(RoleChild id) const;
  int GetRoleProficiency(RoleChild roleChild, int roleYear, int roleEducational, int roleWork) const;
  int GetRoleEconomy(RoleChild roleChild, int roleProficiency, int roleWork, int roleOccupation) const;
  int GetRoleInitEconomy(RoleChild roleChild) const;
  std::vector<SchoolLogEntry> GetRoleBasicsLog(int roleYear, const std::vector<int>& roleSchoolID,
                                               int roleEducational, int roleOccupation) const;
  using ConfigTables::GetFamilyRoleEventImmobilizationID;
  using ConfigTables::GetTriggerChanceConfig;
  // On a member node: the person's record as the saved tree holds it now.
  int GetFamilyRoleEventImmobilizationID(const MemberNode* family) const;
  const GameTriggerChance* GetTriggerChanceConfig(int age, const MemberNode* node) const;

  // The key-value family time of the current slot ("RoleFamilyTime_" + slot).
  int familyTime() const;
  // Births so far (PlayerAcheve.BuildBaby); 0 before the achievements exist.
  int buildBaby() const;

 private:
  eng::Engine& eng() const;
  void recordSlotLocks();
  // Row texts of the player's language over the Simplified Chinese of the tables.
  void translate(const TextSource& source, const AesKey& key);
  TableLoadError loadError_;
};

}  // namespace hl
