#pragma once
// The family statistics dialog: read-only figures, computed at each opening.
#include "game/ui/panels/BaseSystem.h"

namespace hl {

class StatisticsTipSystem : public PopupSystem<StatisticsTipSystem> {
 public:
  const char* className() const override { return "StatisticsTipSystem"; }
  void InitData(eng::Node* panel) override { BindPanel(panel, "roleback"); }
  void Hide(std::function<void()> action) { ClosePopup(std::move(action)); }
  using PopupSystem<StatisticsTipSystem>::Hide;
};

}  // namespace hl
