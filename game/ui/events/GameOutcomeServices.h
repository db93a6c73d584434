#pragma once
// The save files and the event queue of the running game, for the outcome rules.
#include "game/rules/outcomes/OutcomeState.h"

namespace hl {

class GameOutcomeServices : public OutcomeServices {
 public:
  void WriteSave() override;
  void WriteAcheve() override;
  void QueueEvent(const TriggerEventData& entry) override;
  bool HasPendingEvent(int eventId) const override;
};

}  // namespace hl
