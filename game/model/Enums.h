/*
 * Fixes the integer code behind each named kind of event, building unit, life phase, school, guide
 * step and stat. Because these codes are stored as plain numbers, an enumerator's value is part of
 * the data format: renaming one touches only code, while renumbering one changes what existing
 * files mean. A new entry therefore takes an unused number.
 */
#pragma once
// The game's enumerations. All are 32-bit integers, also in the save and table files.
#include <cstdint>

namespace hl {

enum class EventType : int32_t {
  None = 0,
  EventImmobilization = 1,
  EventCollegiate = 2,
  EventBaby = 3,
  EventStudent = 4,
  EventSkip = 5,
  EventSingle = 6,
  EventBirth = 7,
  EventGeneral = 8,
  EventOccupation = 9,
  EventFindWork = 10,
  EventInvest = 11,
  EventOldYear = 12,
  EventOldYearDead = 13,
  EventPet = 14,
  EventAdsGold = 15,
  EventHappyLow = 16,
  EventHealthLow = 17,
  EventBroke = 18,
  EventRepayLoan = 19,
  EventGameOver = 20,
  EventHose = 21,
  EventLove = 22,
  EventPromotion = 23,
  EventBelongOccupation = 24,
  EventPetDead = 25,
  EventFamilyWork = 26,
  EventAccident = 27,
};

enum class HoseUnitType : int32_t {
  None = 0,
  Hose = 1,
  Dining = 2,
  Shop = 3,
  Mall = 4,
  Internet = 5,
  Coffee = 6,
  Garment = 7,
  OutfitShop = 8,
  Fitness = 9,
  Cinema = 10,
};

// Has no None: zero is a real phase, so a zeroed field reads as BaBy and can't stand for "not
// set". RoleSex works the same way with Boy.
enum class RolePhase : int32_t { BaBy = 0, Children = 1, Youth = 2, Middle = 3, Old = 4, MiddleOld = 5 };

enum class RoleChild : int32_t { None = 0, Protagonist = 1, Mate = 2, Leading = 3 };

enum class RoleSex : int32_t { Boy = 0, Girl = 1 };

enum class RolePet : int32_t { None = 0, Dog = 1, Cat = 2 };

// Only Unemployed is named; other values are occupation table ids.
enum class RoleOccupation : int32_t { Unemployed = 0 };

enum class SchoolType : int32_t {
  None = 0,
  PrimarySchool = 1,
  MiddleSchool = 2,
  SeniorHighSchool = 3,
  CollegiateSchool = 4,
};

enum class LogType : int32_t { None = 0, XueLi = 1, JieHun = 2 };

enum class DayType : int32_t { None = 0, Day = 1, Month = 2, Year = 3, YMD = 4 };

// EventDay, EventMonth and EventYear share the numbers 1 to 3 with DayType's Day, Month and Year,
// but scoped enums don't convert to each other without a cast.
enum class CustomEventType : int32_t { EventStop = 0, EventDay = 1, EventMonth = 2, EventYear = 3 };

enum class LanguageType : int32_t { None = 0, CN = 1, FCN = 2, EN = 3 };

enum class GuideType : int32_t {
  None = 0,
  GuideLove = 1,
  GuideLoveUnlock = 2,
  GuideLoveUnlockOne = 3,
  GuideAcheve = 4,
  GuideAcheveUnlock = 5,
  GuideUnit = 6,
  GuideUnitUnLock = 7,
  GuideUnitUnlockOne = 8,
  GuideUnitUnlockTwo = 9,
};

enum class AcheveEnum : int32_t {
  None = 0,
  Love = 1,
  Home = 2,
  YaoJi = 3,
  GuanLI = 4,
  ErBaby = 5,
  FaLv = 6,
  DianNao = 7,
  YinYue = 8,
  SanBaby = 9,
  Child = 10,
};

// GameConfigSetting has an int constant of this same name, which hides this enum inside that
// struct.
enum class AdsAddStats : int32_t {
  None = 0,
  Intelligence = 1,
  Charm = 2,
  Health = 3,
  Happy = 4,
  Love = 5,
  Gold = 6,
  Proficiency = 7,
};

}  // namespace hl
