#pragma once
// Losing one's job (a lay-off, an employer who fled): no work, no bonus, and
// the idle pay of the person's occupation.
#include "engine/core/Random.h"
#include "game/model/SaveRecords.h"
#include "game/rules/tables/ConfigTables.h"

namespace hl::rules {

void LoseJob(RoleBaseData& person, bool isMate, const ConfigTables& cfg, eng::Random& rng);

}  // namespace hl::rules
