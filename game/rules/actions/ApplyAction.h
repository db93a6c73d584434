#pragma once
// What each player action does to the game. The window's dialogs, the
// self-player and a replay all come here (through Game::Apply in a running
// game), so a tap changes the game the same way whoever made it.
#include "game/rules/GameState.h"
#include "game/rules/actions/PlayerAction.h"
#include "game/rules/buildings/Trade.h"
#include "game/rules/calendar/GameClock.h"
#include "game/rules/events/EventRun.h"
#include "game/rules/love/LoveOffers.h"
#include "game/rules/newgame/NewGame.h"
#include "game/rules/saveslots/SaveSlots.h"

namespace hl {

// What an action works on: the state, and its clock, the event run and the
// outcome state when the caller has them (an action on what is missing is refused).
struct ActionTarget {
  GameState& s;
  GameClock* clock = nullptr;
  rules::EventRun* run = nullptr;
  OutcomeState* outcome = nullptr;
  newgame::MakeSave makeSave;  // a new family's save (the save service owns person ids)
  saveslots::SlotStore* slots = nullptr;  // the save slots' files (the save service's)
};

struct ActionResult {
  bool applied = false;  // false: nothing it could apply to; nothing changed
  rules::EventForm answered = rules::EventForm::None;  // the form of the event's dialog it answered
  rules::EventStep step = rules::EventStep::StayOpen;  // what an option tap or an advertisement led to
  LovePurchase purchase;                                // a love offer bought
  buildings::TradeRefusal refusal = buildings::TradeRefusal::None;  // why a building was not traded
  saveslots::SlotRefusal slotRefusal = saveslots::SlotRefusal::None;  // why a slot was not unlocked or switched
};

ActionResult ApplyAction(ActionTarget& t, const PlayerAction& a);

}  // namespace hl
