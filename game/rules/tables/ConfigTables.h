#pragma once
// The 17 loaded tables, their indexes and every look-up on them. LoadGameCfg is
// this plus the scene service around it; tools and tests use this alone. Draws
// take the generator explicitly so tests can plan them.
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/model/Enums.h"
#include "game/model/SaveRecords.h"
#include "game/model/TableRecords.h"
#include "game/rules/tables/JsonAes.h"

namespace eng {
class Random;
}

namespace hl {

// What the trigger-row search needs to know of a member (GetTriggerChanceConfig).
struct TriggerMember {
  int RoleID = 0;
  bool isMateNode = false;  // the member is a spouse shown beside its partner
  int RoleMate = 0;         // family-line member: 1 = has a spouse (a spouse node counts as married)
  int RoleWork = 0;
  int RoleEntrepreneur = 0;
  std::vector<int> RoleSchoolID;
  int partnerDead = 0;      // RoleDead of the other half of the couple
  int childCount = 0;       // children of the couple's tree node
  bool partnerKnown = true; // false when the marriage ended and no partner record is left
};

// The facts a trigger row tests, read from the couple's tree node for the
// member (mateNode false) or its spouse (true). None without the record asked for.
std::optional<TriggerMember> TriggerMemberOf(const TreeNode& couple, bool mateNode);

// One school entry of a joining member's life log (becomes a RoleLogData).
struct SchoolLogEntry {
  int LogType = 1;
  std::string LogTime;
  std::string text1, text2, text3;
};

// A building the family owns from the start (becomes a HoseData).
struct FreeUnit {
  int mUnitID = 0;
  int mLeve = 0;
};

// Why a table could not be loaded.
struct TableLoadError {
  std::string table;    // "GameEvent"; empty when no error
  std::string message;  // whole message, table name first
  explicit operator bool() const { return !message.empty(); }
};

class ConfigTables {
 public:
  ConfigTables() = default;
  ConfigTables(const ConfigTables&) = delete;  // the indexes point into the tables
  ConfigTables& operator=(const ConfigTables&) = delete;

  std::string _JsonBasicPath = "Json/GameBasics";
  std::string _JsonInitStatsPath = "Json/GameInitStats";
  std::string _JsonOccupationPath = "Json/GameOccupation";
  std::string _JsonRoleNamePath = "Json/GameRoleName";
  std::string _JsonSchoolPath = "Json/GameSchool";
  std::string _JsonHosePath = "Json/GameHose";
  std::string _JsonHoseConfig = "Json/GameHoseConfig";
  std::string _JsonHoseGold = "Json/GameHoseGold";
  std::string _JsonEventPath = "Json/GameEvent";
  std::string _JsonEventChancePath = "Json/GameEventChance";
  std::string _JsonEventCostPath = "Json/GameEventCost";
  std::string _JsonEventTriggerChancePath = "Json/GameTriggerChance";
  std::string _JsonEventStatsPath = "Json/GameEventStats";
  std::string _JsonGameLanguage = "Json/GameLanguage";
  std::string _JsonGameLoveEvent = "Json/GameLoveEvent";
  std::string _JsonGameSave = "Json/GameSave";
  std::string _JsonGameAcheve = "Json/GameAcheve";

  GameBasics basicData;
  GameInitStats statsData;
  GameOccupation occuData;
  GameRoleName roleNameData;
  GameSchool schoolData;
  GameHose gameHose;
  GameHoseConfig gamehoseConfig;
  GameHoseGold gameHoseGold;
  GameEvent gameEvent;
  GameEventChance gameEventChance;
  GameEventCost gameEventCost;
  GameTriggerChance gameTriggerChance;
  GameEventStats gameEventStats;
  GameLanguage gameLanguage;
  GameLoveEvent gameLoveEvent;
  GameSave gameSave;
  GameAcheve gameAcheve;

  // Calls f(table, resourcePath) for each of the 17 tables, in loading order
  // (the order of kTableNames).
  template <class F>
  void ForEachTable(F&& f) {
    f(basicData, _JsonBasicPath);
    f(statsData, _JsonInitStatsPath);
    f(occuData, _JsonOccupationPath);
    f(roleNameData, _JsonRoleNamePath);
    f(schoolData, _JsonSchoolPath);
    f(gameHose, _JsonHosePath);
    f(gamehoseConfig, _JsonHoseConfig);
    f(gameHoseGold, _JsonHoseGold);
    f(gameEvent, _JsonEventPath);
    f(gameEventChance, _JsonEventChancePath);
    f(gameEventCost, _JsonEventCostPath);
    f(gameTriggerChance, _JsonEventTriggerChancePath);
    f(gameEventStats, _JsonEventStatsPath);
    f(gameLanguage, _JsonGameLanguage);
    f(gameLoveEvent, _JsonGameLoveEvent);
    f(gameSave, _JsonGameSave);
    f(gameAcheve, _JsonGameAcheve);
  }

