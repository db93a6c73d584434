#pragma once
#include <memory>

#include "game/ui/panels/BaseSystem.h"
#include "game/model/SaveRecords.h"

namespace hl {

// Only the common dialog behaviour so far; its own screen comes with its feature.
class HoseFamilyTipSystem : public PopupSystem<HoseFamilyTipSystem> {
 public:
  const char* className() const override { return "HoseFamilyTipSystem"; }

  using PopupSystem<HoseFamilyTipSystem>::Show;
  // Seam: the dialog of one owned building. Its screen reads `hoseData`.
  void Show(std::shared_ptr<HoseData> hose) {
    hoseData = std::move(hose);
    Show();
  }

  std::shared_ptr<HoseData> hoseData;  // the building the dialog is about
};

}  // namespace hl
