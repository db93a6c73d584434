/*
 * Walks the loaded tables and collects a fault for each rule of a playable family that they break.
 * PlayableTablesFaults hands one vector to the checks in turn; they only read the tables and
 * append to it, so a fault in one table does not hide those of another. Number cells are read
 * through ConfigTables::ParseDecimal, which keeps the checks in step with what the loader accepts.
 * The jumps between events are first gathered into a graph by JumpEdges, which CheckJumpCycles
 * then searches for loops.
 */
#include "game/rules/tables/PlayableTables.h"

#include <charconv>
#include <map>

#include "game/rules/tables/ConfigTables.h"

namespace hl {

std::string TableFault::line() const {
  // Row 0 stands for the whole table and prints as "-", so a fault without a field reads
  // "GameRoleName -: no row: names cannot be drawn".
  std::string s = table + " " + (rowID ? std::to_string(rowID) : std::string("-"));
  if (!field.empty()) s += " " + field;
  return s + ": " + what;
}

void CheckCellsDecimal(std::vector<TableFault>& out, const char* table, int id, const char* field,
                       const StrList& cells, size_t need) {
  // A wrong count does not end the check: the cells present are still read, so one list can give
  // both kinds of fault. With `need` 0 an empty list passes, so callers that need a cell test for
  // that themselves.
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
  // Only the first row is checked; further rows are ignored here.
  const GameBasics& b = t.basicData.datas.front();
  // A text that is not a number becomes 0, whose year part is 0, so the test below reports it as
  // well. 20201230 splits into year 2020, month 12, day 30 and passes; 20200131 fails on day 31,
  // since every month ends at 30.
  int d = ConfigTables::ParseDecimal(b.BeginTime).value_or(0);
  if (d / 10000 < 1000 || d % 100 < 1 || d % 100 > 30 || d / 100 % 100 < 1 || d / 100 % 100 > 12)
    out.push_back({"GameBasics", b.ID, "BeginTime",
                   "\"" + b.BeginTime + "\" is not a date YYYYMMDD (day 1-30, month 1-12)"});
}

void CheckInitStats(const ConfigTables& t, std::vector<TableFault>& out) {
  for (int kind = 1; kind <= 3; ++kind) {
    bool found = false;
    for (const auto& r : t.statsData.datas) found = found || r.ID == kind;
    if (!found)
      out.push_back({"GameInitStats", 0, "ID",
                     "no row " + std::to_string(kind) + ": members of that kind cannot be drawn"});
  }
  for (const auto& r : t.statsData.datas) {
    if (r.InitYare.empty() || r.InitYare.size() > 2)
      out.push_back({"GameInitStats", r.ID, "InitYare", "must hold 1 or 2 cells"});
    CheckCellsDecimal(out, "GameInitStats", r.ID, "InitYare", r.InitYare);
    // The first pair spells out its type to fix the element type of the list; the pointers spare
    // copying the cells.
    for (auto [name, cells] : {std::pair<const char*, const StrList*>{"Health", &r.Health},
                               {"Intelligence", &r.Intelligence},
                               {"Charm", &r.Charm},
                               {"Happy", &r.Happy}}) {
      if (cells->empty()) out.push_back({"GameInitStats", r.ID, name, "must hold 1 or 2 cells"});
      CheckCellsDecimal(out, "GameInitStats", r.ID, name, *cells);
    }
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
  for (const auto& r : rows) drawable = drawable || (r.AcheveID == 0 && r.Profession != 0);
  if (!drawable)
    out.push_back(
        {"GameOccupation", 0, "Profession", "no row free of achievements with a non-zero Profession"});
}

void CheckNames(const ConfigTables& t, std::vector<TableFault>& out) {
  if (t.roleNameData.datas.empty()) out.push_back({"GameRoleName", 0, "", "no row: names cannot be drawn"});
  for (const auto& r : t.roleNameData.datas)
    if (r.BoyName.empty() || r.GrilName.empty() || r.FamilyName.empty())
      out.push_back({"GameRoleName", r.ID, "", "every name must be filled"});
}

void CheckSchools(const ConfigTables& t, std::vector<TableFault>& out) {
  const auto& rows = t.schoolData.datas;
  for (int k = 0; k < 4; ++k) {
    // Both position and ID count: with IDs 1, 3, 2, 4 levels 2 and 3 are reported although every
    // ID is present. The size test comes first because a short table has no row to read at `k`.
    if (k >= static_cast<int>(rows.size()) || rows[static_cast<size_t>(k)].ID != k + 1)
      out.push_back({"GameSchool", k + 1, "ID",
                     "school level " + std::to_string(k + 1) + " must be row " + std::to_string(k + 1)});
    else if (rows[static_cast<size_t>(k)].SchoolName.empty())
      out.push_back({"GameSchool", k + 1, "SchoolName", "a level needs at least one school"});
  }
}

// Where each event can jump: an option's EventSkip and a result list's first
// element above 100, with the field that says so.
std::map<int, std::vector<std::pair<int, std::string>>> JumpEdges(const ConfigTables& t) {
  std::map<int, std::vector<std::pair<int, std::string>>> edges;
  for (const GameEvent& e : t.gameEvent.datas) {
    // Makes an entry even for an event without jumps, so the keys of the map are exactly the event
    // IDs; CheckJumpCycles relies on this to tell a missing target.
    auto& out = edges[e.ID];
    for (size_t i = 0; i < e.EventSkip.size(); ++i)
      if (e.EventSkip[i] >= 1) out.push_back({e.EventSkip[i], "EventSkip[" + std::to_string(i) + "]"});
    for (int ri = 1; ri <= 8; ++ri) {
      const StrList& l = e.ResultIndex(ri);
      std::optional<int> e0 = l.empty() ? std::nullopt : ConfigTables::ParseDecimal(l[0]);
      // A first element of 100 or less, or one that is no number, is not a jump and adds no edge.
      if (e0 && *e0 > 100) out.push_back({*e0, "ResultIndex" + std::to_string(ri)});
    }
  }
  return edges;
}

// A chain of jumps that comes back to an event never lets the clock run again
// when every way out of it jumps: any such loop is refused.
void CheckJumpCycles(const ConfigTables& t, std::vector<TableFault>& out) {
  // Depth-first search with its own stack in `path`, so a long chain of jumps costs no call depth.
  // An event is Open while it is on the path and Done once all its jumps are followed; a jump to
  // an Open event closes a loop. Fresh must stay the first value, because mark[] gives it to an
  // event not seen before.
  const auto edges = JumpEdges(t);
  enum Mark { Fresh, Open, Done };
  std::map<int, Mark> mark;
  struct Frame {
    int id;
    size_t next;
  };
  for (const auto& [start, unused] : edges) {
    (void)unused;
    // Events reached from an earlier start are Done by now, so each event is expanded once and a
    // loop is not reported again from every start.
    if (mark[start] != Fresh) continue;
    std::vector<Frame> path{{start, 0}};
    mark[start] = Open;
    while (!path.empty()) {
      Frame& f = path.back();
      auto it = edges.find(f.id);
      if (it == edges.end() || f.next >= it->second.size()) {
        mark[f.id] = Done;
        path.pop_back();
        continue;
      }
      // `next` moves on before the target is looked at, so the frame resumes at its following jump
      // when the target is popped.
      const auto& [to, field] = it->second[f.next++];
      if (!edges.count(to)) continue;  // a missing target is the content check's to report
      if (mark[to] == Open) {
        std::string loop;
        bool on = false;
        // Events before the loop are left out: for 3 -> 5 -> 7 -> 5 the path is 3, 5, 7 and the
        // text becomes "5 -> 7 -> 5", reported on event 7, whose jump closes it.
        for (const Frame& p : path) {
          on = on || p.id == to;
          if (on) loop += std::to_string(p.id) + " -> ";
        }
        out.push_back({"GameEvent", f.id, field, "jumps lead back in a loop (" + loop + std::to_string(to) + ")"});
      } else if (mark[to] == Fresh) {
        mark[to] = Open;
        // May move the frames in memory, so `f` must not be used after this.
        path.push_back({to, 0});
      }
    }
  }
}

// An option's cost id ("/1002/") must fit an int, or reading the option fails
// every time the event is shown, a saved running event included.
void CheckOptionCostIds(const ConfigTables& t, std::vector<TableFault>& out) {
  for (const GameEvent& e : t.gameEvent.datas)
    for (size_t i = 0; i < e.EventOptions.size(); ++i) {
      const std::string& text = e.EventOptions[i];
      for (size_t at = text.find('/'); at != std::string::npos; at = text.find('/', at + 1)) {
        size_t end = at + 1;
        while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
        // Without digits, or without a closing slash right after them, this is no cost id. The
        // search then goes on from the next slash, which may itself open one.
        if (end == at + 1 || end >= text.size() || text[end] != '/') continue;
        int id = 0;
        auto [p, ec] = std::from_chars(text.data() + at + 1, text.data() + end, id);
        (void)p;
        // The span holds digits only, so the conversion can fail only by overflow: "/2147483648/"
        // is reported where int has 32 bits.
        if (ec != std::errc())
          out.push_back({"GameEvent", e.ID, "EventOptions[" + std::to_string(i) + "]",
                         "cost id " + text.substr(at, end + 1 - at) + " is beyond the int range"});
        // Skips past the closing slash, so it is not taken as the opening of another id.
        at = end;
      }
    }
}

}  // namespace

std::vector<TableFault> PlayableTablesFaults(const ConfigTables& tables) {
  std::vector<TableFault> out;
  CheckBasics(tables, out);
  CheckInitStats(tables, out);
  CheckOccupationDraw(tables, out);
  CheckNames(tables, out);
  CheckSchools(tables, out);
  CheckJumpCycles(tables, out);
  CheckOptionCostIds(tables, out);
  return out;
}

}  // namespace hl
