#pragma once
// Persistent key-value store of ints and strings: one SQLite database in the data
// folder. The values are read once at open and served from memory; every write is
// committed before the call returns, unless commits are held: then the writes
// until commitHeld() share one commit (one disk sync). A write the store cannot
// take now (another program holds its lock, the disk is full) is kept and tried
// again at the next commit, so no change is lost and no frame waits for a lock.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

struct sqlite3;

namespace eng {

class Prefs {
 public:
  // What an open error means for the store on disk.
  enum class OpenFault {
    Damaged,  // not a database, or it fails its check every time: kept aside, a fresh store starts
    InUse,    // locked by another program after the busy wait
    Full,     // no room on the disk
    Passing,  // an I/O error that may pass: tried again, then reported; nothing moved
    Other,    // read-only, cannot be created, a link out of the folder: reported, nothing moved
  };
  // `code` is SQLite's result code (extended or primary), `systemErrno` the
  // operating system's error behind it (0: none known).
  static OpenFault ClassifyOpenError(int code, int systemErrno = 0);

  // Opens (or creates) the database, waiting up to `busyMs` for another program's
  // lock. A store that proves damaged on every try is moved aside with its -wal
  // and -shm as "<name>.damaged-<time>" and a fresh one is started (see keptAs()).
  // Any other failure moves nothing: the store is then unavailable, the values
  // live in memory only, and problem() says why, naming the file. `vfs` names
  // the SQLite file layer (empty: the system's; tests plant faults with their own).
  explicit Prefs(const std::filesystem::path& file, int busyMs = 5000, const std::string& vfs = "");
  ~Prefs();
  Prefs(const Prefs&) = delete;
  Prefs& operator=(const Prefs&) = delete;

  bool available() const { return problem_.empty(); }
  const std::string& problem() const { return problem_; }
  // Where a damaged store was kept at open, and why it was (empty: nothing kept).
  const std::filesystem::path& keptAs() const { return keptAs_; }
  const std::string& keptReason() const { return keptReason_; }

  // Called on the first write that fails, with the reason and whether the store
  // was only busy (the changes are kept either way); later failures are only
  // logged, so the player hears of it once.
  using WriteFailureHandler = std::function<void(const std::string& reason, bool busy)>;
  void onFirstWriteFailure(WriteFailureHandler handler) { onWriteFailure_ = std::move(handler); }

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
  // Commits what was written since holdCommits() and what an earlier commit
  // could not write; a failure is reported like a failed write and the changes
  // wait for the next commit. Writes are then committed one by one again.
  void commitHeld();
  // Changes not yet on disk.
  size_t unwritten() const { return pending_.size() + (pendingClear_ ? 1 : 0); }
  // How often a call waited for another program's lock: only the open does.
  int lockWaits() const { return lockWaits_; }

  const std::filesystem::path& file() const { return file_; }

 private:
  struct Value {
    bool isInt = true;
    long long ival = 0;
    std::string sval;
  };
  struct Statements;

  void open(int busyMs);
  // Opens the file and reads every value; the SQLite code and message on failure.
  int tryOpen(int busyMs, std::string& reason);
  void closeDb();
  bool keepAside(const std::string& reason);
  // Why the store refuses to be opened where it is (a link out of the folder); empty: none.
  std::string placeProblem() const;
  // Writes the kept changes in one transaction; false (changes still kept) when it failed.
  bool flush();
  void writeFailed(int code, int sysErr);
  std::string describe(int code, int sysErr) const;
  static int OnBusy(void* self, int count);
  void set(const std::string& key, std::optional<Value> value);

  std::filesystem::path file_;
  std::string vfs_;
  sqlite3* db_ = nullptr;
  std::unique_ptr<Statements> st_;
  std::string problem_;
  std::filesystem::path keptAs_;
  std::string keptReason_;
  std::map<std::string, Value> values_;
  // Changes not yet written, by key (none: deleted), and a wipe of the whole store.
  std::map<std::string, std::optional<Value>> pending_;
  bool pendingClear_ = false;
  bool writeFailureTold_ = false;
  bool failing_ = false;  // the last commit failed: logged once until one succeeds
  bool holding_ = false;
  int busyMs_ = 0;
  bool mayWait_ = false;
  int lockWaits_ = 0;
  long long busySince_ = 0;
  int sysErrno_ = 0;  // the system's error behind the last failed open
  WriteFailureHandler onWriteFailure_;
};

}  // namespace eng
