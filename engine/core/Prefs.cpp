/*
 * Keeps ints and strings in one table, prefs, where kind 0 marks an int in ival and kind 1 a
 * string in sval. The constructor runs open(), which tries the file, may move a damaged one aside
 * and retry, and otherwise falls back to an in-memory database, so reads and writes take the same
 * path either way. Setters call beginHeld() first and then step a prepared statement, while
 * getters go through raw(). The statements in st_ belong to db_ and must be released before it.
 */
#include "engine/core/Prefs.h"

#include <sqlite3.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <stdexcept>

#include "engine/core/Log.h"

namespace eng {

struct Prefs::Statements {
  sqlite3_stmt* get = nullptr;
  sqlite3_stmt* put = nullptr;
  sqlite3_stmt* del = nullptr;
  // Finalizing a null statement does nothing, so a set that was only partly prepared can be
  // destroyed too.
  ~Statements() {
    sqlite3_finalize(get);
    sqlite3_finalize(put);
    sqlite3_finalize(del);
  }
};

namespace {

std::string stamp() {
  auto now = std::chrono::system_clock::now();
  auto secs = std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count();
  return std::to_string(secs);
}

// A non-empty file without the database header.
bool NotADatabase(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  char head[16] = {};
  // The literal has 15 characters and its closing zero, which is also the 16th byte of the header.
  // An empty file is let through because SQLite treats it as a new database.
  in.read(head, sizeof head);
  if (in.gcount() == 0) return false;
  return in.gcount() < 16 || std::memcmp(head, "SQLite format 3", 16) != 0;
}

}  // namespace

Prefs::OpenFault Prefs::ClassifyOpenError(int code) {
  // The low byte of an extended code is its primary code: SQLITE_BUSY_RECOVERY, 261, gives 261 &
  // 0xff = 5, SQLITE_BUSY.
  switch (code & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
      return OpenFault::Damaged;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return OpenFault::InUse;
    case SQLITE_FULL:
      return OpenFault::Full;
    default:
      return OpenFault::Other;
  }
}

Prefs::Prefs(const std::filesystem::path& file, int busyMs) : file_(file) { open(busyMs); }

Prefs::~Prefs() {
  // Writes still held are committed here, while the connection is open; closing first would roll
  // them back.
  commitHeld();
  closeDb();
}

void Prefs::closeDb() {
  // The statements go first: sqlite3_close refuses to close a connection that still has
  // unfinalized statements.
  st_.reset();
  if (db_) sqlite3_close(db_);
  db_ = nullptr;
}

// Runs a chain of steps that each go ahead only while rc is SQLITE_OK, so the first failure's code
// is the one returned. On failure db_ and st_ are both empty again, which lets open() rename the
// file or try another path.
int Prefs::tryOpen(const std::string& path, int busyMs, std::string& reason) {
  closeDb();
  reason.clear();
  int rc = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc == SQLITE_OK) {
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, busyMs);
  }
  auto exec = [&](const char* sql) {
    if (rc == SQLITE_OK) rc = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
  };
  exec("PRAGMA journal_mode=WAL;");
  // In WAL mode FULL syncs the log at every commit, so a committed write survives a power loss.
  exec("PRAGMA synchronous=FULL;");
  if (rc == SQLITE_OK) {
    // A file SQLite opens may still be damaged inside; only such a store is kept aside.
    sqlite3_stmt* check = nullptr;
    rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check;", -1, &check, nullptr);
    if (rc == SQLITE_OK) {
      int step = sqlite3_step(check);
      const unsigned char* verdict = step == SQLITE_ROW ? sqlite3_column_text(check, 0) : nullptr;
      // Copied because the column text is gone once the statement is finalized.
      std::string v = verdict ? reinterpret_cast<const char*>(verdict) : "";
      if (step != SQLITE_ROW && step != SQLITE_DONE) {
        rc = sqlite3_extended_errcode(db_);
      } else if (step == SQLITE_ROW && v != "ok") {
        // The check itself ran without an error, so the code is set by hand to make
        // ClassifyOpenError() answer Damaged.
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
    prepare("SELECT kind, ival, sval FROM prefs WHERE key=?1", &st_->get);
    prepare(
        "INSERT INTO prefs(key, kind, ival, sval) VALUES(?1,?2,?3,?4) "
        "ON CONFLICT(key) DO UPDATE SET kind=?2, ival=?3, sval=?4",
        &st_->put);
    prepare("DELETE FROM prefs WHERE key=?1", &st_->del);
  }
  // The message must be read before closeDb() drops the connection. A reason from the integrity
  // check is kept, as SQLite has no error text for it; db_ is null only if SQLite could not
  // allocate a connection.
  if (rc != SQLITE_OK && reason.empty()) reason = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
  if (rc != SQLITE_OK) closeDb();
  return rc;
}

void Prefs::open(int busyMs) {
  std::error_code ec;
  // An error here is ignored: if the folder is really missing, opening the file fails and gives
  // the reason.
  std::filesystem::create_directories(file_.parent_path(), ec);
  std::string reason;
  // A file that is no database is known before SQLite opens it, and opening it
  // would reset the journal files that are to be kept with it.
  int rc = NotADatabase(file_) ? SQLITE_NOTADB : tryOpen(file_.string(), busyMs, reason);
  if (rc == SQLITE_NOTADB && reason.empty()) reason = "file is not a database";
  if (rc == SQLITE_OK) return;
  OpenFault fault = ClassifyOpenError(rc);
  if (fault == OpenFault::Damaged) {
    if (keepAside(reason)) {
      // The damaged file is out of the way now, so the same path creates a new store. A second
      // failure is classified afresh and not moved aside again.
      rc = tryOpen(file_.string(), busyMs, reason);
      if (rc == SQLITE_OK) return;
      fault = ClassifyOpenError(rc);
    } else {
      reason = "it is damaged (" + reason + ") and could not be moved aside";
      // Other selects the default message below, which prints the reason just built as it stands.
      fault = OpenFault::Other;
    }
  }
  const std::string where = "Settings store " + file_.string() + " cannot be used: ";
  switch (fault) {
    case OpenFault::InUse:
      problem_ = where + "it is in use by another program (" + reason + ")";
      break;
    case OpenFault::Full:
      problem_ = where + "the disk is full (" + reason + ")";
      break;
    default:
      problem_ = where + reason;
  }
  logError(problem_);
  // Nothing on disk is touched: the run's values live in memory only.
  std::string ignored;
  // problem_ stays set, so available() is false although the getters and setters work on this
  // database.
  tryOpen(":memory:", 0, ignored);
}

bool Prefs::keepAside(const std::string& reason) {
  auto aside = file_;
  aside += ".damaged-" + stamp();
  std::error_code ec;
  // The main file moves first; if that fails, the journal files have not been touched and the
  // store is still whole in its old place.
  std::filesystem::rename(file_, aside, ec);
  if (ec) return false;
  // The journal files belong to the store: they go with it, never deleted.
  for (const char* extra : {"-wal", "-shm"}) {
    auto from = file_, to = aside;
    from += extra;
    to += extra;
    std::error_code mv;
    if (std::filesystem::exists(from, mv)) std::filesystem::rename(from, to, mv);
  }
  keptAs_ = aside;
  keptReason_ = reason;
  logError("Settings store " + file_.filename().string() + " could not be read (" + reason + "); kept as " +
           aside.filename().string() + ", starting fresh settings");
  return true;
}

void Prefs::beginHeld() {
  // The transaction opens at the first write after holdCommits(), so a frame without writes costs
  // no commit. Later writes join it, and reads see them at once because they use the same
  // connection.
  if (!holding_ || inHeldTransaction_ || !db_) return;
  // Should the transaction not open, the write commits on its own as usual.
  inHeldTransaction_ = sqlite3_exec(db_, "BEGIN IMMEDIATE;", nullptr, nullptr, nullptr) == SQLITE_OK;
}

void Prefs::commitHeld() {
  holding_ = false;
  if (!inHeldTransaction_) return;
  // Cleared before the commit, so that after a failure the next hold starts a new transaction.
  inHeldTransaction_ = false;
  if (sqlite3_exec(db_, "COMMIT;", nullptr, nullptr, nullptr) == SQLITE_OK) return;
  writeFailed();
  // A commit that failed may leave the transaction open: drop it, or every later
  // write would wait in it unseen.
  if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK;", nullptr, nullptr, nullptr);
}

void Prefs::writeFailed() {
  // SQLite's message describes the latest call on the connection, so this must run before any
  // other call on db_.
  std::string reason = sqlite3_errmsg(db_);
  logError("Settings store write failed: " + reason);
  if (writeFailureTold_ || !onWriteFailure_) return;
  // Set before the handler runs, so a handler whose own write fails is not called again. Without a
  // handler it stays false, and one set later still hears of the next failure.
  writeFailureTold_ = true;
  onWriteFailure_(reason);
}

// Gives sval as text, empty for an int row, and sets isInt and ival for the caller. Without a row
// it returns nullopt and leaves both as they were.
std::optional<std::string> Prefs::raw(const std::string& key, bool& isInt, long long& ival) const {
  sqlite3_stmt* s = st_->get;
  sqlite3_reset(s);
  sqlite3_bind_text(s, 1, key.c_str(), -1, SQLITE_TRANSIENT);
  if (sqlite3_step(s) != SQLITE_ROW) return std::nullopt;
  isInt = sqlite3_column_int(s, 0) == 0;
  ival = sqlite3_column_int64(s, 1);
  const unsigned char* txt = sqlite3_column_text(s, 2);
  std::string out = txt ? reinterpret_cast<const char*>(txt) : "";
  // Ends the read, which would otherwise stay open until the statement's next use.
  sqlite3_reset(s);
  return out;
}

int Prefs::getInt(const std::string& key, int fallback) const {
  bool isInt = false;
  long long v = 0;
  auto r = raw(key, isInt, v);
  // A value of the other kind counts as absent: a stored string "7" gives the fallback, not 7.
  if (!r || !isInt) return fallback;
  return static_cast<int>(v);
}

std::string Prefs::getString(const std::string& key, const std::string& fallback) const {
  bool isInt = false;
  long long v = 0;
  auto r = raw(key, isInt, v);
  if (!r || isInt) return fallback;
  return *r;
}

bool Prefs::hasKey(const std::string& key) const {
  bool isInt = false;
  long long v = 0;
  return raw(key, isInt, v).has_value();
}

void Prefs::setInt(const std::string& key, int value) {
  beginHeld();
  sqlite3_stmt* s = st_->put;
  sqlite3_reset(s);
  sqlite3_bind_text(s, 1, key.c_str(), -1, SQLITE_TRANSIENT);
  sqlite3_bind_int(s, 2, 0);
  sqlite3_bind_int64(s, 3, value);
  // Bindings survive a reset, so the unused column is set to null; otherwise the text of an
  // earlier setString() would be stored with this int.
  sqlite3_bind_null(s, 4);
  if (sqlite3_step(s) != SQLITE_DONE) writeFailed();
  sqlite3_reset(s);
}

void Prefs::setString(const std::string& key, const std::string& value) {
  beginHeld();
  sqlite3_stmt* s = st_->put;
  sqlite3_reset(s);
  sqlite3_bind_text(s, 1, key.c_str(), -1, SQLITE_TRANSIENT);
  sqlite3_bind_int(s, 2, 1);
  sqlite3_bind_null(s, 3);
  // SQLITE_TRANSIENT makes SQLite copy the text, since the binding outlives the caller's string.
  sqlite3_bind_text(s, 4, value.c_str(), -1, SQLITE_TRANSIENT);
  if (sqlite3_step(s) != SQLITE_DONE) writeFailed();
  sqlite3_reset(s);
}

void Prefs::deleteKey(const std::string& key) {
  beginHeld();
  sqlite3_stmt* s = st_->del;
  sqlite3_reset(s);
  sqlite3_bind_text(s, 1, key.c_str(), -1, SQLITE_TRANSIENT);
  // Deleting a key that does not exist also ends in SQLITE_DONE and is no failure.
  if (sqlite3_step(s) != SQLITE_DONE) writeFailed();
  sqlite3_reset(s);
}

void Prefs::deleteAll() {
  beginHeld();
  if (sqlite3_exec(db_, "DELETE FROM prefs;", nullptr, nullptr, nullptr) != SQLITE_OK) writeFailed();
}

}  // namespace eng
