#pragma once
// What the save notice says about a file, in the three languages. The game's
// own texts: the notice must reach the player even when the tables never loaded.
#include <string>

#include "game/model/Enums.h"

namespace hl {

enum class FileNotice {
  SaveDamaged,    // {0}: where the unreadable save is kept; a new family begins
  SaveRestored,   // {0}: where the unreadable save is kept, {1}: the copy put back
  SaveReadFromBackup,    // {0}: the save that was missing or unreadable, {1}: the copy the family came from
  AcheveDamaged,         // {0}: where the unreadable achievements are kept
  AcheveRestored,        // {0}: where the unreadable achievements are kept, {1}: the copy put back
  AcheveReadFromBackup,  // {0}: the achievements file, {1}: the copy they came from
  SettingsKept,          // {0}: where the damaged settings store is kept
  WriteFailed,           // {0}: the file, {1}: why
  WriteDelayed,          // {0}: the file, {1}: why; the changes wait and are written later
};

// The text with "{0}" and "{1}" filled in.
std::string FileNoticeText(FileNotice kind, LanguageType lang, const std::string& a,
                           const std::string& b = "");

}  // namespace hl
