#pragma once
// The six lines of the statistics panel, from the current game: members,
// family income, building income, debt, monthly repayment and total income.
#include <functional>
#include <string>

#include "game/rules/GameState.h"

namespace hl {

struct StatisticsLines {
  std::string members, familyIncome, buildingIncome, debt, repayment, totalIncome;
};

// `lang` gives a language key's text; each of those texts takes its figure as "{0}".
StatisticsLines MakeStatisticsLines(const GameState& s,
                                    const std::function<std::string(const std::string&)>& lang);

}  // namespace hl
