/*
 * Runs the whole program inside the test process and checks exit codes, files and stderr. The
 * fixture gives each test an empty temporary folder, and its run helper points the program's data
 * there. Some tests run the program several times on that folder, so what one run leaves behind is
 * part of the next run's input unless the test deletes it. The tests cover plain runs, self-played
 * years, scripts, the lock on the data folder and refusals to start.
 */
#include "app/App.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "app/DataLock.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "game/rules/tables/JsonAes.h"

namespace {

namespace fs = std::filesystem;

// Whole runs of the program in-process, headless: what it writes and returns.
class AppRun : public ::testing::Test {
 protected:
  // The process id keeps test programs running side by side apart. Tests within one process share
  // the path, so TearDown has to remove it.
  fs::path dir = fs::temp_directory_path() / ("hl_app_run_" + std::to_string(::getpid()));
  void SetUp() override { fs::create_directories(dir); }
  void TearDown() override { fs::remove_all(dir); }

  // Adds the program name in front and the data folder at the end, so tests pass only their own
  // options. A parse that already asks for an exit is reported as a failure.
  int run(std::vector<std::string> args) {
    args.insert(args.begin(), "hearthline");
    args.push_back("--data-dir");
    args.push_back((dir / "data").string());
    auto parsed = app::parseOptions(args);
    EXPECT_FALSE(parsed.exitCode) << parsed.message;
    return app::runApp(parsed.options, "/nowhere/hearthline");
  }
  // The stream is a temporary that closes at the end of its statement, so the text is on disk
  // before the path is returned. A folder within the name must exist already.
  fs::path write(const std::string& name, const std::string& text) {
    std::ofstream(dir / name) << text;
    return dir / name;
  }
};

TEST_F(AppRun, HeadlessFramesScreenshotAndDump) {
  EXPECT_EQ(run({"--headless", "--frames", "3", "--screenshot", (dir / "shot.png").string(), "--dump-scene",
                 (dir / "scene.json").string()}),
            0);
  // Only the size is checked, which catches an empty or cut file but says nothing about the
  // picture.
  EXPECT_GT(fs::file_size(dir / "shot.png"), 1000u);
  std::ifstream in(dir / "scene.json");
  std::string dump((std::istreambuf_iterator<char>(in)), {});
  EXPECT_NE(dump.find("\"canvas\""), std::string::npos);
  EXPECT_NE(dump.find("\"world\""), std::string::npos);
}

TEST_F(AppRun, DeveloperLogLinesStayOutOfTheTerminalUnlessAskedFor) {
  // The variable would turn on the very lines that the quiet run must not show.
  if (std::getenv("HEARTHLINE_LOG")) GTEST_SKIP() << "HEARTHLINE_LOG asks for the log";
  auto said = [&](std::vector<std::string> extra) {
    std::vector<std::string> args{"--headless", "--frames", "40"};
    args.insert(args.end(), extra.begin(), extra.end());
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(run(args), 0);
    return ::testing::internal::GetCapturedStderr();
  };
  const std::string quiet = said({});
  EXPECT_EQ(quiet.find("[I]"), std::string::npos) << quiet;
  EXPECT_EQ(quiet.find("[W]"), std::string::npos) << quiet;
  // The same run with the log asked for must print, which shows that the quiet run had lines to
  // hold back.
  EXPECT_NE(said({"--log", "info"}).find("[I]"), std::string::npos);
  // The echo belongs to the process, not to one run, so it is switched off again for the tests
  // that follow.
  eng::setLogEcho(false);
}

TEST_F(AppRun, SelfPlayedYearsWriteTheBalanceReportAndLeaveTheSavesAlone) {
  const fs::path report = dir / "report";
  // Two seeds counted from 7 give the reports run_7 and run_8.
  EXPECT_EQ(run({"--headless", "--years", "3", "--seeds", "2", "--seed", "7", "--report", report.string()}),
            0);
  for (const char* f : {"run_7.csv", "run_8.csv", "summary.csv", "population.png", "money.png",
                        "survival.png", "deaths.png", "events.png"})
    EXPECT_TRUE(fs::exists(report / f)) << f;
  std::ifstream in(report / "run_8.csv");
  std::string header, row;
  int rows = 0;
  // The heading is read first, so the loop counts only data rows: one for each of the 3 years.
  std::getline(in, header);
  while (std::getline(in, row)) ++rows;
  // Searching backwards from position 0 can match only at the start, so this tests the prefix and
  // allows further columns.
  EXPECT_EQ(header.rfind("year,living,generations,births,deaths,", 0), 0u) << header;
  EXPECT_EQ(rows, 3);
  EXPECT_FALSE(fs::exists(dir / "data" / "roletreedata1.json")) << "the player's folder is not played in";
}

TEST_F(AppRun, ScriptStepsRunAndTheirScreenshotsAreSaved) {
  auto shot = dir / "mid.png";
  auto script = write("steps.txt", "wait 2\nscreenshot " + shot.string() + "\nwait 1\n");
  EXPECT_EQ(run({"--headless", "--script", script.string()}), 0);
  EXPECT_TRUE(fs::exists(shot));
}

// The mistake is on the third line, after a valid screenshot step. That neither the picture nor
// the dump exists shows that the script is checked as a whole before its first step runs.
TEST_F(AppRun, BadScriptStopsBeforeRunning) {
  auto script = write("bad.txt", "wait 1\nscreenshot " + (dir / "never.png").string() + "\ntapp x\n");
  EXPECT_EQ(run({"--headless", "--script", script.string(), "--dump-scene", (dir / "scene.json").string()}),
            2);
  EXPECT_FALSE(fs::exists(dir / "never.png"));
  EXPECT_FALSE(fs::exists(dir / "scene.json"));
}

// This script is well formed and fails only while running, hence exit code 1 and not the 2 of a
// script that cannot be read.
TEST_F(AppRun, FailedTapIsAnErrorExit) {
  auto script = write("tap.txt", "tap canvas/noSuchButton\n");
  EXPECT_EQ(run({"--headless", "--script", script.string()}), 1);
}

// A scripted player opens each side panel from the main screen and closes it;
// the scene dump at the end shows the clock running again (a later date, no
// stop mark), and a run that ends with one open shows it held.
TEST_F(AppRun, AScriptOpensAndClosesEachSidePanelAndTheClockRunsAfter) {
  // Looks a node up by its path below the canvas. A missing node is recorded as a failure and
  // gives an empty object, so reading a flag from it then throws instead of passing unnoticed.
  auto nodeOf = [&](const fs::path& dump, const std::string& path) {
    std::ifstream in(dump);
    const nlohmann::json doc = nlohmann::json::parse(in);
    for (const auto& n : doc["canvas"]["nodes"])
      if (n["path"] == "canvas/" + path) return n;
    ADD_FAILURE() << path << " not in the dump";
    return nlohmann::json::object();
  };
  // Every script begins by agreeing on the loading screen and waiting for the main screen.
  const std::string start = "wait 40\ntap canvas/uiLoading/ysxy/roleback/btnAgree\nwait 90\n";
  std::string steps = start;
  // Each row holds the opening button under uiMain, the panel's node, and the closing button under
  // that panel's roleback.
  const char* panels[][3] = {{"side/btnSetting", "uiSetting", "btnClose"},
                             {"side/btnStatistics", "uiStatisticsTip", "btnOk"},
                             {"top/familyName", "uiInputFamilyNameTip", "btnClose"},
                             {"top/hearts/btnAddLove", "uiUpStatsToAdsTip", "btnClose"}};
  for (const auto& p : panels)
    steps += std::string("tap canvas/uiMain/") + p[0] + "\nwait 30\ntap canvas/" + p[1] + "/roleback/" + p[2] +
             "\nwait 30\n";
  const fs::path closed = dir / "closed.json", open = dir / "open.json";
  ASSERT_EQ(run({"--headless", "--script", write("closed.txt", steps + "wait 5\n").string(), "--dump-scene",
                 closed.string()}),
            0);
  for (const auto& p : panels) EXPECT_FALSE(nodeOf(closed, p[1])["active"].get<bool>()) << p[1];
  EXPECT_FALSE(nodeOf(closed, "uiMain/btnStop/stopMark")["active"].get<bool>());
  // After the last close the days go on: 60 frames more, two months later.
  const fs::path later = dir / "later.json";
  // The save of the first run must go, or this run would carry on from it and the two dates could
  // not be compared.
  fs::remove_all(dir / "data");
  ASSERT_EQ(run({"--headless", "--script", write("later.txt", steps + "wait 65\n").string(), "--dump-scene",
                 later.string()}),
            0);
  // Reads day.month.year and counts days with 30-day months and 360-day years: 1.3.2 gives 720 +
  // 60 + 0 = 780. The scripts differ only in their last wait, 65 against 5, so the difference
  // expected is one day per frame.
  auto packed = [&](const fs::path& dump) {
    int d = 0, m = 0, y = 0;
    const std::string date = nodeOf(dump, "uiMain/top/txtDate")["Text"]["text"];
    std::sscanf(date.c_str(), "%d.%d.%d", &d, &m, &y);
    return y * 360 + (m - 1) * 30 + (d - 1);
  };
  EXPECT_EQ(packed(later) - packed(closed), 60);

  fs::remove_all(dir / "data");
  ASSERT_EQ(run({"--headless", "--script", write("open.txt", start + "tap canvas/uiMain/side/btnSetting\nwait 30\n").string(),
                 "--dump-scene", open.string()}),
            0);
  EXPECT_TRUE(nodeOf(open, "uiSetting")["active"].get<bool>());
  // The stop mark is what shows the clock held; it must be on here and off after the panels were
  // closed.
  EXPECT_TRUE(nodeOf(open, "uiMain/btnStop/stopMark")["active"].get<bool>());
}

TEST_F(AppRun, ASecondGameOnTheSameDataFolderSaysItIsInUseAndLeavesIt) {
  fs::create_directories(dir / "data");
  std::ofstream(dir / "data" / "roletreedata1.json.tmp-1-0") << "{\"cut";  // a killed run's leftover
  {
    // The lock lives as long as this block, which plays the part of the first game.
    app::DataLock first(dir / "data");
    ASSERT_TRUE(first.held()) << first.error();
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(run({"--headless", "--frames", "2"}), 1);
    std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find((dir / "data").string() + " is in use by another game"), std::string::npos) << said;
    // The refused run must neither start a save nor tidy up: the temporary file could belong to
    // the game holding the lock.
    EXPECT_FALSE(fs::exists(dir / "data" / "roletreedata1.json"));
    EXPECT_TRUE(fs::exists(dir / "data" / "roletreedata1.json.tmp-1-0"));
    // Self-played years touch no save of the folder: they may run beside the game.
    EXPECT_EQ(run({"--headless", "--years", "1"}), 0);
    EXPECT_TRUE(fs::exists(dir / "data" / "roletreedata1.json.tmp-1-0"));
  }
  // Once the first has gone the folder is free, and the leftover with it.
  EXPECT_EQ(run({"--headless", "--frames", "2"}), 0);
  // With the lock free, a normal run both creates the save and removes the leftover.
  EXPECT_TRUE(fs::exists(dir / "data" / "roletreedata1.json"));
  EXPECT_FALSE(fs::exists(dir / "data" / "roletreedata1.json.tmp-1-0"));
}

