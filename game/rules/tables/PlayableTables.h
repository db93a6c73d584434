#pragma once
// The rules without which the game cannot start or play a family (start values,
// the founder's stats, names, schools, a drawable occupation). One set of checks:
// the content check lists these faults among the others, and the game's loader
// refuses tables that have any.
#include <string>
#include <vector>

#include "game/model/TableRecords.h"

namespace hl {

class ConfigTables;

struct TableFault {
  std::string table;
  int rowID = 0;  // 0: the table as a whole
  std::string field;
  std::string what;
  // "GameBasics 1 BeginTime: ..." ("-" for the table as a whole).
  std::string line() const;
};

std::vector<TableFault> PlayableTablesFaults(const ConfigTables& tables);

// Adds a fault for each cell that is not a decimal integer as the loader reads
// it, and for a count other than `need` (when not 0).
void CheckCellsDecimal(std::vector<TableFault>& out, const char* table, int id, const char* field,
                       const StrList& cells, size_t need = 0);

}  // namespace hl
