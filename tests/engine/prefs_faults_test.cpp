// The settings store when opening or writing goes wrong: only a store that really
// is damaged is moved aside (with its journal files); a locked, unreachable,
// failing or full store is reported and left exactly as it was, and a write the
// store cannot take now is kept until it can.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include <sys/stat.h>

#include <cerrno>

#include "EngineFixture.h"
#include "FaultyVfs.h"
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

class PrefsFaults : public ::testing::Test {
 protected:
  void SetUp() override {
    setLogEcho(false);
    dir_ = enginetest::makeTempDir("prefs");
    enginetest::Faults() = {};
  }
  void TearDown() override {
    enginetest::Faults() = {};
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  fs::path store() const { return dir_ / "prefs.sqlite3"; }
  std::vector<std::string> damagedNames() const {
    std::vector<std::string> out;
    for (const std::string& n : Names(dir_))
      if (n.find(".damaged") != std::string::npos) out.push_back(n);
    return out;
  }
  // A store holding the family's money, as a game left it.
  void writeMoney(int gold) {
    Prefs p(store());
    p.setInt("RoleFamilyGold_1", gold);
  }
  fs::path dir_;
  LogCapture log_;
};

TEST(PrefsOpenErrors, OnlyDamageMovesAStoreAside) {
  struct Case {
    int code;
    Prefs::OpenFault fault;
  } cases[] = {
      {SQLITE_NOTADB, Prefs::OpenFault::Damaged},      {SQLITE_CORRUPT, Prefs::OpenFault::Damaged},
      {SQLITE_BUSY, Prefs::OpenFault::InUse},          {SQLITE_LOCKED, Prefs::OpenFault::InUse},
      {SQLITE_BUSY_SNAPSHOT, Prefs::OpenFault::InUse}, {SQLITE_FULL, Prefs::OpenFault::Full},
      {SQLITE_IOERR_WRITE, Prefs::OpenFault::Passing}, {SQLITE_IOERR_READ, Prefs::OpenFault::Passing},
      {SQLITE_CANTOPEN, Prefs::OpenFault::Other},      {SQLITE_READONLY, Prefs::OpenFault::Other},
      {SQLITE_PERM, Prefs::OpenFault::Other},
  };
  for (const Case& c : cases) EXPECT_EQ(Prefs::ClassifyOpenError(c.code), c.fault) << sqlite3_errstr(c.code);
  // The system's error tells a full disk behind a plain I/O error.
  EXPECT_EQ(Prefs::ClassifyOpenError(SQLITE_IOERR_WRITE, ENOSPC), Prefs::OpenFault::Full);
  EXPECT_EQ(Prefs::ClassifyOpenError(SQLITE_IOERR_FSYNC, EDQUOT), Prefs::OpenFault::Full);
}

// Reads that fail once or twice (an error, or a short read that looks like a
// store without its header) must not cost the player the settings.
TEST_F(PrefsFaults, PassingReadErrorsAtOpenAreTriedAgainAndMoveNothing) {
  struct Case {
    const char* what;
    bool shortReads;
  } cases[] = {{"two failed reads", false}, {"two short reads", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    writeMoney(12345);
    enginetest::Faults() = {};
    enginetest::Faults().failedReads = 2;
    enginetest::Faults().shortReads = c.shortReads;
    Prefs p(store(), 100, enginetest::FaultyVfsName());
    EXPECT_TRUE(p.available()) << p.problem();
    EXPECT_EQ(p.getInt("RoleFamilyGold_1"), 12345);
    EXPECT_TRUE(p.keptAs().empty());
    EXPECT_TRUE(damagedNames().empty());
  }
}

// A disk that keeps failing: reported by path, nothing moved, nothing made in
// its place, and the next start finds the settings as they were.
TEST_F(PrefsFaults, ALastingReadErrorIsReportedAndTheStoreIsLeftForTheNextStart) {
  for (bool shortReads : {false, true}) {
    SCOPED_TRACE(shortReads ? "short reads" : "failed reads");
    writeMoney(777);
    auto size = fs::file_size(store());
    {
      enginetest::Faults() = {};
      enginetest::Faults().failedReads = INT_MAX;
      enginetest::Faults().shortReads = shortReads;
      Prefs p(store(), 100, enginetest::FaultyVfsName());
      EXPECT_FALSE(p.available());
      EXPECT_NE(p.problem().find(store().string()), std::string::npos) << p.problem();
      EXPECT_NE(p.problem().find("could not read"), std::string::npos) << p.problem();
      EXPECT_TRUE(p.keptAs().empty());
      p.setInt("RoleFamilyGold_1", 1);  // in memory only
      EXPECT_EQ(p.getInt("RoleFamilyGold_1"), 1);
    }
    enginetest::Faults() = {};
    EXPECT_TRUE(damagedNames().empty());
    EXPECT_EQ(fs::file_size(store()), size);
    Prefs next(store());
    ASSERT_TRUE(next.available()) << next.problem();
    EXPECT_EQ(next.getInt("RoleFamilyGold_1"), 777);
  }
}

// On a full disk SQLite may only say "disk I/O error"; the player reads that the disk is full.
TEST_F(PrefsFaults, AFullDiskIsCalledAFullDisk) {
  enginetest::Faults().failedWrites = INT_MAX;
  enginetest::Faults().writeErrno = ENOSPC;
  Prefs fresh(store(), 100, enginetest::FaultyVfsName());
  EXPECT_FALSE(fresh.available());
  EXPECT_NE(fresh.problem().find("the disk is full"), std::string::npos) << fresh.problem();
  EXPECT_EQ(fresh.problem().find("I/O"), std::string::npos) << fresh.problem();

  enginetest::Faults() = {};
  writeMoney(5);
  Prefs p(store(), 100, enginetest::FaultyVfsName());
  ASSERT_TRUE(p.available()) << p.problem();
  std::vector<std::string> told;
  p.onFirstWriteFailure([&](const std::string& reason, bool) { told.push_back(reason); });
  enginetest::Faults().failedWrites = INT_MAX;
  enginetest::Faults().writeErrno = ENOSPC;
  p.setInt("RoleFamilyGold_1", 6);
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0], "the disk is full");
  // Room again: the kept change goes to disk with the next write.
  enginetest::Faults() = {};
  p.setInt("RoleFamilyLove_1", 2);
  EXPECT_EQ(p.unwritten(), 0u);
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

// Another program holding the store's lock: the writes wait in memory without
// waiting for the lock, the player hears of it once, and when the lock goes the
// next commit writes them all.
TEST_F(PrefsFaults, WritesThatFindTheStoreBusyAreKeptAndWrittenOnceItIsFree) {
  Prefs p(store(), 5000);
  std::vector<std::pair<std::string, bool>> told;
  p.onFirstWriteFailure([&](const std::string& reason, bool busy) { told.push_back({reason, busy}); });
  const int waitsAtOpen = p.lockWaits();
  auto other = std::make_unique<OtherProgram>(store());
  ASSERT_EQ(other->exec("BEGIN EXCLUSIVE;"), SQLITE_OK);
  for (int frame = 0; frame < 20; ++frame) {
    p.holdCommits();
    p.setInt("RoleFamilyGold_1", frame);
    if (frame == 3) p.setString("RoleFamilyName_1", "王");
    if (frame == 5) p.deleteKey("RoleFamilyName_1");
    if (frame == 6) p.setString("RoleFamilyName_1", "李");
    p.commitHeld();
  }
  EXPECT_EQ(p.lockWaits(), waitsAtOpen) << "a write waited for the lock";
  EXPECT_EQ(p.getInt("RoleFamilyGold_1"), 19);
  EXPECT_EQ(p.getString("RoleFamilyName_1"), "李");
  EXPECT_EQ(p.unwritten(), 2u);
  ASSERT_EQ(told.size(), 1u);
  EXPECT_TRUE(told[0].second);
  EXPECT_NE(told[0].first.find("in use"), std::string::npos) << told[0].first;
  EXPECT_EQ(log_.count(LogLevel::Error), 1) << "logged when it starts, not every frame";

  other->exec("COMMIT;");
  other.reset();
  p.holdCommits();
  p.commitHeld();
  EXPECT_EQ(p.unwritten(), 0u);
  EXPECT_TRUE(log_.contains(LogLevel::Info, "kept changes are written"));
  Prefs again(store());
  EXPECT_EQ(again.getInt("RoleFamilyGold_1"), 19);
  EXPECT_EQ(again.getString("RoleFamilyName_1"), "李");
  EXPECT_EQ(told.size(), 1u);
}

// A store left busy until the game closes gets its last chance then, waiting for the lock.
TEST_F(PrefsFaults, KeptWritesAreWrittenAtCloseOnceTheLockGoes) {
  auto other = std::make_unique<OtherProgram>(store());
  {
    Prefs p(store(), 3000);
    ASSERT_EQ(other->exec("BEGIN EXCLUSIVE;"), SQLITE_OK);
    p.setInt("RoleFamilyGold_1", 42);
    EXPECT_EQ(p.unwritten(), 1u);
    std::thread release([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      other->exec("COMMIT;");
    });
    release.detach();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  other.reset();
  Prefs again(store());
  EXPECT_EQ(again.getInt("RoleFamilyGold_1"), 42);
}

// Files an older game left readable by others become the player's alone, and a
// new store is private from the start (its journals take its mode).
TEST_F(PrefsFaults, TheStoreAndItsJournalsArePrivateToThePlayer) {
  writeMoney(1);
  ::chmod(store().c_str(), 0644);
  {
    Prefs p(store());
    p.setInt("RoleFamilyGold_1", 2);
    for (const char* suffix : {"", "-wal", "-shm"}) {
      fs::path f = store().string() + suffix;
      if (!fs::exists(f)) continue;
      struct stat st {};
      ASSERT_EQ(::stat(f.c_str(), &st), 0);
      EXPECT_EQ(st.st_mode & 0777, 0600u) << f;
    }
  }
  fs::remove(store());
  Prefs fresh(store());
  struct stat st {};
  ASSERT_EQ(::stat(store().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

// A store planted as a link to a file outside the data folder is not opened
// through it; a link to a file beside it is the player's own choice.
TEST_F(PrefsFaults, AStoreThatLinksOutOfTheFolderIsRefusedAndLeftAlone) {
  fs::path outside = enginetest::makeTempDir("outside");
  {
    Prefs p(outside / "target.sqlite3");
    p.setInt("k", 1);
  }
  auto before = fs::file_size(outside / "target.sqlite3");
  fs::create_symlink(outside / "target.sqlite3", store());
  {
    Prefs p(store());
    EXPECT_FALSE(p.available());
    EXPECT_NE(p.problem().find("outside the data folder"), std::string::npos) << p.problem();
    p.setInt("k", 2);
  }
  EXPECT_TRUE(fs::is_symlink(store()));
  EXPECT_EQ(fs::file_size(outside / "target.sqlite3"), before);
  EXPECT_FALSE(fs::exists(outside / "target.sqlite3-wal"));
  fs::remove(store());
  fs::create_symlink(outside / "target.sqlite3", dir_ / "prefs.sqlite3-wal");
  {
    Prefs p(store());
    EXPECT_FALSE(p.available());
  }
  fs::remove(dir_ / "prefs.sqlite3-wal");
  {
    Prefs real(dir_ / "real.sqlite3");
    real.setInt("k", 3);
  }
  fs::create_symlink("real.sqlite3", store());
  Prefs inside(store());
  EXPECT_TRUE(inside.available()) << inside.problem();
  EXPECT_EQ(inside.getInt("k"), 3);
  fs::remove_all(outside);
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
