#pragma once
// The persistent data folder of the player. Whole-file writes are atomic: the
// text goes to a temporary file that is flushed to disk and then renamed over
// the old one, so a crash leaves either the old or the new file, never half.
// Every file written here is private to the player (0600), and a write never
// follows a link planted in the folder.
#include <filesystem>
#include <optional>
#include <string>

namespace eng {

class DataFolder {
 public:
  explicit DataFolder(std::filesystem::path root);
  // Creates the folder (private to the user when it is new); false, logged, when it cannot be.
  // An existing folder others can read keeps its owner's mode and gets one warning per run.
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
  // Like writeTextAtomic, but first keeps the current file as "<name>.bak" (only a
  // regular file: a link in its place is never copied into the backup).
  bool writeTextKeepingBackup(const std::string& name, const std::string& text);
  // Renames a file inside the folder; false when it failed.
  bool rename(const std::string& from, const std::string& to);
  // Gives a file a second name inside the folder (a hard link, else a private
  // copy), so it can be replaced and still be kept; false when it failed.
  bool keepAs(const std::string& name, const std::string& as);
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
  // Test hook: the next `count` atomic writes fail with this error (ENOSPC: a
  // full disk), their temporary files removed as a real failure does.
  void failWritesWith(int error, int count = 1) {
    failErrno_ = error;
    failCount_ = count;
  }

 private:
  std::filesystem::path root_;
  long failAfter_ = -1;
  int failErrno_ = 0;
  int failCount_ = 0;
  std::string lastError_;
  void fail(const std::string& message, const std::string& reason);
  static void warnIfOthersCanRead(const std::filesystem::path& root);
};

}  // namespace eng
