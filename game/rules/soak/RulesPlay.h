#pragma once
// Whole game years played on the rules alone, no scene and no frame: the
// game's own clock with the game's own hooks (game/rules/calendar), each day
// passed by AdvanceDay as the window's frame passes it. What a started event
// does is one function, `EventPlayer`: the event run with a strategy's choices
// (RoadPlayer), or a test's own.
#include <functional>
#include <optional>

#include "game/rules/GameState.h"
#include "game/rules/calendar/ClockHooks.h"
#include "game/rules/calendar/GameClock.h"
#include "game/rules/events/DailyCheck.h"
#include "game/rules/events/FamilyRoster.h"

namespace hl::soak {

// Carries out a due entry the daily check handed over and leaves the queue
// with no current entry. Returns the id of the event that was played (0: none).
using EventPlayer = std::function<int(GameState&, const rules::Dispatch&)>;

// Listens to the family while it plays (and passes everything on to the
// state's observer), to know when the tree gains a person.
class RulesPlay : private FamilyObserver, private ClockHost {
 public:
  RulesPlay(GameState& state, EventPlayer player);
  ~RulesPlay() override;
  RulesPlay(const RulesPlay&) = delete;
  RulesPlay& operator=(const RulesPlay&) = delete;

  // 360 days on from the state's date, or fewer once `halted` says the clock stopped.
  void PlayYear();
  std::function<bool()> halted;
  GameDate date() const { return clock_.date; }
  GameClock& clock() { return clock_; }

  // The family as it stands; built again only when a child or a spouse joined or left.
  const rules::FamilyRoster& roster();

  // Told the id of every event played (the balance report counts them).
  std::function<void(int eventId)> eventPlayed;

 private:
  // ClockHost
  const rules::FamilyRoster& Roster() override { return roster(); }
  FamilyObserver& Scene() override { return *next_; }
  void StartEvent(const rules::Dispatch& d) override;

  // FamilyObserver
  void ChildAdded(int parentId, int childId) override;
  void SpouseChanged(int memberId) override;
  void PersonChanged(int personId) override { next_->PersonChanged(personId); }
  void MemberDied(int personId) override { next_->MemberDied(personId); }

  GameState& s_;
  FamilyObserver* next_;
  EventPlayer player_;
  std::optional<rules::FamilyRoster> roster_;
  GameClock clock_;
  std::optional<ClockHooks> hooks_;
};

}  // namespace hl::soak
