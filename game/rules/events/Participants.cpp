#include "game/rules/events/Participants.h"

#include <algorithm>

#include "game/core/GameConfigSetting.h"
#include "game/rules/events/EventIds.h"

namespace hl::rules {

std::vector<int> GetEventRoleList(const GameEvent& ev, const Person& member, const FamilyRoster& roster,
                                  eng::Random& rng) {
  const int self = member.id();
  if (ev.Conditions != 2) return {self};
  const FamilyData& line = *member.couple->familyData;
  const int lineId = line.RoleID;
  const int mateId = line.mateData ? line.mateData->RoleID : 0;
  const auto type = static_cast<EventType>(ev.EventType);
  if (type == EventType::EventBirth || ev.ID == event_ids::Invest2) {
    // The family-line member's sex decides, whichever half the event landed on.
    return line.RoleSex == 1 ? std::vector<int>{lineId, mateId} : std::vector<int>{mateId, lineId};
  }
  if (type == EventType::EventSingle) return {lineId, mateId};
  if (ev.ID == event_ids::CoupleAndNewestChild) {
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
    if (std::find(candidates.begin(), candidates.end(), r.RoleID) == candidates.end())
      candidates.push_back(r.RoleID);
  }
  const int others = ev.ConditionsTow - 1;
  if (others < 1 || static_cast<int>(candidates.size()) < others) return list;
  for (int i = 0; i < others; ++i) {
    auto at = candidates.begin() + rng.range(0, static_cast<int>(candidates.size()));
    list.push_back(*at);
    candidates.erase(at);
  }
  return list;
}

}  // namespace hl::rules
