#pragma once
// Maps the plain JSON text of a table ({"datas": [rows]}) onto its record. Messages
// name the table, the row (1-based, with its ID when it has one) and the field.
#include <string>
#include <string_view>
#include <vector>

namespace hl {

struct MapOptions {
  // Strict: also report keys the record lacks and fields a row leaves out, and
  // keep going after a fault (the content check); the loader stops at the first.
  bool strict = false;
};

// Empty string on success, else the first fault ("GameEvent: row 12 (ID 10005):
// field \"EventType\" must be a number").
template <class T>
std::string mapTable(std::string_view plainJson, T& table);

// Every fault of a strict reading (as checkTableText gives them), with the rows
// mapped from that one parse; the rows are cleared when mapTable would refuse
// the text, so they are what the game would load.
template <class T>
std::vector<std::string> mapTableStrict(std::string_view plainJson, T& table);

// Every fault of a table text, by table name (one of kTableNames); empty when the
// text maps cleanly. An unknown name is itself a fault.
std::vector<std::string> checkTableText(const std::string& tableName, std::string_view plainJson,
                                        MapOptions options = {true});

}  // namespace hl
