#pragma once
// The player-facing texts of table rows, cell by cell. A cell is named by its
// row's ID and its key: the field ("Title") or the field and list index
// ("EventOptions[2]"), so a translation stays with its row whatever the
// generators do to the order of rows. A cell holds a text when it is not plain
// ASCII: numbers and the codes the rules read ("hy", "1") stay as they are.
#include <string>
#include <string_view>

#include "game/model/RecordFields.h"

namespace hl {

// Designer notes that no screen shows (chance and cost descriptions), and the
// language table, which carries all three languages itself.
bool IsNoteField(std::string_view table, std::string_view field);
bool HoldsRowText(std::string_view cell);

// Calls f(rowID, key, text) for every row text of `table` (a loaded table
// record, const or not); `text` is the cell itself, so a caller may replace it.
template <class T, class F>
void ForEachRowText(T& table, F&& f) {
  const std::string_view name = T::configName;
  if (name == "GameLanguage") return;
  using Row = std::remove_const_t<T>;
  for (auto& row : table.datas) {
    for (const FieldInfo<Row>& field : recordFields<Row>()) {
      if (IsNoteField(name, field.name)) continue;
      if (field.kind == FieldKind::String) {
        auto& cell = row.*field.s;
        if (HoldsRowText(cell)) f(row.ID, std::string(field.name), cell);
      } else if (field.kind == FieldKind::StrList) {
        auto& list = row.*field.sl;
        for (size_t i = 0; i < list.size(); ++i)
          if (HoldsRowText(list[i])) f(row.ID, std::string(field.name) + "[" + std::to_string(i) + "]", list[i]);
      }
    }
  }
}

}  // namespace hl
