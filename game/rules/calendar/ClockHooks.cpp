/*
 * Ties the game clock to the rules: a fixed table of hooks stays registered on the calendar for
 * the life of the object, and the hooks work on the shared game state and pass saving, drawing and
 * event play to the host. One of the two start methods must run before money can be settled, since
 * it marks the current month as already paid. The daily check and the taking up of a saved event
 * share one dispatch loop, which decides whether the clock stays held. Settlement is reached from
 * the month hook and from the clock's resume callback, and the remembered month keeps it to one
 * payment.
 */
#include "game/rules/calendar/ClockHooks.h"

#include "game/rules/buildings/FamilyMonthIncome.h"
#include "game/rules/buildings/HomeEffects.h"
#include "game/rules/economy/MonthlySettlement.h"
#include "game/rules/events/EventQueue.h"
#include "game/rules/events/FamilyBuildings.h"
#include "game/rules/family/FamilyRules.h"
#include "game/rules/events/MemberEvents.h"
#include "game/rules/love/YearlyOffers.h"

namespace hl {

namespace {

// Dropped entries and finished events let the check take the next one the
// same day; the bound only guards a queue that would hand out entries without end.
constexpr int kMaxEntriesPerDay = 64;

}  // namespace

std::span<const ClockHooks::Hook> ClockHooks::Hooks() {
  using P = ClockPeriod;
  namespace o = clock_order;
  // The name is the key for registering and unregistering, so two rows with one name would replace
  // each other. The order field ranks a row within its period; its place in this table does not.
  static const Hook hooks[] = {
      {P::Year, o::QueueNewYear, "ReflushRestartGameEvent", &ClockHooks::NewYearQueue},
      {P::Year, o::LoveOffers, "ReflushLoveEvent", &ClockHooks::LoveOffers},
      {P::Year, o::HomeEffects, "ReflushFamilyStats", &ClockHooks::HomeEffects},
      {P::Year, o::MembersYearly, "RefushRoleYearEvent", &ClockHooks::MembersYearly},
      {P::Month, o::MembersMonthly, "ReflushRoleMonthEvent", &ClockHooks::MembersMonthly},
      {P::Month, o::MoneySettlement, "ReflushAddFamilyMoney", &ClockHooks::MonthMoney},
      {P::Day, o::QueueDaily, "ChackEventTimeIsSure", &ClockHooks::ChackEventTimeIsSure},
  };
  return hooks;
}

ClockHooks::ClockHooks(GameClock& clock, GameState& state, ClockHost& host)
    : clock_(clock), s_(state), host_(host) {
  // The closure holds this, which is why the object cannot be copied and must unregister before it
  // goes.
  for (const Hook& h : Hooks()) clock_.calendar().Register(h.period, h.order, h.name, [this, run = h.run] { (this->*run)(); });
  // The fades after an event count too, so the clock is not released as soon as triggerEvent is
  // cleared.
  clock_.eventRunning = [this] { return s_.queue.triggerEvent != nullptr || host_.EventShowing(); };
  // A month that began while the clock was paused is settled here once it runs again.
  clock_.afterResume = [this] { MonthMoney(); };
}

ClockHooks::~ClockHooks() {
  for (const Hook& h : Hooks()) clock_.calendar().Unregister(h.name);
  clock_.eventRunning = [] { return false; };
  clock_.afterResume = nullptr;
}

void ClockHooks::MonthMoney() {
  SettleMonth();
  host_.MoneyChanged();
}

void ClockHooks::Start() {
  started_ = true;
  // The starting month counts as paid: a start in month 3 brings the first settlement in month 4.
  settledMonth_ = clock_.date.month;
  if (s_.save && s_.save->RunEventID != 0) {
    // The clock is not run here; Dispatch releases it if no event stays current and nothing else
    // holds it.
    StopEventTimeIsSure();
    return;
  }
  clock_.Run();
}

void ClockHooks::StartRunning() {
  started_ = true;
  settledMonth_ = clock_.date.month;
  clock_.Run();
}

void ClockHooks::NewYearQueue() {
  if (!s_.save) return;
  rules::ReflushRestartGameEvent(s_.queue, *s_.save, s_.tables, clock_.date.year, s_.random, host_.TestMode(),
                                 s_.log);
  host_.WriteSave();
}

void ClockHooks::LoveOffers() {
  if (!s_.save) return;
  ReflushLoveEvent(s_, clock_.date.year);
  host_.WriteSave();
}

void ClockHooks::HomeEffects() {
  if (buildings::ReflushFamilyStats(s_)) host_.WriteSave();
}

void ClockHooks::MembersYearly() {
  if (!s_.save) return;
  // In the family's order; a year of life queues events but never changes the tree.
  bool anyLiving = false;
  for (const rules::Person& p : host_.Roster().persons()) {
    RoleBaseData& r = p.record();
    // The dead stay in the roster; they are passed over and cause no save on their own.
    if (r.RoleDead != 0) continue;
    anyLiving = true;
    const bool inBusiness = rules::WorksInBusiness(*s_.save, s_.tables, r.RoleID);
    const std::vector<int> events =
        p.isMate ? family_rules::AgeOneYear(s_, *p.couple->familyData->mateData, inBusiness)
                 : family_rules::AgeOneYear(s_, *p.couple->familyData, inBusiness);
    // Only queued here. The day's check comes after the year's and month's hooks, so what is due
    // can start the same day.
    for (int e : events) family_rules::QueueMemberEvent(s_, r.RoleID, e);
    host_.Scene().PersonChanged(r.RoleID);
  }
  // One write for the whole pass: the file ends the same as one per person.
  if (anyLiving) host_.WriteSave();
}

void ClockHooks::MembersMonthly() {
  for (const rules::Person& p : host_.Roster().persons()) {
    host_.Scene().MonthStarted(p.id());
    family_rules::CheckPromotion(s_, p.record());
  }
}

int ClockHooks::Income() {
  if (!s_.save || !s_.save->roleTreeNode) return 0;
  buildings::MonthIncome m = buildings::GetCurrentAllIncome(s_);
  if (m.saveChanged) host_.WriteSave();
  return m.income;
}

void ClockHooks::SettleMonth() {
  // After month 4 is settled the field holds 4, so later resumes within month 4 return here.
  if (!started_ || clock_.paused || settledMonth_ == clock_.date.month) return;
  // Stored before the work, so a call that comes back in through the host finds the month already
  // taken.
  settledMonth_ = clock_.date.month;
  if (!s_.save) return;
  // The hl:: prefix picks the free function; the bare name would find this member.
  const SettlementOutcome out =
      hl::SettleMonth(s_, clock_.date, [this] { return Income(); }, CensusOf(host_.Roster()));
  if (out.loanRepaid) host_.LoanRepaid();
  if (out.saveChanged) host_.WriteSave();
}

void ClockHooks::ChackEventTimeIsSure() { Dispatch(false); }
void ClockHooks::StopEventTimeIsSure() { Dispatch(true); }

void ClockHooks::Dispatch(bool resume) {
  if (!s_.save) return;
  for (int n = 0; n < kMaxEntriesPerDay; ++n) {
    // Rebuilt on each pass, because an event played by StartEvent can change the family.
    rules::QueueView view{s_.queue, *s_.save, s_.tables, host_.Roster(), s_.log};
    // Only the first pass takes up the saved event; later passes are ordinary daily checks.
    const rules::Dispatch d =
        resume && n == 0 ? rules::StopEventTimeIsSure(view)
                         : rules::ChackEventTimeIsSure(view, clock_.date.Packed(), clock_.dialogOpen(),
                                                       host_.TestMode());
    if (d.kind == rules::Dispatch::Kind::Nothing || d.kind == rules::Dispatch::Kind::Hold) break;
    host_.StartEvent(d);
    // Still current: the event's dialogs hold it, and its end checks again.
    if (s_.queue.triggerEvent) break;
  }
  // The resume rule does nothing on a running clock, so a current event must pause it first. With
  // no event, the rule frees a clock that nothing else holds, and a waiting month is then settled.
  clock_.eventStop = s_.queue.triggerEvent != nullptr;
  if (clock_.eventStop) clock_.Hold();
  clock_.ReflushPausedState();
  host_.WriteSave();
}

}  // namespace hl
