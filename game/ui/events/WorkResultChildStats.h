#pragma once
// One stat row of the result dialog: shows the value before the change, then
// counts up (or down) to the new value while the change pops.
#include "engine/scene/Component.h"
#include "game/ui/parts/ResultDialogModel.h"

namespace hl {

class WorkResultChildStats : public eng::Cloneable<WorkResultChildStats, eng::Behaviour> {
 public:
  const char* typeName() const override { return "WorkResultChildStats"; }

  void InitChildStats(const StatRowModel& row);
  void StartSway();
  int shownValue() const { return shown_; }

 private:
  void ShowValue(int value);
  StatRowModel row_;
  int shown_ = 0;
};

// The change's pop: 1 -> 1.4 -> 1 over statsAddnumTime (the row around it stays put).
void PopStatChange(eng::Node* change);

// The coloured change: "<color=#07911C>+5</color>" or "<color=#D71100>-3</color>".
std::string StatChangeText(int change);

}  // namespace hl
