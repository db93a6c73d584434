#pragma once
// Proves a data folder as a player would find it after any stop: every file in it
// reads, and the family in the save is whole.
#include <filesystem>
#include <string>
#include <vector>

namespace hl::test {

struct FolderCheck {
  std::vector<std::string> problems;  // one line per file that does not read, naming it
  int members = 0;                    // family-line members and spouses in the save (0: no save)
  int leftoverTemps = 0;              // temporary files of writes a kill cut short
};

FolderCheck CheckDataFolder(const std::filesystem::path& dir);

}  // namespace hl::test
