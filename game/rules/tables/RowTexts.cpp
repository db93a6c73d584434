/*
 * Decides which table cells count as player-facing text, by field name and by the bytes they hold.
 */
#include "game/rules/tables/RowTexts.h"

namespace hl {

bool IsNoteField(std::string_view table, std::string_view field) {
  if (table == "GameEventChance") return field == "Disc" || field == "OperationMode";
  if (table == "GameEventCost") return field == "Disc";
  return false;
}

bool HoldsRowText(std::string_view cell) {
  // Unsigned, because a signed char would never reach 0x80.
  for (unsigned char c : cell)
    if (c >= 0x80) return true;
  return false;
}

}  // namespace hl
