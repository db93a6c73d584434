#pragma once
// Whole game years played on the rules alone, no scene and no frame: the
// calendar with the hooks the game registers that live in the rules (the
// queue's new year, every person's year of life, the monthly settlement, the
// queue's daily check). What a started event does is one function, `EventPlayer`,
// so the dialogs' own rules can play it once they run without a screen.
#include <functional>
#include <optional>

#include "game/rules/GameState.h"
#include "game/rules/calendar/Calendar.h"
#include "game/rules/events/DailyCheck.h"
#include "game/rules/events/FamilyRoster.h"

namespace hl::soak {

// Carries out a due entry the daily check handed over and leaves the queue
// with no current entry. Returns the id of the event that was played (0: none).
using EventPlayer = std::function<int(GameState&, const rules::Dispatch&)>;

// Until events play without their dialogs: a drawn slot runs the yearly draw,
// and every entry then leaves the queue unplayed.
int FinishUnplayed(GameState& s, const rules::Dispatch& d);

// Listens to the family while it plays (and passes everything on to the
// state's observer), to know when the tree gains a person.
class RulesPlay : private FamilyObserver {
 public:
  explicit RulesPlay(GameState& state, EventPlayer player = FinishUnplayed);
  ~RulesPlay() override;
  RulesPlay(const RulesPlay&) = delete;
  RulesPlay& operator=(const RulesPlay&) = delete;

  // 360 days on from the state's date.
  void PlayYear();
  GameDate date() const { return date_; }

  // Told the id of every event played (the balance report counts them).
  std::function<void(int eventId)> eventPlayed;

 private:
  void dailyCheck();
  void ageEveryone();
  // Built again only when a child or a spouse joined the tree.
  const rules::FamilyRoster& roster();
  void ChildAdded(int parentId, int childId) override;
  void SpouseChanged(int memberId) override;
  void PersonChanged(int personId) override { next_->PersonChanged(personId); }
  void MemberDied(int personId) override { next_->MemberDied(personId); }

  GameState& s_;
  FamilyObserver* next_;
  EventPlayer player_;
  Calendar calendar_;
  GameDate date_;
  std::optional<rules::FamilyRoster> roster_;
};

// The family's monthly income on the rules alone: the earners' pay and rewards
// less the loan's instalment (family businesses are settled by the buildings).
int RulesMonthIncome(const PlayerSaveData& save);

}  // namespace hl::soak
