/*
 * Finds one person in the save's tree, raises the chosen stat on their record, then refreshes the
 * pay and tells the observer. The two family counters take the same route but go through
 * GiveCounter instead of the record.
 */
#include "game/rules/economy/StatBoost.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "game/model/Enums.h"
#include "game/model/GameConfigSetting.h"
#include "game/model/Saturate.h"
#include "game/rules/CounterGifts.h"
#include "game/rules/buildings/WorkerPay.h"
#include "game/rules/People.h"

namespace hl::economy {

namespace {

using GC = GameConfigSetting;

// With a maximum of 100, 95 plus 10 ends at 100; a negative amount stops at 0, and SatAdd keeps
// the sum from overflowing before the clamp.
void Raise(int& stat, int amount, int maximum) { stat = std::clamp(SatAdd(stat, amount), 0, maximum); }

}  // namespace

bool BoostPersonStat(GameState& s, int roleId, int kind, int amount) {
  const PersonRef person = s.save ? FindPersonRef(roleId, s.save->roleTreeNode) : PersonRef{};
  if (!person) {
    eng::logError("not find treenode , role id : " + std::to_string(roleId));
    return false;
  }
  RoleBaseData& r = *person.record;
  switch (static_cast<AdsAddStats>(kind)) {
    case AdsAddStats::Intelligence:
      Raise(r.RoleIntelligence, amount, GC::MaxIntelligence);
      break;
    case AdsAddStats::Charm:
      Raise(r.RoleCharm, amount, GC::MaxCharm);
      break;
    case AdsAddStats::Health:
      Raise(r.RoleHealth, amount, GC::MaxHealth);
      break;
    case AdsAddStats::Happy:
      Raise(r.RoleHappy, amount, GC::MaxHappy);
      break;
    case AdsAddStats::Proficiency:
      Raise(r.RoleProficiency, amount, GC::MaxProficiency);
      break;
    case AdsAddStats::Love:
    case AdsAddStats::Gold:
      GiveCounter(s, kind, amount, "FamilyInfo");
      break;
    case AdsAddStats::None:
      break;
  }
  // Must follow the switch, since pay is worked out from the stats just raised; it runs for every
  // kind.
  buildings::ReflushWorkerPay(s, r);
  s.observer().PersonChanged(roleId);
  return true;
}

}  // namespace hl::economy
