#pragma once
// The save and achievements file text. Our own writer, because the file keeps
// the records' key order and writes every non-ASCII character as an upper-case
// \uXXXX escape; the reader maps keys by name and leaves absent keys at their
// defaults, so loading and saving again gives the same bytes.
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "game/model/SaveRecords.h"

namespace hl {

// A text that is not JSON, or not JSON of the record (a wrong type, a number out
// of range). The message names the place ("roleTreeNode.familyData.RoleID").
class SaveFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

std::string WriteSaveJson(const PlayerSaveData& save);
std::string WriteAcheveJson(const PlayerAcheve& acheve);
// Appends `text` (UTF-8) as a quoted JSON string of the file format.
void AppendJsonString(std::string& out, std::string_view text);

std::shared_ptr<PlayerSaveData> ReadSaveJson(std::string_view text);
std::shared_ptr<PlayerAcheve> ReadAcheveJson(std::string_view text);

// The text stands for "no record": empty (blank) or the word null.
bool IsNoRecordText(std::string_view text);

// Empty when the record is one the game can run on; otherwise what is wrong
// with it (a missing tree, a member without its record, a null list entry).
std::string CheckSaveUsable(const PlayerSaveData& save);
std::string CheckAcheveUsable(const PlayerAcheve& acheve);

}  // namespace hl
