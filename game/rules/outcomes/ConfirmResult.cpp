#include "game/rules/outcomes/ConfirmResult.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/model/EventIds.h"
#include "game/rules/outcomes/DebtFollowUp.h"
#include "game/rules/People.h"

namespace hl {

namespace {

void rememberFixedEvent(const EventResult& r, OutcomeState& st) {
  int id = r.gameEvent->ID;
  for (int roleId : r.RoleID) {
    PersonRef p = st.Find(roleId);
    if (!p) continue;
    auto& seen = p.record->RoleEvenID;
    if (std::find(seen.begin(), seen.end(), id) != seen.end())
      eng::logInfo("固定事件 已经发生过一次！id:" + std::to_string(id));
    else
      seen.push_back(id);
  }
}

// The candidate spouse of a marriage event was only there to be chosen.
void removeCandidateSpouse(const EventResult& r, OutcomeState& st) {
  if (r.RoleID.empty()) return;
  PersonRef p = st.Find(r.RoleID[0]);
  if (!p) return;
  FamilyData& member = *p.node->familyData;
  if (member.RoleMate != 1) return;
  int mateId = member.mateData ? member.mateData->RoleID : 0;
  st.workplaces.LeaveHome(mateId);
  member.RoleMate = 0;
  member.mateData = nullptr;
  st.observer.SpouseChanged(member.RoleID);
}

}  // namespace

void ConfirmEventResult(const EventResult& r, OutcomeState& st) {
  if (!r.gameEvent) return;
  const int type = r.gameEvent->EventType;
  if (type == static_cast<int>(EventType::EventImmobilization)) rememberFixedEvent(r, st);
  // The shared investment's fifth result parts the couple as well; it is done
  // here, with the marriage candidate, rather than while the dialog is filled.
  if (type == static_cast<int>(EventType::EventSingle) ||
      (r.gameEvent->ID == event_id::SharedInvestment && r.ResultID == 5))
    removeCandidateSpouse(r, st);
  st.services.WriteSave();
  bool births = (r.gameEvent->ID == event_id::BabyBorn || r.gameEvent->ID == event_id::EarlyBirth) &&
                (r.ResultID == 1 || r.ResultID == 3);
  if (births && r.RoleID.size() >= 2)
    for (int k = 0; k < r.BabyNum && 2 + k < static_cast<int>(r.RoleID.size()); ++k)
      st.services.QueueEvent(FollowUpEntry(event_id::NameTheBaby, r.RoleID[0],
                                           {r.RoleID[0], r.RoleID[1], r.RoleID[2 + k]}, st.year()));
  QueueDebtFollowUp(st);
  st.log.Add("事件结束1ID:" + std::to_string(r.gameEvent->ID));
}

}  // namespace hl
