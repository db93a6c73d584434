/*
 * Turns a worker's rise in proficiency level into a promotion entry on the shared event queue.
 */
#include "game/rules/events/MemberEvents.h"

#include <memory>

#include "game/model/EventIds.h"
#include "game/rules/events/EventQueue.h"
#include "game/rules/family/YearlyRules.h"

namespace hl::family_rules {

void QueueMemberEvent(GameState& s, int roleId, int eventId) {
  auto e = std::make_shared<TriggerEventData>();
  e->RoleID = roleId;
  e->EventID = eventId;
  e->BGUDing = true;
  // Keeps the year and sets the month and day to 0101: 20240315 becomes 20240000, then 20240101.
  e->EventYMD = s.values.ResertRoleFamilyTime() / 10000 * 10000 + 101;
  rules::AddEventTrigger(s.queue, s.save.get(), &s.tables, e);
}

bool CheckPromotion(GameState& s, RoleBaseData& p) {
  if (p.RoleDead == 1 || p.RoleWork != 1 || p.RoleYear >= 60) return false;
  const int level = yearly::ProficiencyLevel(p.RoleProficiency);
  if (p.RoleProficiencyID >= level) return false;
  // Stored so that the next check at this level queues nothing; a jump from 1 to 3 gives one
  // notice.
  p.RoleProficiencyID = level;
  QueueMemberEvent(s, p.RoleID, event_id::Promotion);
  return true;
}

}  // namespace hl::family_rules
