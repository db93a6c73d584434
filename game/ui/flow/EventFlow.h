#pragma once
// The screens of one life event, played as one sequence: the camera glides to
// the member, the node pops, the event dialog asks, the result dialog or notice
// shows what changed, and the queue moves on. Every decision is the event rules'
// (rules::EventRun); this only presents their steps. A dialog's tap reaches it
// as a player action through Game::Apply and is applied at once; the sequence
// shows its result after the dialog's closing fade. While it plays, the clock
// stays held (the next entry is looked for the same day, as the fast years do).
#include <memory>

#include <optional>
#include <utility>

#include "engine/anim/Sequence.h"
#include "game/rules/actions/ApplyAction.h"
#include "game/rules/events/EventRun.h"
#include "game/rules/love/LoveOffers.h"

namespace hl {

class EventFlow {
 public:
  EventFlow();
  ~EventFlow();
  EventFlow(const EventFlow&) = delete;
  EventFlow& operator=(const EventFlow&) = delete;

  // Takes what the queue chose; false when there is nothing to show (the
  // entry was finished by the rules and the queue looks again).
  bool Start(const rules::Dispatch& d);
  bool playing() const { return playing_; }
  // The event run over the current records; null before there is a family.
  const rules::EventRun* run();
  // Shows what a bought love offer changed (Game::Apply buys it through the love rules).
  void ShowLovePurchase(const LovePurchase& bought);
  // What player actions work on: the state, the clock, this run and its outcome state.
  ActionTarget Target();

  // An event action (an option tapped, an advertisement watched, a result
  // confirmed) for the dialog now waiting: applied at once. Refused when none waits for it.
  ActionResult Answer(const PlayerAction& a);
  // The kind of action the sequence waits for, if any.
  std::optional<ActionKind> awaiting() const { return answer_ ? std::nullopt : awaiting_; }

 private:
  struct World;
  eng::Sequence Play(std::shared_ptr<int> alive);
  // Waits for an action of `kind`, then hands it over.
  eng::WaitAwaitable Await(ActionKind kind);
  std::pair<PlayerAction, ActionResult> TakeAnswer();
  ActionResult Perform(const PlayerAction& a);
  // Makes the event world for the current records; false when there are none yet.
  bool WorldForNow();
  std::optional<ActionKind> awaiting_;
  std::optional<std::pair<PlayerAction, ActionResult>> answer_;
  std::unique_ptr<World> world_;
  bool playing_ = false;
  std::shared_ptr<int> alive_;  // the sequence's callbacks check it is still the same play
};

}  // namespace hl
