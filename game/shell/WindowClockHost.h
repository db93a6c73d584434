#pragma once
// The window's side of the clock's hooks: the save file is written, a started
// event plays through its dialogs, the loan dialog and the labels follow, and
// the tree's nodes follow every person's year and month.
#include "game/rules/calendar/ClockHooks.h"
#include "game/scene/tree/SceneFamilyObserver.h"

namespace hl {

class Game;

class WindowClockHost final : public ClockHost {
 public:
  explicit WindowClockHost(Game& game);
  const rules::FamilyRoster& Roster() override;
  FamilyObserver& Scene() override { return scene_; }
  void StartEvent(const rules::Dispatch& d) override;
  void WriteSave() override;
  bool EventShowing() const override;
  bool TestMode() const override;
  void LoanRepaid() override;
  void MoneyChanged() override;

 private:
  Game& game_;
  SceneFamilyObserver scene_;
  rules::FamilyRoster roster_;
};

}  // namespace hl
