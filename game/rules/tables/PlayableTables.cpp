/*
 * Checks loaded tables against the minimum that play depends on and describes each breach as a
 * TableFault. PlayableTablesFaults runs the checks one after another over the same list, and each
 * appends what it finds instead of stopping the run, so one pass reports faults from several
 * tables. The tables are only read. Number cells are judged with ConfigTables::ParseDecimal, the
 * same reading the loader's look-ups offer.
 */
#include "game/rules/tables/PlayableTables.h"

#include "game/rules/tables/ConfigTables.h"

namespace hl {

// A fault without a field leaves that part out, as in "GameOccupation -: no row".
std::string TableFault::line() const {
  std::string s = table + " " + (rowID ? std::to_string(rowID) : std::string("-"));
  if (!field.empty()) s += " " + field;
  return s + ": " + what;
}

void CheckCellsDecimal(std::vector<TableFault>& out, const char* table, int id, const char* field,
                       const StrList& cells, size_t need) {
  // A wrong count does not end the check: the cells that are there are still tested. With `need` 0
  // an empty list gives no fault, so callers that require cells test for that themselves.
  if (need && cells.size() != need)
    out.push_back({table, id, field,
                   "must hold " + std::to_string(need) + " cells, has " + std::to_string(cells.size())});
  for (size_t k = 0; k < cells.size(); ++k)
    if (!ConfigTables::ParseDecimal(cells[k]))
      out.push_back(
          {table, id, field, "cell " + std::to_string(k) + " \"" + cells[k] + "\" is not a decimal integer"});
}

namespace {

void CheckBasics(const ConfigTables& t, std::vector<TableFault>& out) {
  if (t.basicData.datas.empty()) {
    out.push_back({"GameBasics", 0, "", "no row: a new family has no start values"});
    return;
  }
  const GameBasics& b = t.basicData.datas.front();
  // Text that is not a number becomes 0 and so fails the year test below. A good value such as
  // 20240315 splits into year 2024, month 3 and day 15. Day 30 is the limit in every month.
  int d = ConfigTables::ParseDecimal(b.BeginTime).value_or(0);
  if (d / 10000 < 1000 || d % 100 < 1 || d % 100 > 30 || d / 100 % 100 < 1 || d / 100 % 100 > 12)
    out.push_back({"GameBasics", b.ID, "BeginTime",
                   "\"" + b.BeginTime + "\" is not a date YYYYMMDD (day 1-30, month 1-12)"});
}

void CheckInitStats(const ConfigTables& t, std::vector<TableFault>& out) {
  // Rows 1, 2 and 3 must exist, at any position in the table.
  for (int kind = 1; kind <= 3; ++kind) {
    bool found = false;
    for (const auto& r : t.statsData.datas) found = found || r.ID == kind;
    if (!found)
      out.push_back({"GameInitStats", 0, "ID",
                     "no row " + std::to_string(kind) + ": members of that kind cannot be drawn"});
  }
  // Every row is checked, including those with an ID outside 1 to 3.
  for (const auto& r : t.statsData.datas) {
    if (r.InitYare.empty() || r.InitYare.size() > 2)
      out.push_back({"GameInitStats", r.ID, "InitYare", "must hold 1 or 2 cells"});
    CheckCellsDecimal(out, "GameInitStats", r.ID, "InitYare", r.InitYare);
    for (auto [name, cells] : {std::pair<const char*, const StrList*>{"Health", &r.Health},
                               {"Intelligence", &r.Intelligence},
                               {"Charm", &r.Charm},
                               {"Happy", &r.Happy}}) {
      if (cells->empty()) out.push_back({"GameInitStats", r.ID, name, "must hold 1 or 2 cells"});
      CheckCellsDecimal(out, "GameInitStats", r.ID, name, *cells);
    }
    // Proficiency needs exactly two cells, unlike the columns above.
    CheckCellsDecimal(out, "GameInitStats", r.ID, "Proficiency", r.Proficiency, 2);
  }
}

void CheckOccupationDraw(const ConfigTables& t, std::vector<TableFault>& out) {
  const auto& rows = t.occuData.datas;
  if (rows.empty()) {
    out.push_back({"GameOccupation", 0, "", "no row"});
    return;
  }
  // The occupation draw repeats until it hits such a row; without one it never ends.
  bool drawable = false;
  // One row that meets both conditions is enough.
  for (const auto& r : rows) drawable = drawable || (r.AcheveID == 0 && r.Profession != 0);
  if (!drawable)
    out.push_back(
        {"GameOccupation", 0, "Profession", "no row free of achievements with a non-zero Profession"});
}

void CheckNames(const ConfigTables& t, std::vector<TableFault>& out) {
  if (t.roleNameData.datas.empty()) out.push_back({"GameRoleName", 0, "", "no row: names cannot be drawn"});
  // A row gives one fault however many of its names are empty.
  for (const auto& r : t.roleNameData.datas)
    if (r.BoyName.empty() || r.GrilName.empty() || r.FamilyName.empty())
      out.push_back({"GameRoleName", r.ID, "", "every name must be filled"});
}

void CheckSchools(const ConfigTables& t, std::vector<TableFault>& out) {
  const auto& rows = t.schoolData.datas;
  for (int k = 0; k < 4; ++k) {
    // Position counts as well as ID: the row at index 2 must have ID 3. The bounds test comes
    // first, so a short table gives a fault for each missing level instead of a read past its end.
    // Rows after the fourth are not looked at.
    if (k >= static_cast<int>(rows.size()) || rows[static_cast<size_t>(k)].ID != k + 1)
      out.push_back({"GameSchool", k + 1, "ID",
                     "school level " + std::to_string(k + 1) + " must be row " + std::to_string(k + 1)});
    else if (rows[static_cast<size_t>(k)].SchoolName.empty())
      out.push_back({"GameSchool", k + 1, "SchoolName", "a level needs at least one school"});
  }
}

}  // namespace

// An empty result means that no rule was broken. Faults come in the order of the calls below.
std::vector<TableFault> PlayableTablesFaults(const ConfigTables& tables) {
  std::vector<TableFault> out;
  CheckBasics(tables, out);
  CheckInitStats(tables, out);
  CheckOccupationDraw(tables, out);
  CheckNames(tables, out);
  CheckSchools(tables, out);
  return out;
}

}  // namespace hl
