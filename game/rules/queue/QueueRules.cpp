/*
 * Decides what enters the event queue and keeps the save's list in step with it. AddEventTrigger
 * takes the fixed flag from its caller, picks one of two queue lists by it, and adds the entry
 * unless a match is there. It then updates the save's single list, which takes fixed and dated
 * entries alike and has its own duplicate tests. Queue and save share the same record through the
 * pointer, so a later change to an entry shows in both.
 */
#include "game/rules/queue/QueueRules.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/model/Enums.h"

namespace hl::queue_rules {

namespace {

using Entry = std::shared_ptr<TriggerEventData>;

bool sameSlot(const TriggerEventData& a, const TriggerEventData& b) {
  return a.EventID == b.EventID && a.RoleID == b.RoleID && a.EventYMD == b.EventYMD;
}

// Role lists count as the same only when they are one list; a list lives in its
// entry, so with a role list only the very same entry matches.
bool sameEntry(const TriggerEventData& queued, const TriggerEventData& added, bool compareRoles) {
  if (!sameSlot(queued, added)) return false;
  // A matching slot is enough when the added entry has no roles, even if the queued one has some.
  if (!compareRoles || added.RoleList.empty()) return true;
  return &queued == &added;
}

void sortByDate(std::vector<Entry>& list) {
  // std::sort isn't stable, so entries of one date may end up in any order among themselves.
  std::sort(list.begin(), list.end(), [](const Entry& a, const Entry& b) { return a->EventYMD < b->EventYMD; });
}

bool holds(const std::vector<Entry>& list, const TriggerEventData& added, bool compareRoles) {
  return std::any_of(list.begin(), list.end(),
                     [&](const Entry& e) { return e && sameEntry(*e, added, compareRoles); });
}

bool inList(const std::vector<Entry>& list, const Entry& e) {
  return std::find(list.begin(), list.end(), e) != list.end();
}

}  // namespace

bool IsFixedEvent(const TriggerEventData& data, const ConfigTables& tables) {
  // Event 0 is never fixed, not even when the entry is marked so.
  if (data.EventID == 0) return false;
  if (data.BGUDing) return true;
  return tables.GetEventTypeToConfig(data.EventID) == static_cast<int>(EventType::EventImmobilization);
}

void AddEventTrigger(EventQueueState& queue, PlayerSaveData* save, const std::shared_ptr<TriggerEventData>& data,
                     bool fixed) {
  if (!data) return;
  auto& _GuDingEvent = queue._GuDingEvent;
  auto& triggerEventDatas = queue.triggerEventDatas;
  const std::string id = std::to_string(data->EventID);
  // A duplicate skipped in any of these branches doesn't end the call: the entry still goes on to
  // the save's tests below.
  if (fixed) {
    if (!holds(_GuDingEvent, *data, false)) {
      _GuDingEvent.push_back(data);
      sortByDate(_GuDingEvent);
    }
  } else if (data->EventID != 0) {
    if (!holds(triggerEventDatas, *data, true)) {
      triggerEventDatas.push_back(data);
      sortByDate(triggerEventDatas);
    }
  } else {
    // Taken before the push, so the log tells whether this very record was listed already.
    bool listed = inList(triggerEventDatas, data);
    const std::string flag = listed ? "True" : "False";
    if (holds(triggerEventDatas, *data, false)) {
      eng::logInfo(" 相同事件 AddEventTrigger 2: " + id + " , " + flag);
    } else {
      eng::logInfo(" 添加随机事件 AddEventTrigger 2: " + id + " , " + flag);
      triggerEventDatas.push_back(data);
      sortByDate(triggerEventDatas);
    }
  }

  if (!save) return;
  auto& saved = save->triggerEventDatas;
  if (saved.isNull) saved = {};
  // The very same record listed twice would come back as two events after a
  // reload, whatever the lists held when it was queued.
  if (std::find(saved.begin(), saved.end(), data) != saved.end()) return;
  // A dated entry was either pushed or matched above, so its list can't be empty here; the test is
  // passed over only for a fixed entry while nothing dated is queued.
  if (!triggerEventDatas.empty()) {
    std::vector<Entry> savedList(saved.begin(), saved.end());
    if (holds(savedList, *data, true)) {
      bool roles = !data->RoleList.empty();
      eng::logInfo(roles ? " 相同事件 AddEventTrigger 2: " + id : " 相同事件 AddEventTrigger 3: " + id);
      return;
    }
  }
  eng::logInfo(" 添加随机事件 AddEventTrigger 2: " + id);
  saved.push_back(data);
}

bool WhethertoIncludeEventID(const EventQueueState& queue, int eventId) {
  const auto& _GuDingEvent = queue._GuDingEvent;
  const auto& triggerEventDatas = queue.triggerEventDatas;
  auto match = [&](const Entry& d) { return d && d->EventID == eventId; };
  // Searches both lists by event id alone, whoever the entry is for and whatever its date.
  return std::any_of(_GuDingEvent.begin(), _GuDingEvent.end(), match) ||
         std::any_of(triggerEventDatas.begin(), triggerEventDatas.end(), match);
}

}  // namespace hl::queue_rules
