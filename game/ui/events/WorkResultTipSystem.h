#pragma once
#include "game/ui/panels/BaseSystem.h"

namespace hl {

// The result dialog. Only the common dialog behaviour so far; the result cases
// come with the life events.
class WorkResultTipSystem : public PopupSystem<WorkResultTipSystem> {
 public:
  const char* className() const override { return "WorkResultTipSystem"; }
  // The card opens with the scale animation; the dimming behind it does not.
  void InitData(eng::Node* panel) override { BindPanel(panel, "roleback"); }
  using PopupSystem<WorkResultTipSystem>::Show;
  // Seam: opens the dialog for one of the result cases (4: the loan is repaid).
  void Show(int resultCase) {
    lastCase = resultCase;
    Show();
  }
  int lastCase = 0;
};

}  // namespace hl
