#pragma once
// Tables for rule tests: the small fixture content with chosen tables replaced
// by rows written in the test, and builders for those rows.
#include <map>
#include <string>
#include <vector>

#include "game/rules/tables/ConfigTables.h"

namespace hl::test {

struct EventRow {
  int id = 0;
  int type = 0;
  int conditions = 0;
  int conditionsTow = 0;
  std::vector<std::string> options{"a", "b"};
  std::vector<int> bads, chance, skip, eventChance;  // per option; 0 when short
  std::vector<std::vector<std::string>> results;     // ResultIndex1..8; {"0"} when short
};
inline EventRow Ev(int id, int type, int conditions = 0, int conditionsTow = 0) {
  EventRow e;
  e.id = id;
  e.type = type;
  e.conditions = conditions;
  e.conditionsTow = conditionsTow;
  return e;
}
std::string EventTable(const std::vector<EventRow>& rows);

struct TriggerRow {
  int id = 0;
  int ageMin = 0, ageMax = 200;
  std::vector<int> types;
  std::vector<int> chances;
};
std::string TriggerTable(const std::vector<TriggerRow>& rows);

// Loads content-min with `replaced` (table name -> JSON text) in place of its own.
void LoadTables(ConfigTables& tables, const std::map<std::string, std::string>& replaced);

}  // namespace hl::test
