#pragma once
// The choices of a person's yearly update that depend only on the records:
// which fixed-age event the new age brings, and how proficiency grows.
#include "game/model/EventIds.h"
#include "game/model/SaveRecords.h"

namespace hl::yearly {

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
