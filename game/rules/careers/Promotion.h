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
// level, added to RoleEconomy. An occupation without a row changes nothing (logged).
PromotionRaise ApplyPromotion(RoleBaseData& member, const ConfigTables& cfg);

}  // namespace hl
