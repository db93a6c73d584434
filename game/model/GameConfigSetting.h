/*
 * Gathers the constants for sound, layout, animation, stats, money, events and family growth as
 * static members, so code reads them through the struct's name and no object is needed. Being
 * constexpr, they can size arrays and take part in compile-time checks, and a change needs a
 * rebuild of whatever includes them. The values that name event rows are taken from event_id, so a
 * row's number is written in one place.
 */
#pragma once
// Every tuning value of the game. Compiled-in: nothing changes them at run time.
#include <array>

#include "engine/core/Math.h"
#include "game/model/EventIds.h"

namespace hl {

// Static constexpr members are implicitly inline, so binding one to a reference needs no separate
// definition. The vector constants also require eng::Vec3 to stay constructible in a constant
// expression.
struct GameConfigSetting {
  // Audio
  static constexpr float AudioBackgroundVolume = 1.0f;
  static constexpr bool AudioBackgroundLoop = true;
  static constexpr float AudioEffectVolume = 0.7f;

  // Camera, drag and tree layout
  static constexpr float MouseSlideSpeed = 1.0f;
  static constexpr float CameraMoveToTargetTime = 0.3f;
  static constexpr bool OpenCameraMoveToTargetAnim = true;
  static constexpr float RoleUpAndDownDistance = -4.0f;
  static constexpr float RoleLeftAndRightDistance = 4.0f;
  static constexpr float RoleMatePositionX = 1.7f;
  static constexpr float RoleMatePositionY = 0.115f;

  // Member highlight when an event starts
  static constexpr bool OpenRoleEventScaleAnim = true;
  static constexpr float RoleScaleDuration = 0.3f;
  static constexpr eng::Vec3 RoleScaleAmount{1, 1, 1};
  static constexpr float RoleDelayAfterScaleUp = 0.05f;
  // The smaller of the two highlight scales. Going from 0.65 to RoleScaleAmount's 1 enlarges a
  // member by about 1.54 times, so changing either value changes the strength of the effect.
  static constexpr eng::Vec3 RoleScaleOldAmount{0.65f, 0.65f, 0.65f};

  // Panels and list items
  static constexpr eng::Vec3 OpenStartMin{0.4f, 0.4f, 0.4f};
  static constexpr eng::Vec3 OpenEndMin{1, 1, 1};
  static constexpr bool isOpenUIAnimation = true;
  static constexpr float OpenUIAnimTime = 0.4f;
  // The hide scales mirror the open scales, 1 to 0.4 against 0.4 to 1. They are separate
  // constants, so a new opening size has to be repeated here to keep the two symmetrical.
  static constexpr eng::Vec3 HideStartMin{1, 1, 1};
  static constexpr eng::Vec3 HideEndMin{0.4f, 0.4f, 0.4f};
  static constexpr float HideUIAnimTime = 0.2f;
  static constexpr bool isHideUIAnimation = false;
  static constexpr float HideTextTime = 0.4f;
  static constexpr float HideImageTime = 0.4f;
  static constexpr eng::Vec3 UIChildStartMin{0.4f, 0.4f, 0.4f};
  // Lies above the end scale of 1, so a move through 0.4, 1.1 and 1 overshoots before it settles.
  // At 1 or less the overshoot would be gone.
  static constexpr eng::Vec3 UIChildEngeMin{1.1f, 1.1f, 1.1f};
  static constexpr float UIChildEngeAnimTime = 0.05f;
  static constexpr eng::Vec3 UIChildEndMin{1, 1, 1};
  static constexpr float UIChildAnimTime = 0.1f;
  static constexpr bool isUIChildAnimation = true;

  // Result dialog animation
  static constexpr float PlayStatsNumWiteTime = 0.5f;
  static constexpr float statsAddnumTime = 0.5f;
  static constexpr eng::Vec3 statsVectorOne3{1.4f, 1.4f, 1.4f};
  static constexpr eng::Vec3 statsVectorTwo3{1, 1, 1};

  // Tree lines
  static constexpr float RoleLineWidth = 0.12f;
  static constexpr float RoleLineCurveOne = 0.25f;
  static constexpr float RoleLineCurveTwo = 0.75f;
  static constexpr float RoleLineCurveOneDownMax = 0.8f;
  static constexpr float RoleLineCurveTwoDownMax = 0.8f;
  static constexpr int RoleLinePointMax = 200;

