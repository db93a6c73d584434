#include "game/rules/events/FamilyBuildings.h"

#include <algorithm>

namespace hl::rules {

namespace {
int kindOf(const HoseData& h, const ConfigTables& cfg) {
  const GameHose* slot = cfg.GetHoseConfig(h.mUnitID);
  return slot ? slot->UnitID : 0;
}
}  // namespace

bool WorksInBusiness(const PlayerSaveData& save, const ConfigTables& cfg, int roleId) {
  if (roleId == 0) return false;
  for (const auto& h : save.hoseDatas) {
    if (!h || kindOf(*h, cfg) <= 1) continue;
    if (std::find(h->mRoleID.begin(), h->mRoleID.end(), roleId) != h->mRoleID.end()) return true;
  }
  return false;
}

const HoseData* FirstCrowdedHome(const PlayerSaveData& save, const ConfigTables& cfg) {
  for (const auto& h : save.hoseDatas) {
    if (!h || kindOf(*h, cfg) != 1) continue;
    const GameHoseConfig* c = cfg.GetHomeConfigData(1, h->mLeve);
    int room = c ? c->UtilOccp : 0;
    if (static_cast<int>(h->mRoleID.size()) > room) return h.get();
  }
  return nullptr;
}

}  // namespace hl::rules
