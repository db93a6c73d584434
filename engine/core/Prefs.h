#pragma once
// Persistent key-value store of ints and strings: one SQLite database in the data
// folder. Every write is committed before the call returns, unless commits are
// held: then the writes until commitHeld() share one commit (one disk sync).
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

struct sqlite3;

namespace eng {

class Prefs {
 public:
  // What an open error means for the store on disk.
  enum class OpenFault {
    Damaged,  // not a database, or it fails its check: kept aside, a fresh store starts
    InUse,    // locked by another program after the busy wait
    Full,     // no room on the disk
    Other,    // read-only, cannot be created, an I/O error: reported, nothing moved
  };
  // `code` is SQLite's result code (extended or primary).
  static OpenFault ClassifyOpenError(int code);

  // Opens (or creates) the database, waiting up to `busyMs` for another program's
  // lock. A store that really is damaged is moved aside with its -wal and -shm
  // as "<name>.damaged-<time>" and a fresh one is started (see keptAs()). Any
  // other failure moves nothing: the store is then unavailable, the values live
  // in memory only, and problem() says why, naming the file.
  explicit Prefs(const std::filesystem::path& file, int busyMs = 5000);
  ~Prefs();
  Prefs(const Prefs&) = delete;
  Prefs& operator=(const Prefs&) = delete;

  bool available() const { return problem_.empty(); }
  const std::string& problem() const { return problem_; }
  // Where a damaged store was kept at open, and why it was (empty: nothing kept).
  const std::filesystem::path& keptAs() const { return keptAs_; }
  const std::string& keptReason() const { return keptReason_; }

  // Called on the first write that fails, with the reason; later failures are
  // only logged, so the player hears of it once.
  void onFirstWriteFailure(std::function<void(const std::string&)> handler) { onWriteFailure_ = std::move(handler); }

  int getInt(const std::string& key, int fallback = 0) const;
  std::string getString(const std::string& key, const std::string& fallback = "") const;
  bool hasKey(const std::string& key) const;
  void setInt(const std::string& key, int value);
  void setString(const std::string& key, const std::string& value);
  void deleteKey(const std::string& key);
  void deleteAll();

  // The engine holds commits over a frame and commits at its end, so that a
  // frame's writes cost one sync; a crash loses at most that frame's writes.
  void holdCommits() { holding_ = true; }
  // Commits what was written since holdCommits(); a failure is reported like a
  // failed write. Writes are then committed one by one again.
  void commitHeld();

  const std::filesystem::path& file() const { return file_; }

 private:
  struct Statements;
  void open(int busyMs);
  // Opens `path` and prepares the statements; the SQLite code and message on failure.
  int tryOpen(const std::string& path, int busyMs, std::string& reason);
  void closeDb();
  bool keepAside(const std::string& reason);
  void writeFailed();
  // Opens the held transaction before a write, when commits are held.
  void beginHeld();
  std::optional<std::string> raw(const std::string& key, bool& isInt, long long& ival) const;

  std::filesystem::path file_;
  sqlite3* db_ = nullptr;
  std::unique_ptr<Statements> st_;
  std::string problem_;
  std::filesystem::path keptAs_;
  std::string keptReason_;
  bool writeFailureTold_ = false;
  bool holding_ = false;
  bool inHeldTransaction_ = false;
  std::function<void(const std::string&)> onWriteFailure_;
};

}  // namespace eng
