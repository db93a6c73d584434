/*
 * Picks the queue entry that becomes current and says how to start it, without starting it. The
 * daily check tries jumps first, then game over, loan events, fixed entries and last the front of
 * the random list, so an earlier group holds back the later ones. The chosen entry goes into
 * triggerEvent, and the id of an event about to start into RunEventID, which resumeRunning uses to
 * find the entry again after loading. While triggerEvent is set, both entry points answer Hold, so
 * the current entry must be finished before another can be taken.
 */
#include "game/rules/events/DailyCheck.h"

#include <cstdlib>

#include "engine/core/Log.h"
#include "game/rules/events/EventQueue.h"

namespace hl::rules {

namespace {

using K = Dispatch::Kind;

// Longer than any chain of jumps the tables hold (two or three).
constexpr int kMaxJumpChain = 16;

const GameEvent* eventOf(int id, const ConfigTables& cfg) {
  auto it = cfg._allEventDics.find(id);
  return it == cfg._allEventDics.end() ? nullptr : it->second;
}

// Looks only in the random list, takes the first match whatever its date, and skips draw slots,
// whose id is 0.
Entry firstOfType(const EventQueueState& q, const ConfigTables& cfg, EventType t) {
  for (const Entry& e : q.triggerEventDatas)
    if (e && e->EventID != 0 && TypeOf(e->EventID, cfg) == t) return e;
  return nullptr;
}

// An entry whose member has no node (or whose event the tables lack) would stay
// current for good and hold the clock: it is dropped instead.
Dispatch startOrDrop(QueueView& v, const Entry& e, K kind) {
  const GameEvent* ev = eventOf(e->EventID, v.cfg);
  if (!ev || !v.roster.find(e->RoleID)) {
    v.log.Add("事件无法开始,已移除:" + std::to_string(e->EventID) +
                    ",角色ID:" + std::to_string(e->RoleID));
    return {K::Drop, e, e->RoleID, ev};
  }
  return {kind, e, e->RoleID, ev};
}

Dispatch take(QueueView& v, int today, bool testMode) {
  EventQueueState& q = v.q;
  if (Entry e = firstOfType(q, v.cfg, EventType::EventSkip)) {
    q.triggerEvent = e;
    // A loop of jumps (tables refuse them; a save may still hold one) must not
    // keep the clock stopped: past the cap the jump is dropped.
    if (++q.jumpChain > kMaxJumpChain) {
      // The 17th jump in a row lands here; the count starts over so that a later jump is not
      // dropped at once.
      q.jumpChain = 0;
      eng::logError("跳转次数过多,已移除: " + std::to_string(e->EventID));
      v.log.Add("跳转次数过多,已移除:" + std::to_string(e->EventID));
      return {K::Drop, e, e->RoleID, eventOf(e->EventID, v.cfg)};
    }
    eng::logWarning(" 跳转 Event ID: " + std::to_string(e->EventID) +
                    " ,renshu: " + std::to_string(e->RoleList.size()));
    v.save.RunEventID = e->EventID;
    // A jump queued without a member goes to the first living one, as startOrDrop needs a node.
    if (e->RoleID == 0) e->RoleID = v.roster.GetFirstLivingRole();
    return startOrDrop(v, e, K::StartRandom);
  }
  if (Entry e = firstOfType(q, v.cfg, EventType::EventGameOver)) {
    q.triggerEvent = e;
    eng::logWarning(" 游戏结束 Event ID: " + std::to_string(e->EventID));
    v.save.RunEventID = e->EventID;
    return {K::ShowGameOver, e, e->RoleID, eventOf(e->EventID, v.cfg)};
  }
  if (Entry e = firstOfType(q, v.cfg, EventType::EventBroke)) {
    q.triggerEvent = e;
    eng::logWarning(" 借贷 Event ID: " + std::to_string(e->EventID) + " , " + std::to_string(e->RoleID));
    v.save.RunEventID = e->EventID;
    int oldest = v.roster.GetRoleToMaxYearLiving();
    // The oldest living member takes this event even when the entry names someone else, for
    // instance one who has died since.
    if (e->RoleID != oldest) {
      eng::logWarning(e->RoleID == 0 ? " 借贷 没有人触发就找 年龄最大 1: "
                                     : " 借贷 没有人触发就找 年龄最大 2: ");
      e->RoleID = oldest;
    }
    return startOrDrop(v, e, K::StartRandom);
  }
  if (!q._GuDingEvent.empty()) {
    Entry e = q._GuDingEvent.front();
    q.triggerEvent = e;
    eng::logWarning(" 固定事件 Event ID: " + std::to_string(e->EventID));
    v.save.RunEventID = e->EventID;
    // Only the crowded-home type may open without a member; any other fixed entry without one is
    // dropped below.
    if (e->RoleID >= 1) {
      Dispatch d = startOrDrop(v, e, K::StartFixed);
      if (d.kind == K::StartFixed) v.log.Add("开始固定事件:" + std::to_string(e->EventID));
      return d;
    }
    if (TypeOf(e->EventID, v.cfg) == EventType::EventHose) {
      v.log.Add("开始固定事件:" + std::to_string(e->EventID));
      return {K::ShowWithoutMember, e, 0, eventOf(e->EventID, v.cfg)};
    }
    eng::logError("事件异常");
    v.log.Add("固定事件人ID丢失:" + std::to_string(e->EventID));
    return {K::Drop, e, 0, eventOf(e->EventID, v.cfg)};
  }
  if (q.triggerEventDatas.empty()) return {};
  Entry e = q.triggerEventDatas.front();
  // Only the front entry is tested. Packed dates are compared as plain numbers: 20240105 on
  // 20240106 differs by 1 and is taken, on 20240107 by 2 and is left.
  if (!testMode && std::abs(e->EventYMD - today) >= 2) return {};
  q.triggerEvent = e;
  if (e->EventID == 0) {
    v.log.Add("发生随机事件开始抽取");
    return {K::RunDraw, e, 0, nullptr};
  }
  v.log.Add("发生随机事件ID:" + std::to_string(e->EventID));
  v.save.RunEventID = e->EventID;
  return startOrDrop(v, e, K::StartRandom);
}

}  // namespace

Dispatch ChackEventTimeIsSure(QueueView v, int today, bool dialogOpen, bool testMode) {
  if (dialogOpen || v.q.triggerEvent) return {K::Hold, v.q.triggerEvent, 0, nullptr};
  Dispatch d = take(v, today, testMode);
  // With nothing current, an old id must not stay in the save, or a resume would look for it.
  if (!v.q.triggerEvent) v.save.RunEventID = 0;
  const Entry& now = v.q.triggerEvent;
  // An entry that is not a jump ends the chain, so the cap counts only jumps that follow one
  // another.
  if (now && (now->EventID == 0 || TypeOf(now->EventID, v.cfg) != EventType::EventSkip)) v.q.jumpChain = 0;
  return d;
}

namespace {

Dispatch resumeRunning(QueueView v) {
  EventQueueState& q = v.q;
  if (q.triggerEvent) return {K::Hold, q.triggerEvent, 0, nullptr};
  const int id = v.save.RunEventID;
  for (const Entry& e : q._GuDingEvent) {
    if (!e || e->EventID != id) continue;
    const GameEvent* ev = eventOf(id, v.cfg);
    const EventType t = TypeOf(id, v.cfg);
    if (t == EventType::EventHose) {
      q.triggerEvent = e;
      v.log.Add("住房拥挤:" + std::to_string(id));
      return {K::ShowWithoutMember, e, 0, ev};
    }
    // Not startable here: it stays queued and the daily check takes it up.
    if (!ev || !v.roster.find(e->RoleID)) continue;
    q.triggerEvent = e;
    // Here the type decides, not the list: an entry that is in this list only through its mark
    // resumes as StartRandom.
    const bool fixedStart = t == EventType::EventImmobilization || t == EventType::EventPetDead;
    return {fixedStart ? K::StartFixed : K::StartRandom, e, e->RoleID, ev};
  }
  for (const Entry& e : q.triggerEventDatas) {
    if (!e || e->EventID != id) continue;
    q.triggerEvent = e;
    if (e->RoleID != 0) return startOrDrop(v, e, K::StartRandom);
    if (TypeOf(id, v.cfg) == EventType::EventGameOver) {
      eng::logWarning(" 游戏结束 Event ID: " + std::to_string(id));
      return {K::ShowGameOver, e, 0, eventOf(id, v.cfg)};
    }
    return {K::RunDraw, e, 0, nullptr};
  }
  // No entry matched the saved id, so it is cleared and the daily check starts afresh.
  v.save.RunEventID = 0;
  return {};
}

}  // namespace

Dispatch StopEventTimeIsSure(QueueView v) {
  Dispatch d = resumeRunning(v);
  d.resumed = d.kind != K::Hold && d.kind != K::Nothing;
  return d;
}

}  // namespace hl::rules
