/*
 * Looks up how a stat is displayed in one fixed table, whose rows live for the whole run, so
 * callers may keep the reference.
 */
#include "game/model/GameConfigSetting.h"
#include "game/ui/parts/ResultDialogModel.h"

namespace hl {

const StatInfo& StatOf(int statType) {
  using GC = GameConfigSetting;
  // Row order matters: type 3 reads index 2, the health row.
  static const StatInfo kStats[] = {
      {"icons/stat_zhis", "zhishang", "ui/bar_fill_zhis", GC::MaxIntelligence},
      {"icons/stat_meil", "meili", "ui/bar_fill_meil", GC::MaxCharm},
      {"icons/stat_jiank", "jiankang", "ui/bar_fill_jiank", GC::MaxHealth},
      {"icons/stat_kuail", "kuaile", "ui/bar_fill_kuail", GC::MaxHappy},
      {"icons/stat_shul", "shuliandu", "ui/bar_fill_shul", GC::MaxProficiency},
  };
  return kStats[(statType >= 1 && statType <= 5) ? statType - 1 : 0];
}

}  // namespace hl
