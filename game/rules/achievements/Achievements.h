#pragma once
// Achievements: reached once the children ever born reach a row's threshold.
// They unlock professions, twins and triplets.
#include <memory>
#include <string>
#include <vector>

#include "game/rules/tables/ConfigTables.h"
#include "game/model/SaveRecords.h"

namespace hl::rules {

inline constexpr int kTwinsAcheveID = 5;
inline constexpr int kTripletsAcheveID = 9;

bool IsReached(const GameAcheve& row, int buildBaby);
// By id; an id the table lacks is never reached (as the first occupation draw treats it).
bool IsAcheveReached(const ConfigTables& cfg, int acheveID, int buildBaby);
// A profession row is offered once its achievement (if any) is reached.
bool IsProfessionUnlocked(const GameOccupation& row, const ConfigTables& cfg, int buildBaby);

// One record per table row, in table order, with AcheveNum 0.
std::vector<std::shared_ptr<AcheveData>> InitAcheveData(const ConfigTables& cfg);
// The screen's order: the unreached first, then the reached, each in list order.
// Records whose row is missing stay with the unreached.
std::vector<std::shared_ptr<AcheveData>> CardOrder(const std::vector<std::shared_ptr<AcheveData>>& list,
                                                   const ConfigTables& cfg, int buildBaby);
// "7/3": the count is not capped.
std::string ProgressText(const GameAcheve& row, int buildBaby);
// The bar, capped at 1.
float ProgressFill(const GameAcheve& row, int buildBaby);

}  // namespace hl::rules
