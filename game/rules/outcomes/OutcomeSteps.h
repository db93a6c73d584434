#pragma once
// The handlers of the outcome table, one per kind of result. Each runs only
// when its kind applies (OutcomeTable.cpp) and may end the outcome.
#include "game/rules/outcomes/OutcomeContext.h"

namespace hl::steps {

// Stats, deaths and money
void Jump(OutcomeContext& c);
void NoEffects(OutcomeContext& c);
void StatsRow(OutcomeContext& c);
void OldAgeDeath(OutcomeContext& c);
void StatChanges(OutcomeContext& c);
void Income(OutcomeContext& c);
void MoneyAmount(OutcomeContext& c);
void Investment(OutcomeContext& c);
void Payment(OutcomeContext& c);

// Births, names, partners, pets, schooling and jobs
void NameNewborn(OutcomeContext& c);
void Marriage(OutcomeContext& c);
void Births(OutcomeContext& c);
void LowHappyOrHealth(OutcomeContext& c);
void Pet(OutcomeContext& c);
void JobLoss(OutcomeContext& c);
void CareerChoice(OutcomeContext& c);
void SharedIncome(OutcomeContext& c);

// Retirement, loans and advertisement money
void RetireLeaveWork(OutcomeContext& c);
void BackToWork(OutcomeContext& c);
void LoanTerms(OutcomeContext& c);
void LoanRepaid(OutcomeContext& c);
void AdsMoney(OutcomeContext& c);
void WriteSave(OutcomeContext& c);
void Route(OutcomeContext& c);

// Shared by the death and retirement steps: the worker pay of a person in a business.
void RefreshWorkerPay(OutcomeContext& c, RoleBaseData& person);

}  // namespace hl::steps
