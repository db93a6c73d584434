#include "game/rules/outcomes/ResultAmounts.h"

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace hl {

int ResultElement(const StrList& list, size_t i) {
  return i < list.size() ? ConfigTables::ParseDecimal(list[i]).value_or(0) : 0;
}

int ResolveAmount(int v, const ConfigTables& cfg, eng::Random& rng) {
  if (std::abs(v) < 1001) return v;
  const GameEventCost* row = cfg.GetEventCostGoldConfig(v);
  if (!row || row->Section.size() < 2) {
    // A list naming a cost row the tables lack: no money rather than a crash.
    eng::logError("GameEventCost id error,id : " + std::to_string(v));
    return 0;
  }
  return rng.range(row->Section[0], row->Section[1]);
}

}  // namespace hl
