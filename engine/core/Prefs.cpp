#include "engine/core/Prefs.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

#include "engine/core/Log.h"

namespace eng {

namespace fs = std::filesystem;

struct Prefs::Statements {
  sqlite3_stmt* put = nullptr;
  sqlite3_stmt* del = nullptr;
  ~Statements() {
    sqlite3_finalize(put);
    sqlite3_finalize(del);
  }
};

namespace {

// An I/O error or a damage verdict may come from a read that went wrong once:
// the open is tried this often before the store counts as damaged or unreadable.
constexpr int kOpenTries = 3;

long long NowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

std::string stamp() {
  auto now = std::chrono::system_clock::now();
  auto secs = std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count();
  return std::to_string(secs);
}

fs::path WithSuffix(const fs::path& file, const char* suffix) {
  fs::path p = file;
  p += suffix;
  return p;
}

constexpr const char* kCompanions[] = {"", "-wal", "-shm", "-journal"};

// What the first bytes of the file say: SQLITE_OK for a database header, an
// empty file or anything that is not a plain file (SQLite reports those itself),
// SQLITE_NOTADB for other content, an I/O error (with errno) when the read failed.
int CheckHeader(const fs::path& file, int& sysErr) {
  struct stat st {};
  if (::stat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return SQLITE_OK;
  int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    sysErr = errno;
    return SQLITE_CANTOPEN;
  }
  char head[16] = {};
  ssize_t got = 0;
  while (got < static_cast<ssize_t>(sizeof head)) {
    ssize_t n = ::read(fd, head + got, sizeof head - static_cast<size_t>(got));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      sysErr = errno;
      ::close(fd);
      return SQLITE_IOERR_READ;
    }
    if (n == 0) break;
    got += n;
  }
  ::close(fd);
  if (got == 0) return SQLITE_OK;
  return got < 16 || std::memcmp(head, "SQLite format 3", 16) != 0 ? SQLITE_NOTADB : SQLITE_OK;
}

// The store and its journals are the player's alone, whatever mode an older game gave them.
void MakePrivate(const fs::path& file) {
  for (const char* suffix : kCompanions) {
    fs::path p = WithSuffix(file, suffix);
    struct stat st {};
    if (::lstat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & 077) != 0)
      ::chmod(p.c_str(), S_IRUSR | S_IWUSR);
  }
}

}  // namespace

Prefs::OpenFault Prefs::ClassifyOpenError(int code, int systemErrno) {
  if (systemErrno == ENOSPC || systemErrno == EDQUOT) return OpenFault::Full;
  switch (code & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
      return OpenFault::Damaged;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return OpenFault::InUse;
    case SQLITE_FULL:
      return OpenFault::Full;
    case SQLITE_IOERR:
      return OpenFault::Passing;
    default:
      return OpenFault::Other;
  }
}

Prefs::Prefs(const fs::path& file, int busyMs, const std::string& vfs) : file_(file), vfs_(vfs) { open(busyMs); }

Prefs::~Prefs() {
  holding_ = false;
  if (unwritten() > 0 && db_) {
    // The last chance for kept changes: worth waiting for a lock here.
    mayWait_ = true;
    if (!flush())
      logError("Settings store " + file_.string() + ": " + std::to_string(unwritten()) +
               " changes could not be written and are lost");
  }
  closeDb();
}

void Prefs::closeDb() {
  // The statements go first: sqlite3_close refuses to close a connection that still has
  // unfinalized statements.
  st_.reset();
  if (db_) sqlite3_close(db_);
  db_ = nullptr;
}

int Prefs::OnBusy(void* self, int count) {
  auto* p = static_cast<Prefs*>(self);
  if (!p->mayWait_) return 0;
  long long now = NowMs();
  if (count == 0) p->busySince_ = now;
  if (now - p->busySince_ >= p->busyMs_) return 0;
  ++p->lockWaits_;
  std::this_thread::sleep_for(std::chrono::milliseconds(2));
  return 1;
}

