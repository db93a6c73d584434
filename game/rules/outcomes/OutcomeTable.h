#pragma once
// The outcome handlers keyed by the kind of result, in the order they run.
#include <span>

#include "game/rules/outcomes/OutcomeContext.h"

namespace hl {

enum class OutcomeKind {
  Jump, NoEffects, StatsRow, OldAgeDeath, StatChanges, Income, MoneyAmount, NameNewborn, Marriage,
  Investment, Payment, Births, LowHappyOrHealth, RetireLeaveWork, BackToWork, LoanTerms, LoanRepaid,
  Pet, AdsMoney, JobLoss, CareerChoice, SharedIncome, WriteSave, Route,
};

struct OutcomeHandler {
  OutcomeKind kind;
  const char* name;
  bool (*applies)(const OutcomeContext&);
  void (*apply)(OutcomeContext&);
};

std::span<const OutcomeHandler> OutcomeHandlers();
const OutcomeHandler* FindOutcomeHandler(OutcomeKind kind);

}  // namespace hl
