/*
 * Raises one stat of a living person once every check has passed: the advertisement's kind is
 * mapped to the stat number AddStat takes, the person is looked up in the family tree, and the
 * observer is told last, when the record already holds the new value.
 */
#include "game/rules/actions/MemberBoost.h"

#include "game/model/Enums.h"
#include "game/rules/People.h"
#include "game/rules/outcomes/StatRules.h"

namespace hl {

namespace {
// The stat number of StatRules (1..5) for an advertisement's kind; 0: not a stat.
int StatTypeOf(int kind) {
  switch (static_cast<AdsAddStats>(kind)) {
    case AdsAddStats::Intelligence:
      return 1;
    case AdsAddStats::Charm:
      return 2;
    case AdsAddStats::Health:
      return 3;
    case AdsAddStats::Happy:
      return 4;
    case AdsAddStats::Proficiency:
      return 5;
    default:
      return 0;
  }
}
}  // namespace

bool BoostMemberStat(GameState& s, int roleId, int kind, int amount) {
  const int stat = StatTypeOf(kind);
  // A zero or negative amount is refused, so a boost cannot be used to lower a stat.
  if (!s.save || stat == 0 || amount <= 0) return false;
  const PersonRef p = FindPersonRef(roleId, s.save->roleTreeNode);
  if (!p || p.record->RoleDead != 0) return false;
  AddStat(*p.record, stat, amount);
  s.observer().PersonChanged(roleId);
  return true;
}

}  // namespace hl
