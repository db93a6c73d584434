/*
 * Carries out one player action on the game state: a single switch on the action's kind checks
 * what the action needs, hands the work to the rule module behind it and packs the answer into an
 * ActionResult. An early return of {} is a refusal, with applied left false. The small builders at
 * the top make the successful results, and two of them derive the applied flag from a refusal
 * code. Taps on an event dialog go through TapOption, which is reached only while an event run is
 * running.
 */
#include "game/rules/actions/ApplyAction.h"

#include "game/rules/buildings/Buildings.h"
#include "game/rules/buildings/Posts.h"
#include "game/rules/buildings/Residents.h"
#include "game/rules/buildings/Trade.h"
#include "game/rules/economy/AdReward.h"
#include "game/rules/family/FamilyName.h"
#include "game/rules/settings/SoundSwitches.h"
#include "game/rules/People.h"
#include "game/rules/economy/StatBoost.h"

namespace hl {

namespace {

using rules::EventForm;
using rules::EventStep;

// The defaults suit actions that have nothing to do with an event: no form answered, and the step
// left at StayOpen.
ActionResult Applied(EventForm answered = EventForm::None, EventStep step = EventStep::StayOpen) {
  ActionResult r;
  r.applied = true;
  r.answered = answered;
  r.step = step;
  return r;
}

// The applied flag is true exactly when the reason is None, so a caller may test either one.
ActionResult Traded(buildings::TradeRefusal why) {
  ActionResult r = why == buildings::TradeRefusal::None ? Applied() : ActionResult{};
  r.refusal = why;
  return r;
}

// Works as Traded does, but the reason goes into slotRefusal, and refusal keeps its None.
ActionResult Slot(saveslots::SlotRefusal why) {
  ActionResult r = why == saveslots::SlotRefusal::None ? Applied() : ActionResult{};
  r.slotRefusal = why;
  return r;
}

// A tap on the event dialog's buttons, by the form it shows.
ActionResult TapOption(rules::EventRun& run, int index) {
  // Read first, since Choose and Finish act on the run and the result has to name the form that
  // was tapped.
  const EventForm form = run.form();
  switch (form) {
    case EventForm::Options:
    case EventForm::Interview:
      // Must come before the cast: -1 turned into a size_t would be a huge index.
      if (index < 0) return {};
      return Applied(form, run.Choose(static_cast<size_t>(index)));
    case EventForm::Promotion:  // the raise came with the notice; its button closes it
    case EventForm::CrowdedHome:  // to the building screen or stay: the entry ends either way
      run.Finish();
      return Applied(form, EventStep::Finished);
    case EventForm::GameOver:  // its only way on is a new family
      // The tap counts as answered although the run is left untouched.
      return Applied(form, EventStep::StayOpen);
    case EventForm::PetDeath:
    case EventForm::None:
      break;
  }
  return {};
}

// Posts and homes are for living persons of the family.
bool Alive(const GameState& s, int roleId) {
  // Without a save there is no tree to search, so this test guards the dereference on the next
  // line.
  if (!s.save) return false;
  const PersonRef p = FindPersonRef(roleId, s.save->roleTreeNode);
  return p && p.record->RoleDead == 0;
}

}  // namespace

ActionResult ApplyAction(ActionTarget& t, const PlayerAction& a) {
  GameState& s = t.s;
  // A run that exists but is not running is treated as no run at all, so the event actions below
  // need only one null test.
  rules::EventRun* run = t.run && t.run->running() ? t.run : nullptr;
  switch (a.kind) {
    case ActionKind::TapOption:
      return run ? TapOption(*run, a.index) : ActionResult{};
    case ActionKind::AdWatched:
      if (!run) return {};
      // Only the value 1 counts as watched to the end; any other number is passed on as not
      // watched.
      return Applied(run->form(), run->AfterAd(a.value == 1));
    case ActionKind::ConfirmResult:
      if (!run) return {};
      run->Confirm();
      return Applied(EventForm::None, EventStep::Finished);
    case ActionKind::PressStop:
      if (!t.clock) return {};
      t.clock->PressStop();
      return Applied();
    case ActionKind::StartFamily: {
      // The clock is demanded before Start runs because it is set afterwards; finding it missing
      // then would leave a new family without a matching date.
      if (!t.makeSave || !t.clock || (a.value != 0 && a.value != 1)) return {};
      if (!newgame::Start(s, a.value, t.makeSave)) return {};
      // Read after Start has succeeded, so that the clock follows the new family's time; the
      // zeroed timer carries nothing over from the game before.
      t.clock->date = GameDate::Unpack(s.values.ResertRoleFamilyTime());
      t.clock->timer = 0;
      return Applied();
    }
    case ActionKind::RenameFamily:
      if (family_rules::CheckFamilyName(a.text) != family_rules::FamilyNameProblem::None) return {};
      // Written only when it differs: the store's every write is a disk sync.
      if (s.values.ResertRoleFamilyName() != a.text) s.values.SetResertRoleFamilyName(a.text);
      // An unchanged name also counts as applied, even though nothing was written.
      return Applied();
    case ActionKind::AdReward:
      economy::ReflushStatsInfo(s, a.index, a.value);
      return Applied();
    case ActionKind::SwitchSetting:
      // The cast below would accept any int, so the two known switches are checked here.
      if (a.index != 0 && a.index != 1) return {};
      settings::Toggle(s.values, static_cast<settings::SoundSwitch>(a.index));
      return Applied();
    case ActionKind::BuyLoveOffer: {
      if (!s.save || !t.outcome || a.index < 0 || a.index >= static_cast<int>(s.save->loveEvent.size())) return {};
      const auto& offer = s.save->loveEvent[static_cast<size_t>(a.index)];
      // The list can hold null entries, so an index within range may still name no offer.
      if (!offer) return {};
      ActionResult r = Applied();
      r.purchase = BuyLoveOffer(*offer, *t.outcome);
      // Overrides the true that Applied set: the purchase itself decides, and it is returned in
      // r.purchase either way.
      r.applied = static_cast<bool>(r.purchase);
      return r;
    }
    case ActionKind::BuyBuilding:
      return Traded(buildings::BuyUnit(s, a.index));
    case ActionKind::RaiseBuilding:
      return Traded(buildings::RaiseUnitLevel(s, a.index));
    case ActionKind::SellBuilding:
      return Traded(buildings::SellUnit(s, a.index));
    case ActionKind::StaffPost:
      // UnitAddRole returns nothing to judge by, so a dead person or a slot the family does not
      // own is refused beforehand.
      if (!Alive(s, a.value) || !buildings::GetLockHose(s, a.index)) return {};
      buildings::UnitAddRole(s, a.index, a.value, a.post);
      return Applied();
    case ActionKind::LeavePost:
      if (!Alive(s, a.value)) return {};
      buildings::UnitRemoveRole(s, a.value);
      return Applied();
    case ActionKind::MoveHome:
      if (!Alive(s, a.value)) return {};
      // Only post 1 moves the person in; any other number moves them out.
      buildings::HoseAddHomeRoleID(s, a.value, a.post == 1);
      return Applied();
    case ActionKind::BoostStat:
      if (!economy::BoostPersonStat(s, a.post, a.index, a.value)) return {};
      return Applied();
    case ActionKind::UnlockSaveSlot:
      if (!t.slots || (a.value != 1 && a.value != 2)) return {};
      // The check above let through only 1 and 2, so the second branch means a purchase.
      return Slot(a.value == 1 ? saveslots::AdWatched(s, *t.slots, a.index) : saveslots::Buy(s, *t.slots, a.index));
    case ActionKind::SwitchSaveSlot:
      if (!t.slots) return {};
      return Slot(saveslots::SwitchTo(s, *t.slots, a.index));
  }
  return {};
}

}  // namespace hl