  // Stats
  static constexpr int MaxIntelligence = 200;
  static constexpr int MaxCharm = 200;
  static constexpr int MaxHealth = 100;
  static constexpr int MaxHappy = 100;
  static constexpr int MaxProficiency = 100;
  static constexpr int MinIntelligenceShowAdsBtn = 50;
  static constexpr int MinCharmShowAdsBtn = 50;
  static constexpr int MinHealthShowAdsBtn = 50;
  static constexpr int MinHappyShowAdsBtn = 50;
  static constexpr int AdsAddStats = 5;
  static constexpr int ProficiencyYearIncreaseMin = 1;
  static constexpr int ProficiencyYearIncreaseMax = 2;
  // Equal to MaxProficiency but not derived from it, so raising one leaves the other at 100.
  static constexpr int ProficiencyIncreaseLimit = 100;
  static constexpr std::array<int, 2> GraduationIncreasesProficiency{1, 20};

  // Money
  static constexpr int OpenLiquidation = 8;
  static constexpr int LoanEventID = event_id::LoanPressure;
  static constexpr float InvestSuccessPower = 1.3f;
  static constexpr float InvestFailPower = 0.3f;
  static constexpr int RoleChildCostGoldMaxYear = 18;
  static constexpr int RoleMaxIntervalYear = 20;
  // Costs are negative here, as in MaxIncreaseYear, so a larger cost is a smaller number and a
  // limit on it is a lower bound.
  static constexpr int RoleMaxIntervalIncreaseMoney = -20;
  // A newborn's cost stops drifting at 25 a month: pay never drifts, and at 300
  // a grown child (the cost grows 10 % a year to 18) outcost any job by tenfold,
  // so no family could raise children a few centuries on.
  static constexpr int MaxIncreaseYear = -25;
  static constexpr float ChildGrowthRatio = 1.5f;

  // Events
  static constexpr std::array<int, 2> RoleYearPhaseChildren{1, 17};
  static constexpr std::array<int, 2> RoleYearPhaseYouth{18, 21};
  static constexpr std::array<int, 2> RoleYearPhase{22, 45};
  static constexpr std::array<int, 2> RoleYearPhaseMiddle{46, 59};
  static constexpr int RandomPhaseYouthChance = 70;
  static constexpr int RandomPhaseYoungstersChance = 30;
  static constexpr int RandomPhaseMiddleChance = 15;
  static constexpr int RandomPhaseChildrenChance = 25;
  static constexpr int RandomPhaseOldChance = 15;
  static constexpr int InitRoleNumberMin = 5;
  static constexpr int OldRoleDeadYearMin = 75;
  static constexpr int OldRoleDeadChance = 60;
  static constexpr int OldRoleSureDeadChance = 40;
  static constexpr int OldROleDeadEventID = event_id::OldAgeDeath;
  static constexpr int HapplyStatsEventMin = 20;
  static constexpr int HapplyStatsEventMinChane = 20;
  static constexpr int HealthStatsEventMain = 20;
  static constexpr int HealthStatsEventMinChane = 20;
  static constexpr std::array<int, 2> YearEventMax{2, 4};
  static constexpr std::array<int, 2> YearMaxOtherEvent{15, 30};
  static constexpr std::array<int, 3> RoleYearOtherEvent{2, 3, 5};
  static constexpr int RoleNumberOtherEvent = 15;
  static constexpr std::array<int, 3> RoleYearOtherRoleEvent{2, 3, 5};

  // Family, births and buildings
  static constexpr std::array<int, 2> BabyErChance{80, 100};
  static constexpr std::array<int, 3> BabySanChance{60, 90, 100};
  static constexpr int Guide1BabyNumber = 1;
  static constexpr int Guide3BabyNumber = 3;
  static constexpr std::array<int, 2> PetYearMax{2, 5};
  static constexpr std::array<int, 2> FamilyUnitStats{-1, 1};
  static constexpr int LoveEventMaxCount = 4;
  // Three minutes, the one duration here whose name states its unit.
  static constexpr int INTER_ADS_MILLISECONDS = 180000;
};

}  // namespace hl
