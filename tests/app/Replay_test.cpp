// A session recorded in a scripted window run plays back headless to the same
// family, byte for byte; a damaged record is refused before anything starts.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/App.h"
#include "app/Options.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"

namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string, not as an error.
std::string Read(const fs::path& f) {
  std::ifstream in(f, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

class ReplayRun : public ::testing::Test {
 protected:
  // The process id keeps test processes that run at the same time out of each other's files.
  fs::path dir = fs::temp_directory_path() / ("hl_replay_" + std::to_string(::getpid()));
  void SetUp() override {
    eng::setLogEcho(false);
    // Clears what a killed process with the same id may have left, since TearDown would not have
    // run for it.
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  // Takes the arguments without the program name, which is put in front before parsing, and
  // returns the app's exit code.
  int run(std::vector<std::string> args) {
    args.insert(args.begin(), "hearthline");
    auto parsed = app::parseOptions(args);
    EXPECT_FALSE(parsed.exitCode) << parsed.message;
    return app::runApp(parsed.options, "/nowhere/hearthline");
  }
  // Must stay declared after dir, because members are initialised in declaration order.
  fs::path record = dir / "session.replay";
};

TEST_F(ReplayRun, AScriptedSessionReplaysHeadlessToTheSameSave) {
  // The player agrees, stops and restarts the clock; the automatic player answers every dialog.
  std::ofstream(dir / "steps.txt") << "wait 40\n"
                                      "tap canvas/uiLoading/ysxy/roleback/btnAgree\n"
                                      "wait 300\n"
                                      "tap canvas/uiMain/btnStop\n"
                                      "wait 20\n"
                                      "tap canvas/uiMain/btnStop\n"
                                      "wait 3000\n";
  ASSERT_EQ(run({"--headless", "--seed", "5", "--lang", "en", "--autoplay", "random", "--script",
                 (dir / "steps.txt").string(), "--record", record.string(), "--data-dir", (dir / "a").string()}),
            0);
  const std::string text = Read(record);
  EXPECT_NE(text.find(" PressStop "), std::string::npos);
  EXPECT_NE(text.find(" TapOption "), std::string::npos);
  EXPECT_NE(text.find(" ConfirmResult "), std::string::npos);

  // Seed, language, autoplay and script are not passed again, so the replay has to get what it
  // needs from the record. Its own data directory keeps it from picking up the first run's save.
  ASSERT_EQ(run({"--headless", "--replay", record.string(), "--data-dir", (dir / "b").string()}), 0);
  const std::string saved = Read(dir / "a" / "roletreedata1.json");
  // Without this check, two runs that saved nothing would compare as equal.
  ASSERT_FALSE(saved.empty());
  // Comparing inside EXPECT_TRUE keeps a mismatch from printing both files in full.
  EXPECT_TRUE(saved == Read(dir / "b" / "roletreedata1.json"));
  EXPECT_TRUE(Read(dir / "a" / "roleacheve.json") == Read(dir / "b" / "roleacheve.json"));
  eng::Prefs a(dir / "a" / "prefs.sqlite3"), b(dir / "b" / "prefs.sqlite3");
  for (const char* key : {"RoleFamilyTime_1", "RoleFamilyGold_1", "RoleFamilyLove_1"})
    EXPECT_EQ(a.getInt(key), b.getInt(key)) << key;
}

TEST_F(ReplayRun, ADamagedRecordIsRefusedAndNothingIsPlayed) {
  ASSERT_EQ(run({"--headless", "--frames", "60", "--record", record.string(), "--data-dir", (dir / "a").string()}),
            0);
  std::string text = Read(record);
  // The run above had no --seed, and its record is expected to say "seed 1". If that text were
  // absent, find would return npos and replace would throw.
  text.replace(text.find("seed 1"), 6, "seed 2");
  // The temporary stream closes at the end of this statement, so the changed text is on disk
  // before the replay opens it.
  std::ofstream(record, std::ios::binary | std::ios::trunc) << text;
  EXPECT_EQ(run({"--headless", "--replay", record.string(), "--data-dir", (dir / "b").string()}), 1);
  EXPECT_FALSE(fs::exists(dir / "b" / "roletreedata1.json"));
}

}  // namespace