int Prefs::tryOpen(int busyMs, std::string& reason) {
  closeDb();
  values_.clear();
  reason.clear();
  busyMs_ = busyMs;
  int rc = sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                           vfs_.empty() ? nullptr : vfs_.c_str());
  if (rc == SQLITE_OK) {
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_handler(db_, &Prefs::OnBusy, this);
  }
  auto exec = [&](const char* sql) {
    if (rc == SQLITE_OK) rc = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
  };
  exec("PRAGMA journal_mode=WAL;");
  exec("PRAGMA synchronous=FULL;");
  if (rc == SQLITE_OK) {
    // A file SQLite opens may still be damaged inside; only such a store is kept aside.
    sqlite3_stmt* check = nullptr;
    rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check;", -1, &check, nullptr);
    if (rc == SQLITE_OK) {
      int step = sqlite3_step(check);
      const unsigned char* verdict = step == SQLITE_ROW ? sqlite3_column_text(check, 0) : nullptr;
      std::string v = verdict ? reinterpret_cast<const char*>(verdict) : "";
      if (step != SQLITE_ROW && step != SQLITE_DONE) {
        rc = sqlite3_extended_errcode(db_);
      } else if (step == SQLITE_ROW && v != "ok") {
        rc = SQLITE_CORRUPT;
        reason = "failed its integrity check: " + v;
      }
    }
    sqlite3_finalize(check);
  }
  exec("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, ival INTEGER, sval TEXT);");
  if (rc == SQLITE_OK) {
    st_ = std::make_unique<Statements>();
    auto prepare = [&](const char* sql, sqlite3_stmt** out) {
      if (rc == SQLITE_OK) rc = sqlite3_prepare_v2(db_, sql, -1, out, nullptr);
    };
    prepare(
        "INSERT INTO prefs(key, kind, ival, sval) VALUES(?1,?2,?3,?4) "
        "ON CONFLICT(key) DO UPDATE SET kind=?2, ival=?3, sval=?4",
        &st_->put);
    prepare("DELETE FROM prefs WHERE key=?1", &st_->del);
  }
  if (rc == SQLITE_OK) {
    sqlite3_stmt* all = nullptr;
    rc = sqlite3_prepare_v2(db_, "SELECT key, kind, ival, sval FROM prefs", -1, &all, nullptr);
    int step = SQLITE_DONE;
    while (rc == SQLITE_OK && (step = sqlite3_step(all)) == SQLITE_ROW) {
      const unsigned char* key = sqlite3_column_text(all, 0);
      const unsigned char* txt = sqlite3_column_text(all, 3);
      Value v;
      v.isInt = sqlite3_column_int(all, 1) == 0;
      v.ival = sqlite3_column_int64(all, 2);
      v.sval = txt ? reinterpret_cast<const char*>(txt) : "";
      values_[key ? reinterpret_cast<const char*>(key) : ""] = std::move(v);
    }
    if (rc == SQLITE_OK && step != SQLITE_DONE) rc = sqlite3_extended_errcode(db_);
    sqlite3_finalize(all);
  }
  if (rc != SQLITE_OK) {
    sysErrno_ = db_ ? sqlite3_system_errno(db_) : 0;
    if (reason.empty()) reason = db_ ? describe(rc, sysErrno_) : sqlite3_errstr(rc);
    closeDb();
    values_.clear();
  }
  return rc;
}

std::string Prefs::placeProblem() const {
  std::error_code ec;
  fs::path folder = fs::weakly_canonical(file_.parent_path(), ec);
  for (const char* suffix : kCompanions) {
    fs::path p = WithSuffix(file_, suffix);
    if (!fs::is_symlink(fs::symlink_status(p, ec))) continue;
    fs::path target = fs::weakly_canonical(p, ec);
    if (ec || target.parent_path() != folder)
      return p.filename().string() + " is a link to " + (ec ? std::string("a place it cannot resolve") : target.string()) +
             ", outside the data folder";
  }
  return "";
}

