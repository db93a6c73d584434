#pragma once
// The statistics panel's view: fills its six lines at each opening; the figures
// stay as they were while it is open.
#include "engine/scene/Component.h"
#include "game/ui/panels/BaseView.h"

namespace hl {

class StatisticsTip : public eng::Cloneable<StatisticsTip, BaseView> {
 public:
  const char* typeName() const override { return "StatisticsTip"; }

  void onCreate() override;
  void InitPanel() override;
  void OnBtnClose();
};

}  // namespace hl
