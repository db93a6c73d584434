/*
 * Checks the settings store, the data folder's file writes and the random source. The file tests
 * work on real files in a temporary folder and judge the outcome by reading files, modes and log
 * entries back. Several of them set up trouble first, such as a damaged store, an interrupted
 * write, a competing process or planted links, and then check that the earlier content is still
 * whole. The random tests need no folder and cover range limits, seeding and planned draws.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "EngineFixture.h"
#include "engine/core/DataFolder.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"

using namespace eng;

namespace {

// Gives each test its own folder in dir_ and removes it afterwards. The error_code overload keeps
// a failed removal from throwing out of TearDown.
class CoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setLogEcho(false);
    dir_ = enginetest::makeTempDir("core");
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  std::filesystem::path dir_;
};

TEST_F(CoreTest, PrefsSurviveClosingAndReopeningTheStore) {
  {
    // The inner block destroys this store before the next one opens the file, so the checks below
    // read what reached the disk.
    Prefs p(dir_ / "prefs.sqlite3");
    p.setInt("RoleFirstGame", 1);
    p.setString("RoleFamilyName_1", "王家");
    p.setInt("gone", 5);
    p.deleteKey("gone");
  }
  Prefs again(dir_ / "prefs.sqlite3");
  EXPECT_EQ(again.getInt("RoleFirstGame"), 1);
  EXPECT_EQ(again.getString("RoleFamilyName_1"), "王家");
  EXPECT_FALSE(again.hasKey("gone"));
  EXPECT_EQ(again.getInt("gone", -7), -7);
  // A key of the other kind reads as missing.
  EXPECT_EQ(again.getInt("RoleFamilyName_1", 3), 3);
}

TEST_F(CoreTest, DamagedPrefsFileIsKeptAsideAndAFreshStoreStarts) {
  // The temporary stream closes at the end of this statement, so the text is in the file before
  // Prefs opens it.
  std::ofstream(dir_ / "prefs.sqlite3") << "this is not a database, just text long enough to look like one......";
  LogCapture log;
  Prefs p(dir_ / "prefs.sqlite3");
  p.setInt("k", 2);
  EXPECT_EQ(p.getInt("k"), 2);
  EXPECT_TRUE(log.contains(LogLevel::Error, "prefs.sqlite3"));
  bool aside = false;
  // The suffix after "damaged-" is left open; a match at position 0 means the name starts with the
  // expected text.
  for (auto& e : std::filesystem::directory_iterator(dir_))
    aside = aside || e.path().filename().string().find("prefs.sqlite3.damaged-") == 0;
  EXPECT_TRUE(aside);
}

TEST_F(CoreTest, InterruptedAtomicWriteLeavesTheOldFile) {
  DataFolder data(dir_);
  ASSERT_TRUE(data.writeTextAtomic("roletreedata1.json", "{\"old\":true}"));
  LogCapture log;
  data.failNextWriteAfter(5);
  EXPECT_FALSE(data.writeTextAtomic("roletreedata1.json", "{\"new\":true,\"long\":\"text\"}"));
  // If the file were gone, value_or would give an empty string and the comparison would fail
  // instead of throwing.
  EXPECT_EQ(data.readText("roletreedata1.json").value_or(""), "{\"old\":true}");
  EXPECT_TRUE(log.contains(LogLevel::Error, "roletreedata1.json"));
  // The hook is one-shot: the next write goes through.
  EXPECT_TRUE(data.writeTextAtomic("roletreedata1.json", "{\"new\":1}"));
  EXPECT_EQ(data.readText("roletreedata1.json").value_or(""), "{\"new\":1}");
}

TEST_F(CoreTest, ANewDataFolderIsPrivateToItsOwner) {
  DataFolder data(dir_ / "deeper" / "hearthline");
  // The parent "deeper" does not exist beforehand, so the folder has to be created along with it.
  // The mask keeps just the nine permission bits for the comparison with 0700.
  EXPECT_EQ(std::filesystem::status(data.root()).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_all);
}

// Two programs writing the same file at once must each replace it whole: with
// one shared temporary name they truncate each other's text or rename it away.
TEST_F(CoreTest, WritersInTwoProcessesNeverMixTheirFiles) {
  // Different letters and lengths make a mixture visible: a whole file is either 20000 times a or
  // 7000 times b.
  const std::string mine(20000, 'a'), theirs(7000, 'b');
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  // The child must leave through _exit. Returning from the test body would run TearDown in the
  // child too and delete dir_ while the parent still writes there.
  if (child == 0) {
    DataFolder data(dir_);
    bool ok = true;
    // The write stands left of && so that it still runs after an earlier one has failed.
    for (int i = 0; i < 150; ++i) ok = data.writeTextAtomic("roletreedata1.json", theirs) && ok;
    ::_exit(ok ? 0 : 1);
  }
  DataFolder data(dir_);
  int failed = 0;
  for (int i = 0; i < 150; ++i) failed += data.writeTextAtomic("roletreedata1.json", mine) ? 0 : 1;
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_EQ(failed, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the other writer failed";
  // Both writers are done by now, but either may have been last, so both texts are accepted.
  std::string last = data.readText("roletreedata1.json").value_or("");
  EXPECT_TRUE(last == mine || last == theirs) << last.size() << " bytes";
}

// Returns the permission bits, or -1 if nothing is there. lstat looks at a link itself instead of
// its target, so a link to a private file cannot pass for one.
int ModeOf(const std::filesystem::path& p) {
  struct stat st {};
  return ::lstat(p.c_str(), &st) == 0 ? static_cast<int>(st.st_mode & 0777) : -1;
}

// Links planted under every temporary name this process will try, and at the
// backup's name: the writes go around them, nothing outside the folder changes,
// and no file of the folder becomes a link.
TEST_F(CoreTest, AWriteNeverFollowsALinkPlantedInTheFolder) {
  namespace fs = std::filesystem;
  fs::path outside = enginetest::makeTempDir("outside");
  std::ofstream(outside / "victim") << "outside";
  DataFolder data(dir_ / "data");
  ASSERT_TRUE(data.writeTextAtomic("roleacheve.json", "1"));
  // Every name the next writes of this process would take first.
  const std::string pid = std::to_string(::getpid());
  // The link targets do not exist. A write that followed one would create a "planted" file in the
  // outside folder, which the listing further down would show.
  for (int n = 0; n < 1000; ++n)
    fs::create_symlink(outside / ("planted" + std::to_string(n)),
                       data.pathOf("roleacheve.json" + std::string(DataFolder::kTempMark) + pid + "-" + std::to_string(n)));
  // This link has an existing target, so following it would overwrite the victim's text.
  fs::create_symlink(outside / "victim", data.pathOf("roletreedata1.json.bak"));
  // The file goes from 1 to 2 to 3, and each call saves the text it replaces, so the backup ends
  // up holding 2.
  ASSERT_TRUE(data.writeTextKeepingBackup("roleacheve.json", "2"));
  ASSERT_TRUE(data.writeTextKeepingBackup("roleacheve.json", "3"));
  ASSERT_TRUE(data.writeTextAtomic("roletreedata1.json", "family"));
  ASSERT_TRUE(data.writeTextKeepingBackup("roletreedata1.json", "family 2"));
  for (const char* name : {"roleacheve.json", "roleacheve.json.bak", "roletreedata1.json", "roletreedata1.json.bak"}) {
    EXPECT_EQ(ModeOf(data.pathOf(name)), 0600) << name << " is not a private regular file";
    EXPECT_FALSE(fs::is_symlink(data.pathOf(name))) << name;
  }
  EXPECT_EQ(data.readText("roleacheve.json").value_or(""), "3");
  EXPECT_EQ(data.readText("roleacheve.json.bak").value_or(""), "2");
  EXPECT_EQ(data.readText("roletreedata1.json.bak").value_or(""), "family");
  std::vector<std::string> outsideNow;
  for (const auto& e : fs::directory_iterator(outside)) outsideNow.push_back(e.path().filename().string());
  EXPECT_EQ(outsideNow, std::vector<std::string>{"victim"});
  EXPECT_EQ(DataFolder(outside).readText("victim").value_or(""), "outside");

  // A link in the file's own place is replaced by the file, never copied into the backup.
  fs::remove(data.pathOf("roletreedata1.json"));
  fs::remove(data.pathOf("roletreedata1.json.bak"));
  fs::create_symlink(outside / "victim", data.pathOf("roletreedata1.json"));
  ASSERT_TRUE(data.writeTextKeepingBackup("roletreedata1.json", "family 3"));
  // symlink_status does not follow links, so even a dangling link under the backup's name would
  // count as existing here.
  EXPECT_FALSE(fs::exists(fs::symlink_status(data.pathOf("roletreedata1.json.bak"))));
  EXPECT_EQ(ModeOf(data.pathOf("roletreedata1.json")), 0600);
  EXPECT_EQ(DataFolder(outside).readText("victim").value_or(""), "outside");
  fs::remove_all(outside);
}

TEST_F(CoreTest, AnExistingFolderOthersCanReadIsReportedOnceAndKeepsItsMode) {
  namespace fs = std::filesystem;
  fs::path root = dir_ / "shared";
  fs::create_directories(root);
  // The mode is set explicitly because the one given by create_directories depends on the
  // process's umask.
  fs::permissions(root, fs::perms(0755), fs::perm_options::replace);
  LogCapture log;
  DataFolder a(root);
  DataFolder b(root);
  EXPECT_EQ(log.count(LogLevel::Warning), 1);
  EXPECT_TRUE(log.contains(LogLevel::Warning, root.string()));
  EXPECT_EQ(fs::status(root).permissions() & fs::perms::all, fs::perms(0755));
  fs::path closed = dir_ / "closed";
  fs::create_directories(closed);
  fs::permissions(closed, fs::perms(0700), fs::perm_options::replace);
  DataFolder c(closed);
  // The count covers the whole capture, so staying at 1 means the folder with mode 0700 added no
  // warning.
  EXPECT_EQ(log.count(LogLevel::Warning), 1);
}

TEST_F(CoreTest, BackupKeepsThePreviousFile) {
  DataFolder data(dir_);
  data.writeTextAtomic("a.json", "1");
  data.writeTextKeepingBackup("a.json", "2");
  EXPECT_EQ(data.readText("a.json").value_or(""), "2");
  EXPECT_EQ(data.readText("a.json.bak").value_or(""), "1");
}

// For integers range(3, 6) may give 3, 4 or 5. An empty or reversed range gives its first
// argument, so range(4, 4) is 4 and range(5, 2) is 5.
TEST(RandomTest, IntegerDrawsExcludeTheUpperBoundFloatsIncludeBoth) {
  Random r(7);
  bool sawLow = false;
  for (int i = 0; i < 2000; ++i) {
    int v = r.range(3, 6);
    ASSERT_GE(v, 3);
    ASSERT_LT(v, 6);
    sawLow = sawLow || v == 3;
    float f = r.range(0.5f, 1.5f);
    ASSERT_GE(f, 0.5f);
    ASSERT_LE(f, 1.5f);
  }
  EXPECT_TRUE(sawLow);
  EXPECT_EQ(r.range(4, 4), 4);
  EXPECT_EQ(r.range(5, 2), 5);
}

TEST(RandomTest, SameSeedSameDraws) {
  Random a(42), b(42);
  for (int i = 0; i < 50; ++i) ASSERT_EQ(a.range(0, 1000), b.range(0, 1000));
}

TEST(RandomTest, PlannedDrawsComeFirstInOrderAndAreCheckedAgainstTheCall) {
  Random r(1);
  r.planInt(2);
  r.planFloat(0.25f);
  r.planInt(9);
  EXPECT_EQ(r.range(0, 3), 2);
  EXPECT_EQ(r.range(0.0f, 1.0f), 0.25f);
  // The rejected value is still taken off the plan, which is why nothing is left afterwards.
  EXPECT_THROW(r.range(0, 9), PlannedDrawError) << "9 is outside [0, 9)";
  EXPECT_EQ(r.plannedLeft(), 0u);

  // Each case plans one value that its draw cannot accept, by kind or by range. In the last one
  // range(3, 3) can give only 3, so a planned 1 is refused. A new Random for each case keeps plans
  // from carrying over.
  struct Case {
    const char* what;
    void (*plan)(Random&);
    void (*draw)(Random&);
  } cases[] = {
      {"int planned, float drawn", [](Random& x) { x.planInt(1); }, [](Random& x) { x.range(0.0f, 2.0f); }},
      {"float planned, int drawn", [](Random& x) { x.planFloat(1); }, [](Random& x) { x.range(0, 2); }},
      {"float above the range", [](Random& x) { x.planFloat(2.5f); }, [](Random& x) { x.range(0.0f, 2.0f); }},
      {"int below the range", [](Random& x) { x.planInt(-1); }, [](Random& x) { x.range(0, 2); }},
      {"empty range must give a", [](Random& x) { x.planInt(1); }, [](Random& x) { x.range(3, 3); }},
  };
  for (auto& c : cases) {
    Random x(1);
    c.plan(x);
    EXPECT_THROW(c.draw(x), PlannedDrawError) << c.what;
  }
  Random x(1);
  x.planFloat(2);  // either end of a float range may come out
  EXPECT_EQ(x.range(0.0f, 2.0f), 2.0f);
}

}  // namespace
