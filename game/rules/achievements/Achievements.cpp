/*
 * Compares one running count, buildBaby, with each row's AcheveNum. Nothing here stores whether a
 * row is reached; it is worked out anew on every call, so the answer follows the count the caller
 * passes in.
 */
#include "game/rules/achievements/Achievements.h"

#include <algorithm>

namespace hl::rules {

bool IsReached(const GameAcheve& row, int buildBaby) { return buildBaby >= row.AcheveNum; }

bool IsAcheveReached(const ConfigTables& cfg, int acheveID, int buildBaby) {
  const GameAcheve* row = cfg.GetAcheveConfig(acheveID);
  return row && IsReached(*row, buildBaby);
}

bool IsProfessionUnlocked(const GameOccupation& row, const ConfigTables& cfg, int buildBaby) {
  // AcheveID 0 means no condition. An id the table lacks keeps the profession locked.
  return row.AcheveID == 0 || IsAcheveReached(cfg, row.AcheveID, buildBaby);
}

std::vector<std::shared_ptr<AcheveData>> InitAcheveData(const ConfigTables& cfg) {
  std::vector<std::shared_ptr<AcheveData>> out;
  for (const GameAcheve& row : cfg.gameAcheve.datas) {
    auto d = std::make_shared<AcheveData>();
    d->AcheveID = row.ID;
    out.push_back(std::move(d));
  }
  return out;
}

std::vector<std::shared_ptr<AcheveData>> CardOrder(const std::vector<std::shared_ptr<AcheveData>>& list,
                                                   const ConfigTables& cfg, int buildBaby) {
  auto reached = [&](const std::shared_ptr<AcheveData>& d) {
    // A null record counts as unreached, like one whose row is missing.
    const GameAcheve* row = d ? cfg.GetAcheveConfig(d->AcheveID) : nullptr;
    return row && IsReached(*row, buildBaby);
  };
  std::vector<std::shared_ptr<AcheveData>> out(list);
  // The partition must be stable to keep list order within both groups: with A and C reached, A B
  // C D becomes B D A C. It works on a copy, so the caller's list keeps its order.
  std::stable_partition(out.begin(), out.end(), [&](const auto& d) { return !reached(d); });
  return out;
}

std::string ProgressText(const GameAcheve& row, int buildBaby) {
  return std::to_string(buildBaby) + "/" + std::to_string(row.AcheveNum);
}

float ProgressFill(const GameAcheve& row, int buildBaby) {
  // Avoids dividing by zero; a threshold of 0 or less shows a full bar. Otherwise 2 of 8 gives
  // 0.25 and 12 of 8 is cut to 1.
  if (row.AcheveNum <= 0) return 1.0f;
  return std::min(1.0f, static_cast<float>(buildBaby) / static_cast<float>(row.AcheveNum));
}

}  // namespace hl::rules
