#pragma once
// Plays a due entry through the event run itself, as the dialogs do, with
// the option picked by a strategy instead of a tap: the same rules, the same
// draws in the same order, no screen. Rewarded advertisements succeed, as the
// game's own advertisements do by default.
#include <cstdint>
#include <functional>
#include <memory>
#include <random>

#include "game/rules/GameState.h"
#include "game/rules/actions/ApplyAction.h"
#include "game/rules/buildings/FamilyWorkplaces.h"
#include "game/rules/events/EventRun.h"
#include "game/rules/events/OptionChoice.h"
#include "game/rules/outcomes/OutcomeState.h"

namespace hl::soak {

// The outcome's queue is the state's; the save stays in memory.
class StateOutcomeServices final : public OutcomeServices {
 public:
  explicit StateOutcomeServices(GameState& s) : s_(s) {}
  void QueueEvent(const TriggerEventData& entry) override;
  bool HasPendingEvent(int eventId) const override;

 private:
  GameState& s_;
};

// Tells whoever observes the state now (a driver may start listening after
// the player was made).
class CurrentObserver final : public FamilyObserver {
 public:
  explicit CurrentObserver(GameState& s) : s_(s) {}
  void ChildAdded(int parentId, int childId) override { s_.observer().ChildAdded(parentId, childId); }
  void SpouseChanged(int memberId) override { s_.observer().SpouseChanged(memberId); }
  void PersonChanged(int personId) override { s_.observer().PersonChanged(personId); }
  void MemberDied(int personId) override { s_.observer().MemberDied(personId); }

 private:
  GameState& s_;
};

class RoadPlayer {
 public:
  RoadPlayer(GameState& s, rules::AutoChoice choice, uint64_t seed);
  RoadPlayer(const RoadPlayer&) = delete;
  RoadPlayer& operator=(const RoadPlayer&) = delete;

  // An `EventPlayer`: the entry from its dispatch to its finish.
  int Play(const rules::Dispatch& d);
  // The driver's roster of the family, kept current as the family changes.
  void UseRoster(std::function<const rules::FamilyRoster*()> roster);
  // Nobody of the family is left: the game-over dialog was reached.
  bool gameOver() const { return gameOver_; }
  // Whom the last event played happened to.
  int lastMember() const { return lastMember_; }

 private:
  // The same actions a player's taps make in the window.
  ActionResult Act(const PlayerAction& a);
  void ShowResult();
  void MakeSpouse(int roleId);

  GameState& s_;
  rules::AutoChoice choice_;
  std::mt19937_64 rng_;  // the strategy's own: the game's draws stay the same whoever chooses
  CurrentObserver observer_;
  buildings::FamilyWorkplaces workplaces_;
  StateOutcomeServices services_;
  OutcomeState outcome_;
  rules::EventRun run_;
  bool gameOver_ = false;
  int lastMember_ = 0;
};

}  // namespace hl::soak
