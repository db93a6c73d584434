#pragma once
// The persistent data folder of the player. Whole-file writes are atomic: the
// text goes to a temporary file that is flushed to disk and then renamed over
// the old one, so a crash leaves either the old or the new file, never half.
#include <filesystem>
#include <optional>
#include <string>

namespace eng {

class DataFolder {
 public:
  explicit DataFolder(std::filesystem::path root);
  // Creates the folder (private to the user when it is new); false, logged, when it cannot be.
  static bool makeRoot(const std::filesystem::path& root);

  // $XDG_DATA_HOME/hearthline, else ~/.local/share/hearthline.
  static std::filesystem::path defaultRoot();

  const std::filesystem::path& root() const { return root_; }
  std::filesystem::path pathOf(const std::string& name) const { return root_ / name; }

  bool exists(const std::string& name) const;
  std::optional<std::string> readText(const std::string& name) const;
  // Returns false (and logs the reason with the file's name) when the write failed;
  // the previous file is then untouched.
  bool writeTextAtomic(const std::string& name, const std::string& text);
  // Like writeTextAtomic, but first keeps the current file as "<name>.bak".
  bool writeTextKeepingBackup(const std::string& name, const std::string& text);
  // Renames a file inside the folder; false when it failed.
  bool rename(const std::string& from, const std::string& to);
  bool remove(const std::string& name);
  // Deletes the temporary files of writes that never finished (a crash). Only
  // for the one program holding the folder's lock; returns how many went.
  int removeStaleTemps();
  // Part of every temporary file's name: "<name>.tmp-<pid>-<n>".
  static constexpr const char* kTempMark = ".tmp-";

  // Why the last failed write failed ("Is a directory"); kept until the next failure.
  const std::string& lastError() const { return lastError_; }

  // Test hook: the next atomic write stops after writing this many bytes of the
  // temporary file, as a crash would (-1: off).
  void failNextWriteAfter(long bytes) { failAfter_ = bytes; }

 private:
  std::filesystem::path root_;
  long failAfter_ = -1;
  std::string lastError_;
  void fail(const std::string& message, const std::string& reason);
};

}  // namespace eng
