// The settings store when opening or writing goes wrong: only a store that really
// is damaged is moved aside (with its journal files); a locked, unreachable or
// full store is reported and left exactly as it was.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <sstream>

#include "EngineFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"

using namespace eng;

namespace {

namespace fs = std::filesystem;

// Reads in binary so that bytes compare exactly. A file that cannot be opened gives an empty
// string, which fails the comparisons below.
std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Sorted because directory iteration has no fixed order, and two listings are compared as whole
// vectors.
std::vector<std::string> Names(const fs::path& dir) {
  std::vector<std::string> out;
  for (auto& e : fs::directory_iterator(dir)) out.push_back(e.path().filename().string());
  std::sort(out.begin(), out.end());
  return out;
}

// Another program's connection to the store.
struct OtherProgram {
  sqlite3* db = nullptr;
  // A separate SQLite connection, so its locks conflict with those of the store under test. The
  // destructor closes it and thereby releases them.
  explicit OtherProgram(const fs::path& file) { sqlite3_open(file.c_str(), &db); }
  ~OtherProgram() { sqlite3_close(db); }
  int exec(const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }
};

// Gives each test a temporary folder of its own and captures the log, so tests can check both the
// files left behind and the errors reported.
class PrefsFaults : public ::testing::Test {
 protected:
  void SetUp() override {
    setLogEcho(false);
    dir_ = enginetest::makeTempDir("prefs");
  }
  void TearDown() override {
    // The error code form keeps a failed cleanup from throwing out of the teardown.
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  fs::path store() const { return dir_ / "prefs.sqlite3"; }
  // A store holding the family's money, as a game left it.
  void writeMoney(int gold) {
    // The store closes at the end of this function, so the value is on disk and no connection
    // stays open to disturb the test.
    Prefs p(store());
    p.setInt("RoleFamilyGold_1", gold);
  }
  fs::path dir_;
  LogCapture log_;
};

TEST(PrefsOpenErrors, OnlyDamageMovesAStoreAside) {
  struct Case {
    // Extended codes are listed next to primary ones. SQLITE_BUSY_SNAPSHOT is 517, whose low byte
    // is 5, SQLITE_BUSY, so it has to count as in use too.
    int code;
    Prefs::OpenFault fault;
  } cases[] = {
      {SQLITE_NOTADB, Prefs::OpenFault::Damaged},      {SQLITE_CORRUPT, Prefs::OpenFault::Damaged},
      {SQLITE_BUSY, Prefs::OpenFault::InUse},          {SQLITE_LOCKED, Prefs::OpenFault::InUse},
      {SQLITE_BUSY_SNAPSHOT, Prefs::OpenFault::InUse}, {SQLITE_FULL, Prefs::OpenFault::Full},
      {SQLITE_IOERR_WRITE, Prefs::OpenFault::Other},   {SQLITE_CANTOPEN, Prefs::OpenFault::Other},
      {SQLITE_READONLY, Prefs::OpenFault::Other},      {SQLITE_PERM, Prefs::OpenFault::Other},
  };
  for (const Case& c : cases) EXPECT_EQ(Prefs::ClassifyOpenError(c.code), c.fault) << sqlite3_errstr(c.code);
}

TEST_F(PrefsFaults, AStoreLockedByAnotherProgramIsWaitedForReportedAndLeftAlone) {
  writeMoney(12345);
  // Taken while no connection is open and compared again after both have closed, so that journal
  // files of a live connection do not count as a change.
  auto before = Names(dir_);
  {
    OtherProgram other(store());
    // In exclusive locking mode SQLite keeps the file lock after the COMMIT, so the store stays
    // locked until this connection closes.
    ASSERT_EQ(other.exec("PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; SELECT * FROM prefs; COMMIT;"),
              SQLITE_OK);
    Prefs p(store(), 100);
    EXPECT_FALSE(p.available());
    EXPECT_NE(p.problem().find(store().string()), std::string::npos) << p.problem();
    EXPECT_NE(p.problem().find("in use"), std::string::npos) << p.problem();
    EXPECT_TRUE(p.keptAs().empty());
    EXPECT_FALSE(log_.contains(LogLevel::Error, "kept as"));
    p.setInt("RoleFamilyGold_1", 0);  // in memory only
  }
  EXPECT_EQ(Names(dir_), before);
  // Opened after the lock is gone: the old amount proves that the 0 set above never reached the
  // file.
  Prefs again(store());
  ASSERT_TRUE(again.available());
  EXPECT_EQ(again.getInt("RoleFamilyGold_1"), 12345);
}

TEST_F(PrefsFaults, ADamagedStoreIsKeptWithItsJournalFilesBesideIt) {
  // The temporary stream closes at the end of the statement, so the bytes are on disk before the
  // store is opened.
  std::ofstream(store()) << "this is not a database, just text long enough to look like one......";
  std::ofstream(dir_ / "prefs.sqlite3-wal") << "wal bytes";
  std::ofstream(dir_ / "prefs.sqlite3-shm") << "shm bytes";
  Prefs p(store());
  ASSERT_TRUE(p.available()) << p.problem();
  ASSERT_FALSE(p.keptAs().empty());
  EXPECT_EQ(p.keptAs().parent_path(), dir_);
  // Searching backwards from position 0 can only match at the start, so this tests for a prefix.
  EXPECT_EQ(ReadAll(p.keptAs()).rfind("this is not a database", 0), 0u);
  // SQLite finds a journal by the database's name plus a suffix, so the kept files must share the
  // new name to still belong together.
  EXPECT_EQ(ReadAll(p.keptAs().string() + "-wal"), "wal bytes");
  EXPECT_EQ(ReadAll(p.keptAs().string() + "-shm"), "shm bytes");
  p.setInt("k", 2);
  EXPECT_EQ(p.getInt("k"), 2);
}

TEST_F(PrefsFaults, AStoreThatCannotBeOpenedIsReportedByPathAndNothingIsMoved) {
  struct Case {
    const char* what;
    fs::path file;
  } cases[] = {
      {"a folder where the store should be", store()},
      {"a system folder that takes no files", "/proc/prefs.sqlite3"},
  };
  // Puts a directory where the first case expects its file.
  fs::create_directories(store());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Messages from the previous case must not count for this one.
    log_.clear();
    // Only the store's own names: a folder like /proc changes by itself while
    // other tests run.
    auto storeNames = [&c] {
      std::vector<std::string> out;
      for (const std::string& n : Names(c.file.parent_path()))
        if (n.rfind(c.file.filename().string(), 0) == 0) out.push_back(n);
      return out;
    };
    auto before = storeNames();
    Prefs p(c.file, 50);
    EXPECT_FALSE(p.available());
    EXPECT_NE(p.problem().find(c.file.string()), std::string::npos) << p.problem();
    EXPECT_TRUE(p.keptAs().empty());
    EXPECT_FALSE(log_.contains(LogLevel::Error, "damaged"));
    EXPECT_EQ(storeNames(), before);
  }
  // The folder in the way must survive as a folder, neither replaced nor moved.
  EXPECT_TRUE(fs::is_directory(store()));
}

TEST_F(PrefsFaults, AFailedWriteIsToldOnceAndLoggedEveryTime) {
  Prefs p(store(), 20);
  std::vector<std::string> told;
  p.onFirstWriteFailure([&](const std::string& reason) { told.push_back(reason); });
  // The store is opened before the lock is taken, so opening succeeds and only the writes run into
  // it.
  OtherProgram other(store());
  ASSERT_EQ(other.exec("BEGIN EXCLUSIVE;"), SQLITE_OK);
  p.setInt("RoleFamilyGold_1", 5);
  p.setString("RoleFamilyName_1", "王");
  other.exec("COMMIT;");
  ASSERT_EQ(told.size(), 1u);
  EXPECT_NE(told[0].find("locked"), std::string::npos) << told[0];
  // Both writes failed and each is logged, while the callback above heard of the first one only.
  EXPECT_EQ(log_.count(LogLevel::Error), 2);
  // The lock is gone by now, and the callback must stay silent.
  p.setInt("RoleFamilyGold_1", 6);
  EXPECT_EQ(p.getInt("RoleFamilyGold_1"), 6);
  EXPECT_EQ(told.size(), 1u);
}

// A frame's writes share one commit: another program sees them only once it is
// made, and a store closed mid-frame (the game quitting) still commits them.
TEST_F(PrefsFaults, HeldWritesAreDurableAtTheCommitOrWhenTheStoreCloses) {
  // Opens a new connection for each look, so it sees committed data only. It gives -1 when no row
  // can be read.
  auto seenByOther = [&] {
    OtherProgram other(store());
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(other.db, "SELECT ival FROM prefs WHERE key='RoleFamilyGold_1'", -1, &s, nullptr);
    int v = sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_int(s, 0) : -1;
    sqlite3_finalize(s);
    return v;
  };
  {
    Prefs p(store());
    p.holdCommits();
    p.setInt("RoleFamilyGold_1", 7);
    p.setInt("RoleFamilyGold_1", 8);
    // The store reads its own held writes back, while the other connection still finds nothing.
    EXPECT_EQ(p.getInt("RoleFamilyGold_1"), 8);
    EXPECT_EQ(seenByOther(), -1);
    p.commitHeld();
    EXPECT_EQ(seenByOther(), 8);
    p.holdCommits();
    // No commit follows: closing the store at the end of the block has to make the 9 durable.
    p.setInt("RoleFamilyGold_1", 9);
  }
  EXPECT_EQ(seenByOther(), 9);
  EXPECT_EQ(log_.count(LogLevel::Error), 0);
}

}  // namespace
