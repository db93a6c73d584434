#pragma once
// A promotion: the member's post moves up with its proficiency and its income
// grows by the raise of the new level. Applied once, when the notice opens.
#include <string>

#include "game/model/SaveRecords.h"
#include "game/rules/tables/ConfigTables.h"

namespace hl {

struct PromotionRaise {
  std::string oldOccupation, newOccupation;
  int economy = 0;  // income after the raise
  int raise = 0;
  int proficiency = 0;
};

// level = proficiency / 20; raise = the occupation's ProficiencyMoney of that
// level. `economy` is the income with the raise. No row: no raise (logged).
PromotionRaise PromotionOf(const RoleBaseData& member, const ConfigTables& cfg);
// Adds the raise to RoleEconomy.
PromotionRaise ApplyPromotion(RoleBaseData& member, const ConfigTables& cfg);

}  // namespace hl