  // Indexes; the pointers stay valid for the life of this object.
  std::map<EventType, std::vector<const GameEvent*>> _GameEventDic;
  std::unordered_map<int, const GameEvent*> _allEventDics;
  std::unordered_map<std::string, const GameLanguage*> _AllLanguageData;
  std::map<HoseUnitType, std::vector<const GameHoseConfig*>> _HoseConfigData;
  std::vector<const GameSave*> gameSavesData;

  // Resource text by path ("Json/GameEvent"); nullopt when missing.
  using TextSource = std::function<std::optional<std::string>(const std::string& path)>;

  // Reads, deciphers and maps the 17 tables in order, then builds the indexes and
  // the save-slot list. Stops at the first damaged table or at a repeated event ID
  // and returns the reason; the tables after it stay empty.
  TableLoadError LoadTables(const TextSource& source, const AesKey& key);
  // The same over plain JSON texts (the content folder).
  TableLoadError LoadPlainTables(const TextSource& source);

  // ---- row look-ups (none = nullptr)
  const GameAcheve* GetAcheveConfig(int achID) const;
  const GameSchool* GetSchoolIDConfig(int schoolID) const;
  const GameOccupation* GetGameOccupation(int occupationid) const;    // last row by Profession
  const GameOccupation* GetGameOccupationID(int occupationid) const;  // last row by ID
  std::string GetSpecialtyName(const GameOccupation* occupation, int speciaid) const;
  const GameHose* GetHoseConfig(int id) const;
  const GameHoseConfig* GetHomeConfigData(HoseUnitType unittype, int lv) const;
  const GameHoseConfig* GetHomeConfigData(int unittype, int lv) const {
    return GetHomeConfigData(static_cast<HoseUnitType>(unittype), lv);
  }
  const GameHoseGold* GetHomeGoldData(int id) const;
  const GameEvent* GetEventTypeToConfig(EventType eventType, int eventID) const;
  int GetEventTypeToConfig(int eventID) const;
  const GameEventChance* GetEventChanceID(int chanceID) const;
  const GameEventCost* GetEventCostGoldConfig(int costID) const;
  const GameEventStats* GetEventStatsConfig(int id) const;
  const GameLoveEvent* GetGameLoveEventData(int loveID) const;
  std::string GetLanguageStr(const std::string& key, LanguageType language) const;

  int GetFamilyRoleFirstLove() const;
  int GetFamilyRoleFirstGold() const;
  int GetFamilyRoleFirstTime() const;

  // ---- draws and values of a new member
  static int GetGameTime(DayType type, int familyTime);
  std::string GetFamilyRoleName(RoleSex roleSex, eng::Random& rng) const;
  std::string GetRandomFamilyName(eng::Random& rng) const;
  int GetInitRoleYear(RoleChild roleChild, int yearnum, eng::Random& rng) const;
  int GetInitRoleOccupation(int buildBaby, eng::Random& rng) const;
  int GetInitRoleSpecialty(int professionid, eng::Random& rng) const;
  std::array<int, 4> GetSchoolID(int educational, eng::Random& rng) const;
  int GetRoleHealth(RoleChild id, eng::Random& rng) const;
  int GetRoleIntelligence(RoleChild id, eng::Random& rng) const;
  int GetRoleCharm(RoleChild id, eng::Random& rng) const;
  int GetRoleHappy(RoleChild id, eng::Random& rng) const;
  int GetRoleProficiency(RoleChild roleChild, int roleYear, int roleEducational, int roleWork,
                         eng::Random& rng) const;
  int GetRoleEconomy(RoleChild roleChild, int roleProficiency, int roleWork, int roleOccupation,
                     eng::Random& rng) const;
  int GetRoleInitEconomy(RoleChild roleChild, int familyTime, eng::Random& rng) const;
  std::vector<SchoolLogEntry> GetRoleBasicsLog(int roleYear, const std::vector<int>& roleSchoolID,
                                               int roleEducational, int roleOccupation, int familyTime,
                                               LanguageType language) const;
  std::vector<FreeUnit> GetFreeUnit() const;
  int GetFamilyRoleEventImmobilizationID(int roleYear) const;
  const GameTriggerChance* GetTriggerChanceConfig(int age, const TriggerMember& member) const;

  // Where a cell that must hold a decimal integer does not: logs the table, row
  // and field, and gives nullopt.
  static std::optional<int> ParseCell(const std::string& cell, const char* table, int rowID, const char* field);
  // The same reading without the log line (an optional '+', then digits only).
  static std::optional<int> ParseDecimal(const std::string& cell);

 private:
  TableLoadError load(const TextSource& source, const AesKey* key);
  TableLoadError buildIndexes();
  int statDraw(RoleChild id, StrList GameInitStats::*column, const char* field, eng::Random& rng) const;
};

// The enumeration names used in messages ("Protagonist", "Dining").
const char* RoleChildName(RoleChild v);
const char* HoseUnitTypeName(HoseUnitType v);

}  // namespace hl
