#include "game/model/GameConfigSetting.h"
#include "game/ui/parts/ResultDialogModel.h"

namespace hl {

const StatInfo& StatOf(int statType) {
  using GC = GameConfigSetting;
  static const StatInfo kStats[] = {
      {"icons/stat_zhis", "zhishang", GC::MaxIntelligence},
      {"icons/stat_meil", "meili", GC::MaxCharm},
      {"icons/stat_jiank", "jiankang", GC::MaxHealth},
      {"icons/stat_kuail", "kuaile", GC::MaxHappy},
      {"icons/stat_shul", "shuliandu", GC::MaxProficiency},
  };
  return kStats[(statType >= 1 && statType <= 5) ? statType - 1 : 0];
}

}  // namespace hl
