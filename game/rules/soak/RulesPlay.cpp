#include "game/rules/soak/RulesPlay.h"

#include <memory>

#include "game/rules/buildings/FamilyMonthIncome.h"
#include "game/rules/buildings/HomeEffects.h"
#include "game/rules/economy/MonthlySettlement.h"
#include "game/rules/events/EventQueue.h"
#include "game/rules/events/FamilyBuildings.h"
#include "game/rules/events/FamilyRoster.h"
#include "game/rules/events/YearlyDraw.h"
#include "game/rules/family/FamilyRules.h"
#include "game/rules/events/MemberEvents.h"
#include "game/rules/love/YearlyOffers.h"

namespace hl::soak {

namespace {

GameDate unpack(int packed) { return {packed / 10000, packed / 100 % 100, packed % 100}; }

// Dropped entries and finished events let the check take the next one the
// same day, as the game's finish does; the bound only guards a queue that
// would hand out entries without end.
constexpr int kMaxEntriesPerDay = 64;

}  // namespace

RulesPlay::RulesPlay(GameState& state, EventPlayer player)
    : s_(state),
      next_(&state.observer()),
      player_(std::move(player)),
      date_(unpack(state.values.ResertRoleFamilyTime())) {
  s_.SetObserver(this);
  calendar_.dateChanged = [this](const GameDate& d) { s_.values.SetResertRoleFamilyTime(d.Packed()); };
  calendar_.Register(ClockPeriod::Year, clock_order::QueueNewYear, "ReflushRestartGameEvent", [this] {
    rules::ReflushRestartGameEvent(s_.queue, *s_.save, s_.tables, date_.year, s_.random, false, s_.log);
  });
  calendar_.Register(ClockPeriod::Year, clock_order::LoveOffers, "ReflushLoveEvent",
                     [this] { ReflushLoveEvent(s_, date_.year); });
  calendar_.Register(ClockPeriod::Year, clock_order::HomeEffects, "ReflushFamilyStats",
                     [this] { buildings::ReflushFamilyStats(s_); });
  calendar_.Register(ClockPeriod::Year, clock_order::MembersYearly, "RefushRoleYearEvent",
                     [this] { ageEveryone(); });
  calendar_.Register(ClockPeriod::Month, clock_order::MembersMonthly, "ReflushRoleMonthEvent", [this] {
    for (const rules::Person& p : roster().persons()) family_rules::CheckPromotion(s_, p.record());
  });
  calendar_.Register(ClockPeriod::Month, clock_order::MoneySettlement, "RefushMonthEvent", [this] {
    SettleMonth(
        s_, date_, [this] { return buildings::GetCurrentAllIncome(s_).income; }, CensusOf(roster()));
  });
  calendar_.Register(ClockPeriod::Day, clock_order::QueueDaily, "ChackEventTimeIsSure",
                     [this] { dailyCheck(); });
}

RulesPlay::~RulesPlay() { s_.SetObserver(next_); }

void RulesPlay::ChildAdded(int parentId, int childId) {
  roster_.reset();
  next_->ChildAdded(parentId, childId);
}

void RulesPlay::SpouseChanged(int memberId) {
  roster_.reset();
  next_->SpouseChanged(memberId);
}

const rules::FamilyRoster& RulesPlay::roster() {
  if (!roster_) roster_ = rules::FamilyRoster::FromTree(s_.save->roleTreeNode);
  return *roster_;
}

void RulesPlay::PlayYear() {
  for (int day = 0; day < 360 && !(halted && halted()); ++day) calendar_.AdvanceDay(date_);
}

void RulesPlay::ageEveryone() {
  PlayerSaveData& save = *s_.save;
  // In the family's order, as the game's member nodes run their yearly
  // update; a year of life queues events but never changes the tree.
  for (const rules::Person& p : roster().persons()) {
    RoleBaseData& r = p.record();
    if (r.RoleDead != 0) continue;
    const bool inBusiness = rules::WorksInBusiness(save, s_.tables, r.RoleID);
    const std::vector<int> events =
        p.isMate ? family_rules::AgeOneYear(s_, *p.couple->familyData->mateData, inBusiness)
                 : family_rules::AgeOneYear(s_, *p.couple->familyData, inBusiness);
    for (int e : events) family_rules::QueueMemberEvent(s_, r.RoleID, e);
  }
}

void RulesPlay::dailyCheck() {
  for (int n = 0; n < kMaxEntriesPerDay; ++n) {
    const rules::Dispatch d =
        rules::ChackEventTimeIsSure({s_.queue, *s_.save, s_.tables, roster(), s_.log}, date_.Packed(), false, false);
    if (d.kind == rules::Dispatch::Kind::Nothing || d.kind == rules::Dispatch::Kind::Hold) return;
    const int played = player_(s_, d);
    if (played != 0 && eventPlayed) eventPlayed(played);
  }
}

}  // namespace hl::soak
