#pragma once
// What the result dialog shows for an EventResult: the text with names, one
// row per changed stat, and the money or income line. The dialog draws and
// animates this; the rules decide it.
#include <memory>
#include <string>
#include <vector>

#include "game/rules/tables/ConfigTables.h"
#include "game/rules/outcomes/EventResult.h"

namespace hl {

struct ResultStatRow {
  bool separator = false;  // a divider between two people's rows
  int roleId = 0;
  int statType = 0;        // 1 intelligence .. 5 proficiency
  int change = 0;
  int from = 0;            // the value before the change, within the stat's range
  int to = 0;              // the value now
  bool withIcon = false;   // the row form with the person's icon
  bool showHead = false;   // the icon shows the person's head (first row of a person)
};

struct ResultView {
  int panel = 1;
  std::string title;
  std::string text;
  std::vector<int> heads;  // role ids, one head each
  std::vector<ResultStatRow> rows;
  bool moneyShown = false;
  std::string moneyLine;
  bool incomeShown = false;
  std::string incomeLine;
};

// The change of stat `stat` (0..4) for person `index` (1..7) from the result's
// stats row; 0 when there is none.
int GetStatsNumber(const EventResult& r, const ConfigTables& cfg, int index, int stat);
// Element 1 of the applied list with "xx", "po", "mz" (people 1..3), "zy" and "hy".
std::string GetResultTxt(const EventResult& r, const std::shared_ptr<TreeNode>& tree);
ResultView BuildResultView(const EventResult& r, const ConfigTables& cfg, const std::shared_ptr<TreeNode>& tree,
                           LanguageType language);

// "<color=#D71100>-$1.5K</color>" style amounts.
std::string RedAmount(long long amount, const char* close = "</color>");
std::string GreenAmount(long long amount, const char* close = "</color>");

}  // namespace hl
