/*
 * Decides who takes part in an event and writes it to the current queue entry. ExecuteRoleEvent
 * fills the entry, asks GetEventRoleList when no usable list is queued, and hands the finished
 * entry to ReflushTriggerEvent, which is why that call comes last. The order of the ids matters,
 * as the first one leads the event.
 */
#include "game/rules/events/Participants.h"

#include <algorithm>

#include "game/model/EventIds.h"
#include "game/model/GameConfigSetting.h"
#include "game/rules/events/EventQueue.h"

namespace hl::rules {

std::vector<int> GetEventRoleList(const GameEvent& ev, const Person& member, const FamilyRoster& roster,
                                  eng::Random& rng) {
  const int self = member.id();
  if (ev.Conditions != 2) return {self};
  // From here on the member needs a couple with its family-line record. A missing mate counts as
  // id 0, and the couple's events below still put that 0 in the list.
  const FamilyData& line = *member.couple->familyData;
  const int lineId = line.RoleID;
  const int mateId = line.mateData ? line.mateData->RoleID : 0;
  const auto type = static_cast<EventType>(ev.EventType);
  if (type == EventType::EventBirth || ev.ID == event_id::BabyBorn) {
    // The family-line member's sex decides, whichever half the event landed on.
    return line.RoleSex == 1 ? std::vector<int>{lineId, mateId} : std::vector<int>{mateId, lineId};
  }
  if (type == EventType::EventSingle) return {lineId, mateId};
  if (ev.ID == event_id::NameTheBaby) {
    // Both parents, then the last child in the list, the newest one if children are appended at
    // birth.
    std::vector<int> list{lineId, mateId};
    const auto& kids = member.couple->Children;
    if (!kids.empty() && kids.back() && kids.back()->familyData)
      list.push_back(kids.back()->familyData->RoleID);
    return list;
  }
  std::vector<int> list{self};
  std::vector<int> candidates;
  for (const Person& p : roster.persons()) {
    const RoleBaseData& r = p.record();
    if (r.RoleDead != 0 || r.RoleID == self) continue;
    const int phase = static_cast<int>(GetEventRolePhase(r.RoleYear));
    const auto& ok = GameConfigSetting::RoleYearOtherRoleEvent;
    if (std::find(ok.begin(), ok.end(), phase) == ok.end()) continue;
    // Keeps an id from standing twice among the candidates, so that nobody can be drawn twice.
    if (std::find(candidates.begin(), candidates.end(), r.RoleID) == candidates.end())
      candidates.push_back(r.RoleID);
  }
  // ConditionsTow counts the first person too: 3 asks for two others. With too few candidates
  // nobody is added, rather than part of the group.
  const int others = ev.ConditionsTow - 1;
  if (others < 1 || static_cast<int>(candidates.size()) < others) return list;
  for (int i = 0; i < others; ++i) {
    auto at = candidates.begin() + rng.range(0, static_cast<int>(candidates.size()));
    list.push_back(*at);
    // Removing the drawn id makes the next draw run over those left.
    candidates.erase(at);
  }
  return list;
}

std::vector<int> ExecuteRoleEvent(EventQueueState& q, PlayerSaveData& save, const GameEvent& ev,
                                  const Person& p, const FamilyRoster& roster, int today, eng::Random& rng) {
  if (!q.triggerEvent) q.triggerEvent = std::make_shared<TriggerEventData>();
  TriggerEventData& e = *q.triggerEvent;
  e.EventID = ev.ID;
  e.RoleID = p.id();
  // An entry that already has a date keeps it.
  if (e.EventYMD == 0) e.EventYMD = today;
  save.RunEventID = ev.ID;
  std::vector<int> roles(e.RoleList.begin(), e.RoleList.end());
  if (roles.empty() || ev.ID == event_id::Bankruptcy) {
    roles = GetEventRoleList(ev, p, roster, rng);
    // Only a group event keeps its list on the entry; for others the computed list is just
    // returned.
    if (ev.Conditions == 2) e.RoleList = roles;
  }
  ReflushTriggerEvent(q, save);
  return roles;
}

}  // namespace hl::rules
