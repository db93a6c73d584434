#pragma once
#include "game/core/BaseSystem.h"

namespace hl {

// The buildings screen (full screen). The building economy comes with the
// living-family work; these are its named seams.
class HoseSystem : public FullScreenSystem<HoseSystem> {
 public:
  const char* className() const override { return "HoseSystem"; }
  // Seam: the homes' yearly effect on their residents' happiness.
  void ReflushFamilyStats() {}
  // Seam: the monthly income of the family's businesses.
  int GetNoHoseUnitGold() const { return 0; }
};

}  // namespace hl
