/*
 * Builds yearly balance figures by comparing the family tree with the ids seen and the deaths
 * known so far. The constructor records the starting family, EventPlayed adds to the open year,
 * and CloseYear completes that row from the present state and starts a new one. EventPlayed has to
 * be called after the event has changed the state, since new deaths and loans are credited to it.
 * The sets of seen and dead people last for the whole run, so each birth or death is counted once.
 */
#include "game/rules/report/BalanceCollector.h"

#include <algorithm>

#include "game/model/EventIds.h"
#include "game/rules/events/EventQueue.h"
#include "game/rules/buildings/FamilyMonthIncome.h"

namespace hl::report {

namespace {

// Every person with its generation (the founder's is 1; a spouse shares its partner's).
template <class F>
void forEachWithGeneration(const std::shared_ptr<TreeNode>& node, int generation, F&& f) {
  if (!node || !node->familyData) return;
  const FamilyData& m = *node->familyData;
  f(static_cast<const RoleBaseData&>(m), generation, false);
  // A spouse is visited only while RoleMate is 1 and its data exists.
  if (m.RoleMate == 1 && m.mateData) f(static_cast<const RoleBaseData&>(*m.mateData), generation, true);
  for (const auto& c : node->Children) forEachWithGeneration(c, generation + 1, f);
}

}  // namespace

const char* CauseName(DeathCause c) {
  switch (c) {
    case DeathCause::OldAge:
      return "old_age";
    case DeathCause::Accident:
      return "accident";
    case DeathCause::Illness:
      return "illness";
    case DeathCause::Unhappiness:
      return "unhappiness";
    case DeathCause::Other:
      break;
  }
  return "other";
}

int BalanceYear::deathsTotal() const {
  int n = 0;
  for (const auto& [cause, count] : deaths) n += count;
  return n;
}

DeathCause CauseOf(EventType type) {
  switch (type) {
    case EventType::EventOldYear:
    case EventType::EventOldYearDead:
      return DeathCause::OldAge;
    case EventType::EventAccident:
      return DeathCause::Accident;
    case EventType::EventHealthLow:
      return DeathCause::Illness;
    case EventType::EventHappyLow:
      return DeathCause::Unhappiness;
    default:
      return DeathCause::Other;
  }
}

BalanceCollector::BalanceCollector(const GameState& s) {
  // Without a save the sets stay empty and nobody is recorded.
  if (!s.save) return;
  forEachWithGeneration(s.save->roleTreeNode, 1, [&](const RoleBaseData& r, int, bool) {
    seen_.insert(r.RoleID);
    if (r.RoleDead != 0) dead_.insert(r.RoleID);
  });
  owed_ = s.save->loanMoney && s.save->loanMoney->LoanGold > 0;
}

void BalanceCollector::noteDeaths(const GameState& s, DeathCause cause) {
  // The insert into seen_ stands first in the condition below, so spouses and the root person are
  // remembered even though they are not counted as births.
  forEachWithGeneration(s.save->roleTreeNode, 1, [&](const RoleBaseData& r, int, bool isMate) {
    // A child (not a spouse who married in) first seen is a birth, alive or not.
    if (seen_.insert(r.RoleID).second && !isMate && r.RoleID != s.save->roleTreeNode->familyData->RoleID)
      ++open_.births;
    // The insert succeeds only the first time, so someone who stays in the tree after dying is not
    // counted again.
    if (r.RoleDead != 0 && dead_.insert(r.RoleID).second) ++open_.deaths[cause];
  });
}

void BalanceCollector::noteLoan(const GameState& s) {
  const bool owes = s.save->loanMoney && s.save->loanMoney->LoanGold > 0;
  // Counts the step from owing nothing to owing: more borrowing while a debt is open adds nothing.
  if (owes && !owed_) ++open_.loansTaken;
  owed_ = owes;
}

void BalanceCollector::EventPlayed(const GameState& s, int eventId, int roleId) {
  if (!s.save) return;
  ++open_.events[eventId];
  if (roleId != 0) {
    // Dividing by 10000 drops the last four digits of the date, so 20250314 gives 2025.
    const int year = s.values.ResertRoleFamilyTime() / 10000;
    auto [at, first] = lastPlayed_.try_emplace({roleId, eventId}, year);
    // The first time a person gets an event only stores the year. Later ones are compared with the
    // latest year, not the first: if kRepeatYears were 5, plays in 2020, 2023 and 2027 would give
    // two repeats, from gaps of 3 and 4 years.
    if (!first) {
      if (year - at->second < kRepeatYears) ++open_.repeats;
      at->second = year;
    }
  }
  if (eventId == event_id::Bankruptcy) ++open_.bankruptcies;
  noteDeaths(s, CauseOf(rules::TypeOf(eventId, s.tables)));
  noteLoan(s);
}

const BalanceYear& BalanceCollector::CloseYear(const GameState& s, int year) {
  if (s.save) {
    // Deaths outside an event (none today) still count, for the closing year.
    noteDeaths(s, DeathCause::Other);
    noteLoan(s);
  }
  BalanceYear row = std::move(open_);
  // A moved-from row has no dependable content, so it is reset for the next year to start from
  // zero.
  open_ = {};
  if (s.save) {
    // Counts generations that still have a living member, not the depth of the tree: if only
    // people of generations 2 and 4 live, the result is 2.
    std::unordered_set<int> livingGenerations;
    forEachWithGeneration(s.save->roleTreeNode, 1, [&](const RoleBaseData& r, int generation, bool) {
      if (r.RoleDead != 0) return;
      ++row.living;
      livingGenerations.insert(generation);
      if (r.RoleWork == 1) ++row.jobs[r.RoleOccupation];
    });
    row.generations = static_cast<int>(livingGenerations.size());
    row.income = buildings::IncomeAsScheduled(s);
    row.loan = s.save->loanMoney ? std::max(0, s.save->loanMoney->LoanGold) : 0;
  }
  row.year = year;
  row.money = s.values.ResertRoleFamilyGold();
  row.hearts = s.values.ResertRoleFamilyLove();
  years_.push_back(std::move(row));
  // The reference points into years_ and may dangle after the next CloseYear, when the vector can
  // grow.
  return years_.back();
}

}  // namespace hl::report