TEST_F(AppRun, ADataFolderTheGameCannotUseIsSaidByPathAndAnErrorExit) {
  ::testing::internal::CaptureStderr();
  // Parsed directly because the run helper would add its own data folder. The path is accepted as
  // an option, so the error has to come from the run itself.
  auto parsed = app::parseOptions({"hearthline", "--headless", "--data-dir", "/proc"});
  ASSERT_FALSE(parsed.exitCode);
  EXPECT_EQ(app::runApp(parsed.options, "/nowhere/hearthline"), 1);
  std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("/proc"), std::string::npos) << said;
  // A folder that cannot be used must not be reported as a damaged file.
  EXPECT_EQ(said.find("damaged"), std::string::npos) << said;
}

// Headless, a damaged table is said on stderr and ends the run before any frame,
// even with the demo family asked for.
// The settings are read once, by the program, with the data folder's copy over
// the shipped one; the game uses those and does not read the shipped file again.
TEST_F(AppRun, TheDataFoldersSettingsReachTheGame) {
  fs::create_directories(dir / "data");
  // Four digits are too few for the key, so the complaint about its length can only appear if this
  // copy overrides the shipped setting.
  write("data/settings.json", R"({"JsonAes.Key": "0123"})");
  ::testing::internal::CaptureStderr();
  int code = run({"--headless", "--frames", "1"});
  std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(code, 1);
  EXPECT_NE(said.find("setting JsonAes.Key must be 64 hex digits"), std::string::npos) << said;
}

