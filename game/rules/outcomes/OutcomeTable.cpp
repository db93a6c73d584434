#include "game/rules/outcomes/OutcomeTable.h"

#include <array>

#include "game/rules/outcomes/OutcomeSteps.h"

namespace hl {

namespace {

using C = const OutcomeContext&;
using ET = EventType;

bool always(C) { return true; }
bool oldAgeDies(C c) { return c.type() == ET::EventOldYearDead && !c.stats->RoleStatsOne.empty() && c.stats->RoleStatsOne[0] == 1; }
bool investment(C c) { return c.type() == ET::EventInvest || c.event.ID == 10248; }

const std::array<OutcomeHandler, 24> kHandlers{{
    {OutcomeKind::Jump, "jump", [](C c) { return c.element(0) > 100; }, steps::Jump},
    {OutcomeKind::NoEffects, "no effects", [](C c) { return c.element(0) <= 0 && c.over.size() <= 1; }, steps::NoEffects},
    {OutcomeKind::StatsRow, "stats row", always, steps::StatsRow},
    {OutcomeKind::OldAgeDeath, "old-age death", oldAgeDies, steps::OldAgeDeath},
    {OutcomeKind::StatChanges, "stat changes", [](C c) { return c.type() != ET::EventOldYearDead; }, steps::StatChanges},
    {OutcomeKind::Income, "income", [](C c) { return c.element(2) != 0; }, steps::Income},
    {OutcomeKind::MoneyAmount, "money amount", [](C c) { return c.element(4) != 0; }, steps::MoneyAmount},
    {OutcomeKind::NameNewborn, "newborn's name", [](C c) { return c.event.ID == 10050 && c.riIn({1, 3, 5}); }, steps::NameNewborn},
    {OutcomeKind::Marriage, "marriage", [](C c) { return c.type() == ET::EventSingle; }, steps::Marriage},
    {OutcomeKind::Investment, "investment", investment, steps::Investment},
    {OutcomeKind::Payment, "payment", [](C c) { return !investment(c); }, steps::Payment},
    {OutcomeKind::Births, "births", [](C c) { return c.isEvent({10048, 10247}) && c.riIn({1, 3}); }, steps::Births},
    {OutcomeKind::LowHappyOrHealth, "low happiness or health",
     [](C c) { return (c.type() == ET::EventHappyLow || c.type() == ET::EventHealthLow) && c.RI == 1; },
     steps::LowHappyOrHealth},
    {OutcomeKind::RetireLeaveWork, "retirement", [](C c) { return c.isEvent({10117, 10249}); }, steps::RetireLeaveWork},
    {OutcomeKind::BackToWork, "back to work", [](C c) { return c.event.ID == 10116 && c.RI == 1; }, steps::BackToWork},
    {OutcomeKind::LoanTerms, "loan terms", [](C c) { return c.event.ID == 10130 && c.riIn({1, 3, 5}); }, steps::LoanTerms},
    {OutcomeKind::LoanRepaid, "loan repaid", [](C c) { return c.type() == ET::EventRepayLoan && c.RI == 1; }, steps::LoanRepaid},
    {OutcomeKind::Pet, "pet",
     [](C c) { return (c.type() == ET::EventPet && c.RI == 3) || (c.event.ID == 10123 && c.RI == 1); }, steps::Pet},
    {OutcomeKind::AdsMoney, "advertisement money", [](C c) { return c.type() == ET::EventAdsGold; }, steps::AdsMoney},
    {OutcomeKind::JobLoss, "job loss", [](C c) { return c.isEvent({10080, 10088}) && c.riIn({3, 5}); }, steps::JobLoss},
    {OutcomeKind::CareerChoice, "occupation or major",
     [](C c) { return c.isEvent({10005, 10006, 10007}) && c.riIn({1, 3, 5}); }, steps::CareerChoice},
    {OutcomeKind::SharedIncome, "shared income", [](C c) { return c.event.ID == 10041 && c.riIn({1, 3}); }, steps::SharedIncome},
    {OutcomeKind::WriteSave, "save", always, steps::WriteSave},
    {OutcomeKind::Route, "route", always, steps::Route},
}};

}  // namespace

std::span<const OutcomeHandler> OutcomeHandlers() { return kHandlers; }

const OutcomeHandler* FindOutcomeHandler(OutcomeKind kind) {
  for (const OutcomeHandler& h : kHandlers)
    if (h.kind == kind) return &h;
  return nullptr;
}

}  // namespace hl
