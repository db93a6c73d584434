#pragma once
// What the result dialog shows, filled by the outcome rules from the applied
// result: its panel, texts, heads, the stat rows and the money line.
#include <functional>
#include <string>
#include <vector>

#include "game/ui/parts/HeadModel.h"

namespace hl {

struct StatRowModel {
  int statType = 1;  // 1 intelligence, 2 charm, 3 health, 4 happiness, 5 proficiency
  int value = 0;     // the stat after the change
  int change = 0;
  bool withIcon = false;  // the row carries the person's head column (families of several)
  bool showHead = false;  // the person's first row shows the head in that column
  HeadModel person;
  bool separatorAfter = false;  // a line between one person's rows and the next's
};

struct GainRowModel {
  int statType = 1;
  int amount = 0;
};

struct ResultDialogModel {
  // 1 event result, 2 newborn named, 3 money, loan and retirement, 4 loan repaid,
  // 5 love result with gains, 6 love result without.
  int panel = 1;
  std::string title;  // panel 4 uses the loan-repaid texts of the language table
  std::string text;   // may hold the name markers
  std::vector<HeadModel> heads;
  std::vector<StatRowModel> rows;    // panel 1
  std::vector<GainRowModel> gains;   // panel 5
  std::string moneyLine;             // rich text of the money or income line; "" hides it
  bool incomeLine = false;           // panel 1: the income line replaces the money line
  bool celebrate = false;            // a birth: the celebration plays
  std::function<void()> onConfirm;
  std::function<void(int)> onHead;
};

struct StatInfo {
  const char* icon;
  const char* nameKey;
  const char* barFill;
  int maximum;
};
// The icon, name, bar and maximum of a stat type 1..5 (intelligence when out of range).
const StatInfo& StatOf(int statType);

}  // namespace hl
