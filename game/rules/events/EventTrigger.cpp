/*
 * Draws a life event for one person by repeated trial: a slot is picked by cumulative chance, an
 * event of that slot's type uniformly, and the filters then accept or refuse it. A refusal starts
 * both draws afresh, up to the attempt limit. The generator, log and save are shared through the
 * context, so failed attempts also advance the random sequence, and an accepted birth changes the
 * save.
 */
#include "game/rules/events/EventTrigger.h"

#include <algorithm>

#include "game/model/EventIds.h"
#include "game/rules/events/FamilyBuildings.h"

namespace hl::rules {

namespace {

// Missing and empty lists both become null, so a caller past that check can draw an index from a
// non-empty list.
const std::vector<const GameEvent*>* eventsOf(const ConfigTables& cfg, EventType t) {
  auto it = cfg._GameEventDic.find(t);
  return it == cfg._GameEventDic.end() || it->second.empty() ? nullptr : &it->second;
}

bool contains(const std::vector<int>& v, int x) { return std::find(v.begin(), v.end(), x) != v.end(); }

enum class Verdict { Reject, Accept };

// The filters in their order; an occupation event may be swapped for the
// member's own (`ev` is then changed).
Verdict Filter(const GameEvent*& ev, const Person& member, TriggerContext& ctx) {
  const RoleBaseData& r = member.record();
  const auto type = static_cast<EventType>(ev->EventType);
  if (type == EventType::EventBirth) {
    const RoleBaseData* spouse = member.spouse();
    if (r.RoleSex != 1 || !spouse || spouse->RoleYear >= 60 || contains(ctx.save.YearEventRole, r.RoleID))
      return Verdict::Reject;
    // Recorded on acceptance, so this person is refused further births while the id stays listed.
    // The early return skips the filters below.
    ctx.save.YearEventRole.push_back(r.RoleID);
    return Verdict::Accept;
  }
  if (type == EventType::EventFindWork && r.RoleWork != 0) return Verdict::Reject;
  if (type == EventType::EventPet && r.RolePet >= 1 && r.RolePetDead == 0) return Verdict::Reject;
  // With Conditions 2, ConditionsTow is the minimum number of living persons: 3 refuses a family
  // of 2.
  if (ev->Conditions == 2 && type != EventType::EventSingle && ctx.livingCount < ev->ConditionsTow)
    return Verdict::Reject;
  if (ev->ID == event_id::StableJobOffer && r.RoleEconomy >= 1000) return Verdict::Reject;
  const bool inBusiness = WorksInBusiness(ctx.save, ctx.cfg, r.RoleID);
  if (type == EventType::EventOccupation && inBusiness) return Verdict::Reject;
  if (type == EventType::EventBelongOccupation && ev->Conditions != 0) {
    if (r.RoleOccupation == 0) return Verdict::Reject;
    // Drawn before the business check below, so a person refused there may still have used up a
    // random number.
    const GameEvent* own = GetGameEventConfig(ctx.cfg, 24, r.RoleOccupation, ctx.rng);
    ctx.log.Add(std::string(member.isMate ? "专属职业1:" : "专属职业2:") +
                      std::to_string(own ? own->ID : 0) + ",角色ID:" + std::to_string(r.RoleID) +
                      ",建筑工作:" + (inBusiness ? "True" : "False"));
    if (inBusiness) {
      ctx.log.Add("建筑有工作,角色ID" + std::to_string(r.RoleID));
      return Verdict::Reject;
    }
    ev = own;
  }
  return Verdict::Accept;
}

}  // namespace

int GetRandomTriggerType(const std::vector<int>& chance, eng::Random& rng, MessageLog& log) {
  int r = rng.range(1, 101);
  log.Add("抽取触发概率类型ID : " + std::to_string(r));
  // Entries are cumulative: with {20, 50, 100} a draw of 35 passes over 20 and returns index 1.
  for (size_t i = 0; i < chance.size(); ++i)
    if (chance[i] >= r) return static_cast<int>(i);
  return 0;
}

const GameEvent* GetGameEventConfig(const ConfigTables& cfg, int gameType, int professionID,
                                    eng::Random& rng) {
  const auto* list = eventsOf(cfg, static_cast<EventType>(gameType));
  if (!list) return nullptr;
  std::vector<const GameEvent*> match;
  for (const GameEvent* e : *list)
    if (e->Conditions == professionID) match.push_back(e);
  if (match.empty()) return nullptr;
  return match[static_cast<size_t>(rng.range(0, static_cast<int>(match.size())))];
}

const GameEvent* GetEventTrigger(const GameTriggerChance& row, const Person& member, TriggerContext& ctx) {
  for (int attempt = 0; attempt < kMaxTriggerAttempts; ++attempt) {
    size_t index = static_cast<size_t>(GetRandomTriggerType(row.EventChance, ctx.rng, ctx.log));
    // A slot with no matching type still uses up an attempt.
    if (index >= row.EventType.size()) continue;
    const auto* list = eventsOf(ctx.cfg, static_cast<EventType>(row.EventType[index]));
    if (!list) continue;
    const GameEvent* ev = (*list)[static_cast<size_t>(ctx.rng.range(0, static_cast<int>(list->size())))];
    ctx.log.Add("抽取事件ID : " + std::to_string(ev->ID));
    // Filter may replace ev, so the event returned can differ from the one just logged.
    if (Filter(ev, member, ctx) == Verdict::Accept) return ev;
  }
  return nullptr;
}

}  // namespace hl::rules