void Prefs::open(int busyMs) {
  std::error_code ec;
  fs::create_directories(file_.parent_path(), ec);
  const std::string where = "Settings store " + file_.string() + " cannot be used: ";
  if (std::string refused = placeProblem(); !refused.empty()) {
    problem_ = where + refused;
    logError(problem_);
    return;
  }
  // A new store is private from its first byte; its journals take its mode.
  int fd = ::open(file_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (fd >= 0) ::close(fd);
  MakePrivate(file_);
  mayWait_ = true;  // only the open waits for another program's lock
  std::string reason;
  OpenFault fault = OpenFault::Other;
  int damaged = 0, tries = 0;
  while (tries < kOpenTries) {
    ++tries;
    sysErrno_ = 0;
    // A file that is no database is known before SQLite opens it, and opening it
    // would reset the journal files that are to be kept with it.
    int rc = CheckHeader(file_, sysErrno_);
    if (rc == SQLITE_NOTADB)
      reason = "file is not a database";
    else if (rc != SQLITE_OK)
      reason = std::string("cannot read it (") + std::strerror(sysErrno_) + ")";
    else if ((rc = tryOpen(busyMs, reason)) == SQLITE_NOTADB)
      // The header read just now was a database's: what SQLite saw was a read gone wrong.
      rc = SQLITE_IOERR_SHORT_READ;
    if (rc == SQLITE_OK) {
      mayWait_ = false;
      return;
    }
    fault = ClassifyOpenError(rc, sysErrno_);
    if (fault == OpenFault::Damaged) ++damaged;
    if (fault != OpenFault::Damaged && fault != OpenFault::Passing) break;
    if (tries < kOpenTries) std::this_thread::sleep_for(std::chrono::milliseconds(30 * tries));
  }
  // A store is damaged only when every try says so; a read that failed on the
  // way makes the verdict one of the disk's, and nothing is moved for that.
  if (fault == OpenFault::Damaged && damaged < tries) fault = OpenFault::Passing;
  if (fault == OpenFault::Damaged) {
    if (keepAside(reason)) {
      fd = ::open(file_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
      if (fd >= 0) ::close(fd);
      int rc = tryOpen(busyMs, reason);
      mayWait_ = false;
      if (rc == SQLITE_OK) return;
      fault = ClassifyOpenError(rc, sysErrno_);
    } else {
      reason = "it is damaged (" + reason + ") and could not be moved aside";
      fault = OpenFault::Other;
    }
  }
  mayWait_ = false;
  switch (fault) {
    case OpenFault::InUse:
      problem_ = where + "it is in use by another program (" + reason + ")";
      break;
    case OpenFault::Full:
      problem_ = where + "the disk is full";
      break;
    case OpenFault::Passing:
      problem_ = where + "the disk could not read it (" + reason + "), tried " + std::to_string(tries) +
                 " times; nothing was changed";
      break;
    default:
      problem_ = where + reason;
  }
  // Nothing on disk is touched: the run's values live in memory only.
  logError(problem_);
}

bool Prefs::keepAside(const std::string& reason) {
  auto aside = file_;
  aside += ".damaged-" + stamp();
  std::error_code ec;
  fs::rename(file_, aside, ec);
  if (ec) return false;
  // The journal files belong to the store: they go with it, never deleted.
  for (const char* extra : {"-wal", "-shm"}) {
    auto from = WithSuffix(file_, extra), to = WithSuffix(aside, extra);
    std::error_code mv;
    if (fs::exists(from, mv)) fs::rename(from, to, mv);
  }
  keptAs_ = aside;
  keptReason_ = reason;
  logError("Settings store " + file_.filename().string() + " could not be read (" + reason + "); kept as " +
           aside.filename().string() + ", starting fresh settings");
  return true;
}

void Prefs::commitHeld() {
  holding_ = false;
  flush();
}

bool Prefs::flush() {
  if (!db_ || unwritten() == 0) return true;
  int rc = sqlite3_exec(db_, "BEGIN IMMEDIATE;", nullptr, nullptr, nullptr);
  if (rc == SQLITE_OK && pendingClear_) rc = sqlite3_exec(db_, "DELETE FROM prefs;", nullptr, nullptr, nullptr);
  for (const auto& [key, value] : pending_) {
    if (rc != SQLITE_OK) break;
    sqlite3_stmt* s = value ? st_->put : st_->del;
    sqlite3_reset(s);
    sqlite3_bind_text(s, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    if (value) {
      sqlite3_bind_int(s, 2, value->isInt ? 0 : 1);
      if (value->isInt) {
        sqlite3_bind_int64(s, 3, value->ival);
        sqlite3_bind_null(s, 4);
      } else {
        sqlite3_bind_null(s, 3);
        sqlite3_bind_text(s, 4, value->sval.c_str(), -1, SQLITE_TRANSIENT);
      }
    }
    rc = sqlite3_step(s) == SQLITE_DONE ? SQLITE_OK : sqlite3_extended_errcode(db_);
    sqlite3_reset(s);
  }
  if (rc == SQLITE_OK) rc = sqlite3_exec(db_, "COMMIT;", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) {
    // SQLite does not always keep the system's error of a failed write: the
    // call's own errno is the one that tells a full disk.
    const int sys = sqlite3_system_errno(db_) ? sqlite3_system_errno(db_) : errno;
    writeFailed(rc, sys);
    // A transaction left open would hold every later write in it unseen.
    if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK;", nullptr, nullptr, nullptr);
    return false;
  }
  pending_.clear();
  pendingClear_ = false;
  if (failing_) {
    failing_ = false;
    logInfo("Settings store " + file_.filename().string() + ": the kept changes are written");
  }
  return true;
}

std::string Prefs::describe(int code, int sysErr) const {
  switch (ClassifyOpenError(code, sysErr)) {
    case OpenFault::InUse:
      return "it is in use by another program";
    case OpenFault::Full:
      return "the disk is full";
    default:
      return db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
  }
}

void Prefs::writeFailed(int code, int sysErr) {
  const std::string reason = describe(code, sysErr);
  const bool busy = ClassifyOpenError(code) == OpenFault::InUse;
  if (!failing_) {
    // Logged when the trouble starts, not at every frame that finds it still there.
    failing_ = true;
    logError("Settings store write failed: " + reason + "; " + std::to_string(unwritten()) +
             " changes are kept and tried again");
  }
  if (writeFailureTold_ || !onWriteFailure_) return;
  writeFailureTold_ = true;
  onWriteFailure_(reason, busy);
}

int Prefs::getInt(const std::string& key, int fallback) const {
  auto it = values_.find(key);
  if (it == values_.end() || !it->second.isInt) return fallback;
  return static_cast<int>(it->second.ival);
}

std::string Prefs::getString(const std::string& key, const std::string& fallback) const {
  auto it = values_.find(key);
  if (it == values_.end() || it->second.isInt) return fallback;
  return it->second.sval;
}

bool Prefs::hasKey(const std::string& key) const { return values_.count(key) > 0; }

void Prefs::set(const std::string& key, std::optional<Value> value) {
  if (value)
    values_[key] = *value;
  else
    values_.erase(key);
  if (!db_) return;  // an unavailable store: the run's values live in memory only
  pending_[key] = std::move(value);
  if (!holding_) flush();
}

void Prefs::setInt(const std::string& key, int value) { set(key, Value{true, value, ""}); }

void Prefs::setString(const std::string& key, const std::string& value) { set(key, Value{false, 0, value}); }

void Prefs::deleteKey(const std::string& key) { set(key, std::nullopt); }

void Prefs::deleteAll() {
  values_.clear();
  if (!db_) return;
  pending_.clear();
  pendingClear_ = true;
  if (!holding_) flush();
}

}  // namespace eng
