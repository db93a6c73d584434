/*
 * Scans the save's buildings past null entries and stops at the first match, so list order decides
 * which crowded home is returned.
 */
#include "game/rules/events/FamilyBuildings.h"

#include "game/rules/buildings/Buildings.h"

namespace hl::rules {

bool WorksInBusiness(const PlayerSaveData& save, const ConfigTables& cfg, int roleId) {
  // Id 0 is refused before any building's role list is searched.
  if (roleId == 0) return false;
  for (const auto& h : save.hoseDatas)
    if (h && buildings::IsBusiness(cfg, *h) && buildings::ListsRole(*h, roleId)) return true;
  return false;
}

const HoseData* FirstCrowdedHome(const PlayerSaveData& save, const ConfigTables& cfg) {
  for (const auto& h : save.hoseDatas)
    if (h && buildings::IsHome(cfg, *h) && buildings::IsCrowded(cfg, *h))
      return h.get();
  return nullptr;
}

}  // namespace hl::rules
