#pragma once
// Everything the event dialog shows, filled by the event rules; the dialog
// only draws it and reports which button was tapped.
#include <functional>
#include <string>
#include <vector>

#include "game/ui/parts/HeadModel.h"

namespace hl {

struct EventOptionModel {
  std::string label;  // may hold the name markers "xx", "po", "mz"
  int chance = -1;    // percent; below 0 hides the chance pill
  long long cost = 0; // money the option costs (a negative value gains); 0 hides it
  bool ad = false;    // plays a rewarded advertisement
  bool mark = false;  // the profession the member's college major leads to
};

struct PromotionModel {
  std::string oldOccupation, newOccupation;
  long long economy = 0;  // income after the raise
  long long raise = 0;
  int proficiency = 0;
};

enum class EventDialogForm { Options, Promotion, CrowdedHome, GameOver };

struct EventDialogModel {
  EventDialogForm form = EventDialogForm::Options;
  std::string title;
  std::string text;  // may hold the name markers; the game-over text is shown as it is
  std::vector<HeadModel> participants;  // the member the event happens to first
  std::vector<EventOptionModel> options;  // promotion, crowded home, game over: their button labels
  PromotionModel promotion;

  std::function<void(int)> onOption;   // index of the tapped option
  std::function<void()> onConfirm;     // promotion, game over, crowded home: go to the building screen
  std::function<void()> onDecline;     // crowded home: stay
  std::function<void(int)> onHead;     // role id of a tapped head
};

// Which sub-panel a model uses: 1..4 by the number of options, 5 game over,
// 7 promotion, 8 crowded home.
int EventDialogPanelIndex(const EventDialogModel& model);

}  // namespace hl
