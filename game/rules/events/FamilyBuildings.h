#pragma once
// What the event rules ask of the family's buildings, read from the save through
// the building rules' look-ups.
#include "game/rules/tables/ConfigTables.h"
#include "game/model/SaveRecords.h"

namespace hl::rules {

// Does the person hold a post in a family business (a building that is not a home)?
bool WorksInBusiness(const PlayerSaveData& save, const ConfigTables& cfg, int roleId);
// The first home with more residents than it has room for, or null.
const HoseData* FirstCrowdedHome(const PlayerSaveData& save, const ConfigTables& cfg);

}  // namespace hl::rules
