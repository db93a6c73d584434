#include "game/rules/events/EventQueue.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/model/EventIds.h"
#include "game/rules/events/FamilyBuildings.h"
#include "game/rules/events/YearlyDraw.h"

namespace hl::rules {

namespace {

bool sameSlot(const TriggerEventData& a, const TriggerEventData& b) {
  return a.EventID == b.EventID && a.RoleID == b.RoleID && a.EventYMD == b.EventYMD;
}

// Role lists count as the same only when they are one list; a list lives in its
// entry, so with a role list only the very same entry matches.
bool sameEntry(const TriggerEventData& queued, const TriggerEventData& added, bool compareRoles) {
  if (!sameSlot(queued, added)) return false;
  if (!compareRoles || added.RoleList.empty()) return true;
  return &queued == &added;
}

bool earlier(const Entry& a, const Entry& b) { return a->EventYMD < b->EventYMD; }

// The queues are kept in date order by inserting in place: a sort and a full
// duplicate scan per entry made a year pass grow with the square of the family.
// A list put out of order elsewhere (the running event handed back) is sorted
// once here first. Same-date entries keep their arrival order.
void keepSorted(std::vector<Entry>& list) {
  if (!std::is_sorted(list.begin(), list.end(), earlier)) std::stable_sort(list.begin(), list.end(), earlier);
}

// Duplicates share the date, so only the entries of that date are compared.
bool holdsSorted(const std::vector<Entry>& list, const Entry& added, bool compareRoles) {
  auto [from, to] = std::equal_range(list.begin(), list.end(), added, earlier);
  return std::any_of(from, to, [&](const Entry& e) { return sameEntry(*e, *added, compareRoles); });
}

void insertSorted(std::vector<Entry>& list, const Entry& e) {
  list.insert(std::upper_bound(list.begin(), list.end(), e, earlier), e);
}

template <class List>
bool holds(const List& list, const TriggerEventData& added, bool compareRoles) {
  return std::any_of(list.begin(), list.end(),
                     [&](const Entry& e) { return e && sameEntry(*e, added, compareRoles); });
}

template <class List>
bool inList(const List& list, const Entry& e) {
  return std::find(list.begin(), list.end(), e) != list.end();
}

template <class List>
bool eraseObject(List& list, const Entry& e) {
  auto it = std::find(list.begin(), list.end(), e);
  if (it == list.end()) return false;
  list.erase(it);
  return true;
}

std::string size(size_t n) { return std::to_string(n); }

}  // namespace

EventType TypeOf(int eventId, const ConfigTables& cfg) {
  return static_cast<EventType>(cfg.GetEventTypeToConfig(eventId));
}

bool IsFixedEvent(const TriggerEventData& e, const ConfigTables* cfg) {
  if (e.EventID == 0) return false;
  if (e.BGUDing) return true;
  return cfg && TypeOf(e.EventID, *cfg) == EventType::EventImmobilization;
}

void AddEventTrigger(EventQueueState& q, PlayerSaveData* save, const ConfigTables* cfg, const Entry& e) {
  if (!e) return;
  const std::string id = std::to_string(e->EventID);
  if (IsFixedEvent(*e, cfg)) {
    keepSorted(q._GuDingEvent);
    if (!holdsSorted(q._GuDingEvent, e, false)) insertSorted(q._GuDingEvent, e);
  } else if (e->EventID != 0) {
    keepSorted(q.triggerEventDatas);
    if (!holdsSorted(q.triggerEventDatas, e, true)) insertSorted(q.triggerEventDatas, e);
  } else {
    keepSorted(q.triggerEventDatas);
    const std::string flag = inList(q.triggerEventDatas, e) ? "True" : "False";
    if (holdsSorted(q.triggerEventDatas, e, false)) {
      eng::logInfo(" 相同事件 AddEventTrigger 2: " + id + " , " + flag);
    } else {
      eng::logInfo(" 添加随机事件 AddEventTrigger 2: " + id + " , " + flag);
      insertSorted(q.triggerEventDatas, e);
    }
  }

  if (!save) return;
  auto& saved = save->triggerEventDatas;
  if (saved.isNull) saved = {};
  // The very same record listed twice would come back as two events after a
  // reload, whatever the lists held when it was queued.
  if (inList(saved, e)) return;
  if (!q.triggerEventDatas.empty() && holds(saved, *e, true)) {
    eng::logInfo(e->RoleList.empty() ? " 相同事件 AddEventTrigger 3: " + id
                                     : " 相同事件 AddEventTrigger 2: " + id);
    return;
  }
  eng::logInfo(" 添加随机事件 AddEventTrigger 2: " + id);
  saved.push_back(e);
}

bool WhethertoIncludeEventID(const EventQueueState& q, int eventId) {
  auto match = [&](const Entry& d) { return d && d->EventID == eventId; };
  return std::any_of(q._GuDingEvent.begin(), q._GuDingEvent.end(), match) ||
         std::any_of(q.triggerEventDatas.begin(), q.triggerEventDatas.end(), match);
}

void RemoveTriggerEvent(EventQueueState& q, PlayerSaveData& save, const ConfigTables& cfg, MessageLog& log) {
  Entry cur = q.triggerEvent;
  if (cur) {
    save.RunEventID = 0;
    const std::string when = std::to_string(cur->EventYMD);
    auto& saved = save.triggerEventDatas;
    if (cur->EventID != 0) {
      auto sameEvent = [&](const Entry& e) {
        return e && e->EventID == cur->EventID && e->RoleID == cur->RoleID;
      };
      const bool withRoles = !cur->RoleList.empty();
      if (IsFixedEvent(*cur, &cfg)) {
        if (std::any_of(q._GuDingEvent.begin(), q._GuDingEvent.end(), sameEvent) &&
            eraseObject(q._GuDingEvent, cur))
          log.Add("固定事件: 删除 ,事件时间:" + when + ",数量:" + size(q._GuDingEvent.size()));
      } else {
        auto match = [&](const Entry& e) { return sameEvent(e) && (!withRoles || e == cur); };
        if (std::any_of(q.triggerEventDatas.begin(), q.triggerEventDatas.end(), match) &&
            eraseObject(q.triggerEventDatas, cur))
          log.Add((withRoles ? "固定事件: 1删除 ,事件时间:" : "随机事件: 2删除事件 ,事件时间:") + when +
                        ",数量:" + size(q.triggerEventDatas.size()));
      }
      // Copies by content go too (a fixed entry is mirrored into the save's list).
      auto copy = [&](const Entry& e) { return sameEvent(e) && (e->RoleList.empty() || e == cur); };
      std::erase_if(saved, copy);
      // The random list and the save's list are one list once an event has
      // started; a fixed entry riding in it must leave it too, or it would come
      // due again the same day.
      std::erase_if(q.triggerEventDatas, copy);
    } else {
      if (eraseObject(q._GuDingEvent, cur))
        log.Add("固定事件: 删除 ,事件时间:" + when + ",数量:" + size(q._GuDingEvent.size()));
      if (eraseObject(q.triggerEventDatas, cur))
        log.Add("随机事件: 删除事件 ,事件时间:" + when + ",数量:" + size(q.triggerEventDatas.size()));
      if (eraseObject(saved, cur)) log.Add("总事件: 删除事件 ,事件时间:" + when);
    }
  }
  q.triggerEvent.reset();
}

void ReflushTriggerEvent(EventQueueState& q, PlayerSaveData& save) {
  if (q.triggerEvent && !inList(q.triggerEventDatas, q.triggerEvent))
    q.triggerEventDatas.push_back(q.triggerEvent);
  // Fixed entries ride along so that the save holds them; each record once, or a
  // reload would bring it back twice.
  for (const Entry& e : q._GuDingEvent)
    if (!inList(q.triggerEventDatas, e)) q.triggerEventDatas.push_back(e);
  save.triggerEventDatas = std::vector<Entry>(q.triggerEventDatas.begin(), q.triggerEventDatas.end());
}

void ReflushRestartGameEvent(EventQueueState& q, PlayerSaveData& save, const ConfigTables& cfg, int year,
                             eng::Random& rng, bool testMode, MessageLog& log) {
  q.triggerEventDatas.clear();
  q._GuDingEvent.clear();
  save.NowYear = year;
  eng::logInfo("  ReflushRestartGameEvent : " + std::to_string(year));
  auto slots = GetRandEventDayList(year, rng);
  save.triggerEventDatas = std::vector<Entry>(slots.begin(), slots.end());
  save.OldYearDead = 0;
  save.YearEventRole = {};
  if (testMode) return;
  log.Add("当前年:" + std::to_string(year) + ",事件数量:" + std::to_string(slots.size()));
  for (const Entry& e : slots) AddEventTrigger(q, &save, &cfg, e);
  if (FirstCrowdedHome(save, cfg)) {
    auto crowded = std::make_shared<TriggerEventData>();
    crowded->EventID = event_id::CrowdedHome;
    crowded->BGUDing = true;
    crowded->EventYMD = year * 10000 + 101;
    AddEventTrigger(q, &save, &cfg, crowded);
  }
}

void ClearAllEventData(EventQueueState& q, PlayerSaveData* save) {
  q.triggerEventDatas.clear();
  q._GuDingEvent.clear();
  q.triggerEvent.reset();
  if (!save) return;
  save->RunEventID = 0;
  save->triggerEventDatas = {};
  save->OldYearDead = 0;
  save->YearEventRole = {};
}

}  // namespace hl::rules
