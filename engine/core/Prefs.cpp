#include "engine/core/Prefs.h"

#include <sqlite3.h>

#include <chrono>
#include <stdexcept>

#include "engine/core/Log.h"

namespace eng {

struct Prefs::Statements {
  sqlite3_stmt* get = nullptr;
  sqlite3_stmt* put = nullptr;
  sqlite3_stmt* del = nullptr;
  ~Statements() {
    sqlite3_finalize(get);
    sqlite3_finalize(put);
    sqlite3_finalize(del);
  }
};

namespace {

bool exec(sqlite3* db, const char* sql) {
  return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

std::string stamp() {
  auto now = std::chrono::system_clock::now();
  auto secs = std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count();
  return std::to_string(secs);
}

}  // namespace

Prefs::Prefs(const std::filesystem::path& file) : file_(file) { open(); }

Prefs::~Prefs() {
  st_.reset();
  if (db_) sqlite3_close(db_);
}

void Prefs::open() {
  std::error_code ec;
  std::filesystem::create_directories(file_.parent_path(), ec);
  for (int attempt = 0; attempt < 2; ++attempt) {
    st_.reset();
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
    bool ok = sqlite3_open(file_.string().c_str(), &db_) == SQLITE_OK &&
              exec(db_, "PRAGMA journal_mode=WAL;") && exec(db_, "PRAGMA synchronous=FULL;") &&
              exec(db_,
                   "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, kind INTEGER NOT NULL,"
                   " ival INTEGER, sval TEXT);");
    if (ok) {
      st_ = std::make_unique<Statements>();
      ok = sqlite3_prepare_v2(db_, "SELECT kind, ival, sval FROM prefs WHERE key=?1", -1,
                              &st_->get, nullptr) == SQLITE_OK &&
           sqlite3_prepare_v2(db_,
                              "INSERT INTO prefs(key, kind, ival, sval) VALUES(?1,?2,?3,?4) "
                              "ON CONFLICT(key) DO UPDATE SET kind=?2, ival=?3, sval=?4",
                              -1, &st_->put, nullptr) == SQLITE_OK &&
           sqlite3_prepare_v2(db_, "DELETE FROM prefs WHERE key=?1", -1, &st_->del, nullptr) ==
               SQLITE_OK;
    }
    if (ok) return;
    std::string reason = db_ ? sqlite3_errmsg(db_) : "cannot open";
    st_.reset();
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
    if (attempt == 1) throw std::runtime_error("settings store " + file_.string() + ": " + reason);
    // Keep the damaged store for inspection instead of overwriting it.
    auto aside = file_;
    aside += ".damaged-" + stamp();
    std::error_code mv;
    std::filesystem::rename(file_, aside, mv);
    for (const char* extra : {"-wal", "-shm"}) {
      auto f = file_;
      f += extra;
      std::filesystem::remove(f, mv);
    }
    logError("Settings store " + file_.filename().string() + " could not be read (" + reason +
             "); kept as " + aside.filename().string() + ", starting fresh settings");
  }
}

std::optional<std::string> Prefs::raw(const std::string& key, bool& isInt, long long& ival) const {
  sqlite3_stmt* s = st_->get;
  sqlite3_reset(s);
  sqlite3_bind_text(s, 1, key.c_str(), -1, SQLITE_TRANSIENT);
  if (sqlite3_step(s) != SQLITE_ROW) return std::nullopt;
  isInt = sqlite3_column_int(s, 0) == 0;
  ival = sqlite3_column_int64(s, 1);
  const unsigned char* txt = sqlite3_column_text(s, 2);
  std::string out = txt ? reinterpret_cast<const char*>(txt) : "";
  sqlite3_reset(s);
  return out;
}

int Prefs::getInt(const std::string& key, int fallback) const {
  bool isInt = false;
  long long v = 0;
  auto r = raw(key, isInt, v);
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
  sqlite3_stmt* s = st_->put;
  sqlite3_reset(s);
  sqlite3_bind_text(s, 1, key.c_str(), -1, SQLITE_TRANSIENT);
  sqlite3_bind_int(s, 2, 0);
  sqlite3_bind_int64(s, 3, value);
  sqlite3_bind_null(s, 4);
  if (sqlite3_step(s) != SQLITE_DONE) logError("Settings store write failed: " + std::string(sqlite3_errmsg(db_)));
  sqlite3_reset(s);
}

void Prefs::setString(const std::string& key, const std::string& value) {
  sqlite3_stmt* s = st_->put;
  sqlite3_reset(s);
  sqlite3_bind_text(s, 1, key.c_str(), -1, SQLITE_TRANSIENT);
  sqlite3_bind_int(s, 2, 1);
  sqlite3_bind_null(s, 3);
  sqlite3_bind_text(s, 4, value.c_str(), -1, SQLITE_TRANSIENT);
  if (sqlite3_step(s) != SQLITE_DONE) logError("Settings store write failed: " + std::string(sqlite3_errmsg(db_)));
  sqlite3_reset(s);
}

void Prefs::deleteKey(const std::string& key) {
  sqlite3_stmt* s = st_->del;
  sqlite3_reset(s);
  sqlite3_bind_text(s, 1, key.c_str(), -1, SQLITE_TRANSIENT);
  sqlite3_step(s);
  sqlite3_reset(s);
}

void Prefs::deleteAll() { exec(db_, "DELETE FROM prefs;"); }

}  // namespace eng
