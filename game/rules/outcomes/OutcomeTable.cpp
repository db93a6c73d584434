/*
 * Decides which steps an outcome goes through: each row pairs a test on the context with the step
 * to run, and the array order is the run order. Steps hand results on through the context, so a
 * row can rely on those above it. StatsRow fills c.stats before the old-age and stat steps read
 * it, MoneyAmount settles coseGold before Investment or Payment uses it, and saving and routing
 * come last.
 */
#include "game/rules/outcomes/OutcomeTable.h"

#include <array>

#include "game/model/EventIds.h"
#include "game/rules/outcomes/NewMembers.h"
#include "game/rules/outcomes/OutcomeSteps.h"

namespace hl {

namespace {

using C = const OutcomeContext&;
using ET = EventType;
namespace id = event_id;

bool always(C) { return true; }
// Reads c.stats unchecked, so StatsRow must have found its row first. StatChanges skips this event
// type whatever element 0 holds.
bool oldAgeDies(C c) { return c.type() == ET::EventOldYearDead && !c.stats->RoleStatsOne.empty() && c.stats->RoleStatsOne[0] == 1; }
// Used by the Investment row and, negated, by the Payment row, so one outcome never matches both.
bool investment(C c) { return c.type() == ET::EventInvest || c.event.ID == id::HealthScam; }

// The size must match the rows, as a larger one would leave entries with null functions. Births
// stands below StatChanges and Income because it appends the newborns to result.RoleID, where they
// could otherwise be given the parents' changes. A list of just 250 jumps, an empty list or a lone
// 0 has no effects, and 0, a text, 0, 12 goes on to stats row 12.
const std::array<OutcomeHandler, 24> kHandlers{{
    {OutcomeKind::Jump, "jump", [](C c) { return c.element(0) > 100; }, steps::Jump},
    {OutcomeKind::NoEffects, "no effects", [](C c) { return c.element(0) <= 0 && c.over.size() <= 1; }, steps::NoEffects},
    {OutcomeKind::StatsRow, "stats row", always, steps::StatsRow},
    {OutcomeKind::OldAgeDeath, "old-age death", oldAgeDies, steps::OldAgeDeath},
    {OutcomeKind::StatChanges, "stat changes", [](C c) { return c.type() != ET::EventOldYearDead; }, steps::StatChanges},
    {OutcomeKind::Income, "income", [](C c) { return c.element(2) != 0; }, steps::Income},
    {OutcomeKind::MoneyAmount, "money amount", [](C c) { return c.element(4) != 0; }, steps::MoneyAmount},
    {OutcomeKind::NameNewborn, "newborn's name", [](C c) { return c.event.ID == id::NameTheBaby && c.riIn({1, 3, 5}); }, steps::NameNewborn},
    {OutcomeKind::Marriage, "marriage", [](C c) { return c.type() == ET::EventSingle; }, steps::Marriage},
    {OutcomeKind::Investment, "investment", investment, steps::Investment},
    {OutcomeKind::Payment, "payment", [](C c) { return !investment(c); }, steps::Payment},
    {OutcomeKind::Births, "births", [](C c) { return BringsBirths(c.event.ID, c.RI); }, steps::Births},
    {OutcomeKind::LowHappyOrHealth, "low happiness or health",
     [](C c) { return (c.type() == ET::EventHappyLow || c.type() == ET::EventHealthLow) && c.RI == 1; },
     steps::LowHappyOrHealth},
    {OutcomeKind::RetireLeaveWork, "retirement", [](C c) { return c.isEvent({id::RetireOutside, id::RetireFamilyBusiness}); }, steps::RetireLeaveWork},
    {OutcomeKind::BackToWork, "back to work", [](C c) { return c.event.ID == id::StableJobOffer && c.RI == 1; }, steps::BackToWork},
    {OutcomeKind::LoanTerms, "loan terms", [](C c) { return c.event.ID == id::LoanTerms && c.riIn({1, 3, 5}); }, steps::LoanTerms},
    {OutcomeKind::LoanRepaid, "loan repaid", [](C c) { return c.type() == ET::EventRepayLoan && c.RI == 1; }, steps::LoanRepaid},
    {OutcomeKind::Pet, "pet",
     [](C c) { return (c.type() == ET::EventPet && c.RI == 3) || (c.event.ID == id::PuppyGift && c.RI == 1); }, steps::Pet},
    {OutcomeKind::AdsMoney, "advertisement money", [](C c) { return c.type() == ET::EventAdsGold; }, steps::AdsMoney},
    {OutcomeKind::JobLoss, "job loss", [](C c) { return c.isEvent({id::LaidOff, id::EmployerFled}) && c.riIn({3, 5}); }, steps::JobLoss},
    {OutcomeKind::CareerChoice, "occupation or major",
     [](C c) { return c.isEvent({id::ChooseJob, id::ChooseMajor, id::FirstJob}) && c.riIn({1, 3, 5}); }, steps::CareerChoice},
    {OutcomeKind::SharedIncome, "shared income", [](C c) { return KeepsSpouse(c.event.ID, c.RI); }, steps::SharedIncome},
    {OutcomeKind::WriteSave, "save", always, steps::WriteSave},
    {OutcomeKind::Route, "route", always, steps::Route},
}};

}  // namespace

std::span<const OutcomeHandler> OutcomeHandlers() { return kHandlers; }

const OutcomeHandler* FindOutcomeHandler(OutcomeKind kind) {
  for (const OutcomeHandler& h : kHandlers)
    if (h.kind == kind) return &h;
  // Reached only by a kind without a row; at present each kind has one.
  return nullptr;
}

}  // namespace hl
