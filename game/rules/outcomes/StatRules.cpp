/*
 * Maps a stat number to the person's field and its limit, and applies changes within 0 and that
 * limit. StatOf and StatMax both treat numbers outside 1 to 4 as proficiency and must stay in
 * step.
 */
#include "game/rules/outcomes/StatRules.h"
#include "game/model/Saturate.h"

#include <algorithm>

#include "game/model/GameConfigSetting.h"

namespace hl {

int& StatOf(RoleBaseData& p, int statType) {
  switch (statType) {
    case 1: return p.RoleIntelligence;
    case 2: return p.RoleCharm;
    case 3: return p.RoleHealth;
    case 4: return p.RoleHappy;
    default: return p.RoleProficiency;
  }
}

int StatMax(int statType) {
  using GC = GameConfigSetting;
  switch (statType) {
    case 1: return GC::MaxIntelligence;
    case 2: return GC::MaxCharm;
    case 3: return GC::MaxHealth;
    case 4: return GC::MaxHappy;
    default: return GC::MaxProficiency;
  }
}

void AddStat(RoleBaseData& person, int statType, int delta) {
  int& v = StatOf(person, statType);
  v = std::clamp(SatAdd(v, delta), 0, StatMax(statType));
}

void ApplyStatsList(RoleBaseData& person, const IntList& list) {
  // Stats beyond the end of a short list get a change of 0.
  for (int s = 1; s <= 5; ++s) AddStat(person, s, s < static_cast<int>(list.size()) ? list[s] : 0);
}

}  // namespace hl