TEST_F(AppRun, DamagedTableIsSaidAndAnErrorExit) {
  // Works on a copy so that the shipped tables stay whole for other tests.
  fs::copy(HEARTHLINE_ASSETS_DIR, dir / "assets", fs::copy_options::recursive);
  // The asterisk is outside the Base64 alphabet, so the table fails at decoding, before
  // decryption.
  std::ofstream(dir / "assets" / "Json" / "GameEvent", std::ios::trunc) << "not*base64";
  ::testing::internal::CaptureStderr();
  int code = run({"--headless", "--assets", (dir / "assets").string(), "--demo-family", "5", "--screenshot",
                  (dir / "shot.png").string()});
  std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(code, 1);
  EXPECT_NE(said.find("hearthline: GameEvent: not Base64 text"), std::string::npos) << said;
  EXPECT_FALSE(fs::exists(dir / "shot.png"));
}

// Tables that read well but leave a family nothing to start with are refused
// like damaged ones, before the save is touched.
TEST_F(AppRun, TablesTheGameCannotRunWithAreSaidAndAnErrorExit) {
  fs::copy(HEARTHLINE_ASSETS_DIR, dir / "assets", fs::copy_options::recursive);
  eng::Settings settings;
  ASSERT_TRUE(settings.loadFile(dir / "assets" / "settings.json"));
  hl::AesKey key;
  // The replacement tables are encrypted with the key the game will use. They decrypt properly,
  // and the refusal is then due to their empty list of rows.
  ASSERT_TRUE(hl::JsonAes::KeyFromSettings(settings, key, nullptr));
  for (const char* table : {"GameBasics", "GameInitStats"}) {
    SCOPED_TRACE(table);
    fs::path file = dir / "assets" / "Json" / table;
    // The shipped bytes are put back at the end of each pass, so only one table is broken at a
    // time and the message must name that one.
    std::string shipped;
    {
      std::ifstream in(file, std::ios::binary);
      shipped.assign(std::istreambuf_iterator<char>(in), {});
    }
    std::ofstream(file, std::ios::trunc) << hl::JsonAes::EncryptStringToAes(R"({"datas":[]})", key);
    ::testing::internal::CaptureStderr();
    int code = run({"--headless", "--assets", (dir / "assets").string(), "--frames", "3"});
    std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 1);
    EXPECT_NE(said.find(std::string("hearthline: ") + table), std::string::npos) << said;
    // The refusal comes before a first save is written.
    EXPECT_FALSE(fs::exists(dir / "data" / "roletreedata1.json"));
    std::ofstream(file, std::ios::trunc) << shipped;
  }
}

TEST_F(AppRun, WindowWithoutADisplayIsAnErrorExit) {
  const char* old = std::getenv("DISPLAY");
  // Copied before unsetenv, after which the pointer from getenv may no longer be valid. The
  // variable is restored because later tests share this environment.
  std::string saved = old ? old : "";
  unsetenv("DISPLAY");
  // Without the headless option the run needs a window, which it cannot open here.
  EXPECT_EQ(run({"--frames", "1"}), 1);
  if (old) setenv("DISPLAY", saved.c_str(), 1);
}

}  // namespace
