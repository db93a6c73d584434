#pragma once
// The achievements screen's system: it shows the saved achievement records
// (a list made from the table the first time there is none, and written back).
#include <memory>
#include <vector>

#include "game/model/SaveRecords.h"
#include "game/ui/panels/BaseSystem.h"

namespace hl {

class AchSystem : public BaseSystem<AchSystem> {
 public:
  const char* className() const override { return "AchSystem"; }

  // The list shown: after the first showing, the very list the achievements record holds.
  std::vector<std::shared_ptr<AcheveData>> acheveDatas;

  // The card opens with the scale animation; the dimming behind it does not.
  void InitData(eng::Node* panel) override;
  void Show() override;
  void Hide() override { ClosePopup(); }
  // One record per table row, in table order, with no progress.
  void InitAcheveData();
};

}  // namespace hl
