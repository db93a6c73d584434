#pragma once
// The choices of a person's yearly update that depend only on the records:
// which fixed-age event the new age brings, and how proficiency grows.
#include "game/model/SaveRecords.h"

namespace hl::yearly {

inline constexpr int School1 = 10001, School2 = 10002, School3 = 10003;
inline constexpr int FirstJob = 10007;
inline constexpr int RetireOutside = 10117, RetireFamilyBusiness = 10249;
inline constexpr int Promotion = 10138, PetDeath = 10246;

// Retirement: none for someone not working, retired or self-employed; otherwise
// the kind follows where the person works.
int RetirementEvent(const RoleBaseData& r, bool inFamilyBusiness);

// The event to queue for a fixed-age event `e` of the new age (0: none).
int FixedEventForMember(const FamilyData& r, int e, bool inFamilyBusiness);
int FixedEventForMate(const MateData& r, int e, bool inFamilyBusiness);

// One year's proficiency step, capped.
void GrowProficiency(RoleBaseData& r);

// The proficiency level that a promotion is due for.
int ProficiencyLevel(int proficiency);

}  // namespace hl::yearly
