/*
 * Gives each configuration table a plain struct that is filled from JSON text and then read as
 * ordinary data. mapTable puts the rows of one text into the datas of a single object, and
 * TableList goes over the same types and collects each configName into its list of names. Nothing
 * is shared between tables: each owns its rows by value, so copying a table copies its rows, and a
 * pointer to a row ends when its datas reallocates or is destroyed. Two of the types add a look-up
 * by number over their numbered columns.
 */
#pragma once
// Row records of the 17 configuration tables. Field names are the JSON keys of
// the table files, so every field is kept, read or not. Each type is both a row
// and a table: `datas` holds the table's rows in file order (empty on a row).
#include <string>
#include <vector>

namespace hl {

using StrList = std::vector<std::string>;
using IntList = std::vector<int>;

struct GameBasics {
  // Static, so it belongs to the type and takes no room in a row; kTableNames is built from it, so
  // a changed text here also changes the name a table is checked under.
  static constexpr const char* configName = "GameBasics";
  int ID = 0;
  int LovePoint = 0;
  int Gold = 0;
  std::string BeginTime;
  // A vector of the struct being defined is allowed because std::vector accepts an incomplete
  // element type, as long as the type is complete before the vector's members are used; a
  // std::array or a plain member of the same type would not compile.
  std::vector<GameBasics> datas;
};

struct GameInitStats {
  static constexpr const char* configName = "GameInitStats";
  int ID = 0;
  // These stat columns are lists of text while Money is an int, so code that calculates with them
  // has to convert each entry first.
  StrList InitYare;
  StrList Health;
  StrList Intelligence;
  StrList Charm;
  StrList Happy;
  StrList Proficiency;
  int Money = 0;
  std::vector<GameInitStats> datas;
};

struct GameOccupation {
  static constexpr const char* configName = "GameOccupation";
  int ID = 0;
  int Profession = 0;
  std::string ProfessionName;
  int OccupationID = 0;
  StrList OccupationName;
  StrList SpecialtyID;
  StrList SpecialtyName;
  StrList WorkingMoney;
  StrList RoleProficiency;
  StrList ProficiencyMoney;
  StrList BasicMoney;
  int AcheveID = 0;
  std::vector<GameOccupation> datas;
};

struct GameRoleName {
  static constexpr const char* configName = "GameRoleName";
  int ID = 0;
  std::string BoyName;
  std::string GrilName;
  std::string FamilyName;
  std::vector<GameRoleName> datas;
};

struct GameSchool {
  static constexpr const char* configName = "GameSchool";
  int ID = 0;
  int SchoolID = 0;
  std::string SchoolGrade;
  StrList SchoolName;
  std::vector<GameSchool> datas;
};

struct GameHose {
  static constexpr const char* configName = "GameHose";
  int ID = 0;
  int UnitID = 0;
  int UnitLv = 0;
  int UnitLock = 0;
  std::vector<GameHose> datas;
};

struct GameHoseConfig {
  static constexpr const char* configName = "GameHoseConfig";
  int ID = 0;
  int UtilID = 0;
  std::string UtilName;
  int UtilOccp = 0;
  int UpGold = 0;
  int MinGold = 0;
  int MaxGold = 0;
  IntList OccpID;
  std::vector<GameHoseConfig> datas;
};

struct GameHoseGold {
  static constexpr const char* configName = "GameHoseGold";
  int ID = 0;
  std::string Occp;
  int OccpStats = 0;
  IntList OccpGold;
  std::vector<GameHoseGold> datas;
};

struct GameEvent {
  static constexpr const char* configName = "GameEvent";
  int ID = 0;
  int EventType = 0;
  int Conditions = 0;
  int ConditionsTow = 0;
  std::string Title;
  std::string EventText;
  IntList BAds;
  StrList EventOptions;
  // A list here, one row holding several numbers, whereas the field of the same name in
  // GameEventChance is a single int.
  IntList Chance;
  IntList EventSkip;
  StrList ResultIndex1;
  StrList ResultIndex2;
  StrList ResultIndex3;
  StrList ResultIndex4;
  StrList ResultIndex5;
  StrList ResultIndex6;
  StrList ResultIndex7;
  StrList ResultIndex8;
  IntList EventChance;
  std::vector<GameEvent> datas;

  // ResultIndex1..8 by number (1-based); an empty list for any other n.
  const StrList& ResultIndex(int n) const;
};

struct GameEventChance {
  static constexpr const char* configName = "GameEventChance";
  int ID = 0;
  std::string Disc;
  int Chance = 0;
  IntList ChanceNumber;
  IntList Stats;
  int Operation = 0;
  std::string OperationMode;
  std::vector<GameEventChance> datas;
};

struct GameEventCost {
  static constexpr const char* configName = "GameEventCost";
  int ID = 0;
  std::string Disc;
  IntList Section;
  std::vector<GameEventCost> datas;
};

struct GameTriggerChance {
  static constexpr const char* configName = "GameTriggerChance";
  int ID = 0;
  IntList YearSection;
  int ConditionsOne = 0;
  int ConditionsTwo = 0;
  int ConditionsThree = 0;
  int ConditionsFour = 0;
  int ConditionsFive = 0;
  int ConditionsSix = 0;
  IntList EventType;
  IntList EventChance;
  std::vector<GameTriggerChance> datas;
};

struct GameEventStats {
  static constexpr const char* configName = "GameEventStats";
  int ID = 0;
  IntList RoleStatsOne;
  IntList RoleStatsTwo;
  IntList RoleStatsThree;
  IntList RoleStatsFour;
  IntList RoleStatsFive;
  IntList RoleStatsSix;
  IntList RoleStatsSeven;
  std::vector<GameEventStats> datas;

  // RoleStatsOne..Seven by participant (0-based); an empty list past the seventh.
  const IntList& RoleStats(int participant) const;
};

struct GameLanguage {
  static constexpr const char* configName = "GameLanguage";
  int ID = 0;
  std::string NameStr;
  std::string ChineseSimplified;
  std::string ChineseTraditional;
  std::string English;
  std::vector<GameLanguage> datas;
};

struct GameLoveEvent {
  static constexpr const char* configName = "GameLoveEvent";
  int ID = 0;
  std::string Title;
  StrList EventText;
  std::string EventResult;
  int EventCost = 0;
  std::vector<GameLoveEvent> datas;
};

// Configuration rows, not a player's progress, which is kept in PlayerSaveData.
struct GameSave {
  static constexpr const char* configName = "GameSave";
  int ID = 0;
  int UnLock = 0;
  int Money = 0;
  std::vector<GameSave> datas;
};

struct GameAcheve {
  static constexpr const char* configName = "GameAcheve";
  int ID = 0;
  std::string AcheveTitle;
  std::string AcheveText;
  int AcheveType = 0;
  int AcheveNum = 0;
  std::vector<GameAcheve> datas;
};

}  // namespace hl
