/*
 * Plans a year's event slots and decides what a due slot brings. RandomYearPhaseFamilyEvent sorts
 * the living by age phase, chooses a member, finds a trigger row for them and lets GetEventTrigger
 * propose an event, which the accident and then the low-stat events may replace. A death from old
 * age cuts this path short. The save carries state between slots: OldYearDead limits the death
 * draw and triggerYear schedules the accident. The order of the steps fixes both which event wins
 * and how the generator is used up.
 */
#include <optional>

#include "game/rules/events/YearlyDraw.h"

#include <array>
#include <map>

#include "game/model/GameConfigSetting.h"
#include "game/rules/events/EventTrigger.h"

namespace hl::rules {

using GC = GameConfigSetting;

std::vector<std::shared_ptr<TriggerEventData>> GetRandEventDayList(int year, eng::Random& rng) {
  std::vector<std::shared_ptr<TriggerEventData>> days;
  // The count must stay at 11 or less, since each slot uses up one of the months after January.
  int count = rng.range(GC::YearEventMax[0], GC::YearEventMax[1]);
  std::vector<int> months;
  for (int m = 1; m <= 12; ++m) months.push_back(m);
  for (int i = 0; i < count; ++i) {
    int day = rng.range(1, 28);
    // Position 0 (January) is never drawn: the year's first month stays quiet.
    int pos = rng.range(1, static_cast<int>(months.size()));
    int month = months[static_cast<size_t>(pos)];
    // Removing the month keeps the slots in distinct months. Later positions shift down: once
    // April at position 3 is gone, position 3 is May.
    months.erase(months.begin() + pos);
    auto entry = std::make_shared<TriggerEventData>();
    // Packed as year, month, day: May 9 of 2030 is 20300509. Entries stay in the order drawn, not
    // sorted by date.
    entry->EventYMD = year * 10000 + month * 100 + day;
    days.push_back(std::move(entry));
  }
  return days;
}

namespace {

using List = std::vector<const Person*>;

// The list must not be empty; the upper bound of the draw is exclusive, so the size itself is
// never an index.
const Person* pick(const List& list, eng::Random& rng) {
  return list[static_cast<size_t>(rng.range(0, static_cast<int>(list.size())))];
}

const GameEvent* firstOfType(const ConfigTables& cfg, EventType t) {
  auto it = cfg._GameEventDic.find(t);
  return it == cfg._GameEventDic.end() || it->second.empty() ? nullptr : it->second.front();
}

struct PhaseDraw {
  RolePhase phase;
  int chance;
  const char* prefix;
};
// Tried from top to bottom until one draw succeeds, so an earlier phase has the better position
// whatever its chance. Reordering the rows changes who gets events.
constexpr std::array<PhaseDraw, 5> kPhaseDraws{{
    {RolePhase::Middle, GC::RandomPhaseYouthChance, "22-45随机数 : "},
    {RolePhase::Youth, GC::RandomPhaseYoungstersChance, "18-21随机数 : "},
    {RolePhase::MiddleOld, GC::RandomPhaseMiddleChance, "46-59随机数 : "},
    {RolePhase::Children, GC::RandomPhaseChildrenChance, "1-17随机数 : "},
    {RolePhase::Old, GC::RandomPhaseOldChance, "60岁以上随机数 : "},
}};

// The old-age death draw, once a year; the death event on success, else null.
const Person* OldAgeDeath(const List& elderly, DrawInputs& in) {
  // With no elderly the year's attempt is not used up, so a later slot may still make it.
  if (elderly.empty() || in.save.OldYearDead != 0) return nullptr;
  // Set before rolling, so a failed draw also uses up the year.
  in.save.OldYearDead = 1;
  int r = in.rng.range(0, 100);
  in.log.Add("是否死人随机数 : " + std::to_string(r));
  if (r >= GC::OldRoleDeadChance) return nullptr;
  int r2 = in.rng.range(0, 100);
  in.log.Add("确定死人随机数 : " + std::to_string(r2));
  // The second roll must exceed its threshold: a threshold of T lets only T + 1 to 99 through, so
  // raising it makes death rarer, unlike the first threshold.
  if (r2 <= GC::OldRoleSureDeadChance) return nullptr;
  return pick(elderly, in.rng);
}

// The accident every 15 to 29 years; replaces `ev` when the family is big enough.
void Accident(const std::map<RolePhase, List>& phases, int living, const GameEvent*& ev, DrawInputs& in) {
  if (in.save.NowYear != in.save.triggerYear) return;
  // The next accident year is set before the family's size is checked, so a family too small now
  // waits for the whole next interval.
  in.save.triggerYear = in.save.NowYear + in.rng.range(GC::YearMaxOtherEvent[0], GC::YearMaxOtherEvent[1]);
  size_t adults = 0;
  for (int p : GC::RoleYearOtherEvent) {
    auto it = phases.find(static_cast<RolePhase>(p));
    if (it != phases.end()) adults += it->second.size();
  }
  if (adults < static_cast<size_t>(GC::RoleNumberOtherEvent)) {
    in.log.Add("多人未达成," + std::to_string(in.save.triggerYear));
    return;
  }
  auto it = in.cfg._GameEventDic.find(EventType::EventAccident);
  if (it == in.cfg._GameEventDic.end() || it->second.empty()) return;
  const GameEvent* accident =
      it->second[static_cast<size_t>(in.rng.range(0, static_cast<int>(it->second.size())))];
  in.log.Add("多人事件触发: " + std::to_string(accident->ID) + "," +
                   std::to_string(in.save.triggerYear));
  // The required number of people belongs to the accident drawn, so it can only be tested after
  // the draw. On failure the event already chosen stays.
  if (living >= accident->ConditionsTow)
    ev = accident;
  else
    in.log.Add("多人人数不足：" + std::to_string(living));
}

// Low happiness, else low health, may replace the event. Health is tested
// unless the happiness event did replace it: a failed happiness draw leaves
// an unhappy, ill member still open to the illness.
void LowStats(const RoleBaseData& r, const GameEvent*& ev, DrawInputs& in) {
  // The stat is compared first, so a member with enough happiness uses no draw. When no such event
  // is configured, health is tested next.
  if (r.RoleHappy < GC::HapplyStatsEventMin && in.rng.range(0, 100) < GC::HapplyStatsEventMinChane)
    if (const GameEvent* e = firstOfType(in.cfg, EventType::EventHappyLow)) {
      ev = e;
      return;
    }
  if (r.RoleHealth < GC::HealthStatsEventMain && in.rng.range(0, 100) < GC::HealthStatsEventMinChane)
    if (const GameEvent* e = firstOfType(in.cfg, EventType::EventHealthLow)) ev = e;
}

}  // namespace

DrawResult RandomYearPhaseFamilyEvent(DrawInputs in) {
  const std::string when = std::to_string(in.slotYMD);
  std::map<RolePhase, List> phases;
  List elderly, living;
  for (const Person& p : in.roster.persons()) {
    const RoleBaseData& r = p.record();
    if (r.RoleDead != 0) continue;
    // The lists hold pointers into the roster, which must outlive the draw and its result.
    phases[GetEventRolePhase(r.RoleYear)].push_back(&p);
    if (r.RoleYear >= GC::OldRoleDeadYearMin) elderly.push_back(&p);
    living.push_back(&p);
  }
  const int livingCount = static_cast<int>(living.size());

  const Person* member = nullptr;
  // A small family skips the old-age death and the phase draws; one of its living members is
  // picked with equal chance.
  if (livingCount <= GC::InitRoleNumberMin) {
    if (living.empty()) {
      in.log.Add("当前年 事件: 随机事件对象人为空 ,事件时间:" + when);
      in.save.RunEventID = 0;
      return {};
    }
    int i = in.rng.range(0, static_cast<int>(living.size()));
    member = living[static_cast<size_t>(i)];
    in.log.Add("强制抽取人随机数 : " + std::to_string(i) + " , " + std::to_string(member->id()));
  } else {
    if (const Person* dying = OldAgeDeath(elderly, in)) {
      auto it = in.cfg._allEventDics.find(GC::OldROleDeadEventID);
      // The default result drops the slot.
      if (it == in.cfg._allEventDics.end()) return {};
      in.save.RunEventID = GC::OldROleDeadEventID;
      return {DrawResult::Kind::Start, dying, it->second, false};
    }
    for (const PhaseDraw& d : kPhaseDraws) {
      auto it = phases.find(d.phase);
      // Once a member is found, or when a phase has nobody, no number is drawn for the row.
      if (member || it == phases.end()) continue;
      int r = in.rng.range(0, 100);
      in.log.Add(d.prefix + std::to_string(r) + ",人数：" + std::to_string(it->second.size()));
      if (r < d.chance) member = pick(it->second, in.rng);
    }
    if (member)
      in.log.Add((member->isMate ? "年龄段抽取人ID : " : "年龄段取人ID : ") +
                       std::to_string(member->id()));
  }
  // Every phase draw can fail, so a larger family may well have a slot without an event.
  if (!member) {
    in.log.Add("当前年 事件: 随机事件对象人为空 ,事件时间:" + when);
    in.save.RunEventID = 0;
    return {};
  }

  const RoleBaseData& rec = member->record();
  std::optional<TriggerMember> facts = TriggerMemberOf(*member->couple, member->isMate);
  // Without trigger facts for the member there is no row to look up, and both cases end in the
  // same log line and a dropped slot.
  const GameTriggerChance* row = facts ? in.cfg.GetTriggerChanceConfig(rec.RoleYear, *facts) : nullptr;
  if (!row) {
    in.log.Add("获取概率表错误 ,角色ID:" + std::to_string(rec.RoleID));
    return {};
  }
  in.log.Add("抽取触发概率表ID: " + std::to_string(row->ID));
  TriggerContext ctx{in.cfg, in.rng, in.save, in.roster, in.log, livingCount};
  const GameEvent* ev = GetEventTrigger(*row, *member, ctx);
  // Runs before the null check, so an accident can fill a slot for which the trigger found
  // nothing.
  Accident(phases, livingCount, ev, in);
  if (!ev) {
    in.log.Add("当前年 事件: 没有获取到随机事件 ,事件时间:" + when);
    return {DrawResult::Kind::DropSlot, member, nullptr, true};
  }
  // Comes last and so can replace even an accident, but never creates an event where there was
  // none.
  LowStats(rec, ev, in);
  in.log.Add("当前年 事件: " + std::to_string(ev->ID) + " ,事件时间:" + when);
  in.save.RunEventID = ev->ID;
  return {DrawResult::Kind::Start, member, ev, true};
}

}  // namespace hl::rules
