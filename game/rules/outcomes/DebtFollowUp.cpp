/*
 * Builds dated entries for the event queue and picks the follow-up of a negative balance from the
 * state of the loan.
 */
#include "game/rules/outcomes/DebtFollowUp.h"

#include "game/rules/People.h"

namespace hl {

TriggerEventData FollowUpEntry(int eventId, int roleId, std::vector<int> roleList, int year) {
  TriggerEventData e;
  e.EventID = eventId;
  e.RoleID = roleId;
  e.RoleList = std::move(roleList);
  // The date is packed, with 101 as month 1, day 1: year 2024 gives 20240101.
  e.EventYMD = year * 10000 + 101;
  e.BGUDing = false;
  return e;
}

void QueueDebtFollowUp(OutcomeState& st) {
  if (st.values.ResertRoleFamilyGold() >= 0) return;
  // A loan record with less than 1 gold left counts as no loan.
  bool noLoan = !st.save.loanMoney || st.save.loanMoney->LoanGold < 1;
  int id = noLoan ? event_id::Bankruptcy : event_id::GameOver;
  if (id == event_id::Bankruptcy && st.services.HasPendingEvent(id)) return;
  int oldest = OldestLiving(st.save.roleTreeNode);
  st.services.QueueEvent(FollowUpEntry(id, oldest, {oldest}, st.year()));
}

}  // namespace hl
