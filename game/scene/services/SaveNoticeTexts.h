#pragma once
// What the save notice says about a file, in the three languages. The game's
// own texts: the notice must reach the player even when the tables never loaded.
#include <string>

#include "game/model/Enums.h"

namespace hl {

enum class FileNotice {
  SaveDamaged,    // {0}: where the unreadable save is kept; a new family begins
  SaveRestored,   // {0}: where the unreadable save is kept, {1}: the copy put back
  AcheveDamaged,  // {0}: where the unreadable achievements are kept
  SettingsKept,   // {0}: where the damaged settings store is kept
  WriteFailed,    // {0}: the file, {1}: why
};

// The text with "{0}" and "{1}" filled in.
std::string FileNoticeText(FileNotice kind, LanguageType lang, const std::string& a,
                           const std::string& b = "");

}  // namespace hl
