// Asked to stop by the system, the game saves its family and exits cleanly.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <sstream>
#include <thread>

#include "tests/robust/DataFolderCheck.h"
#include "tests/robust/GameProcess.h"

namespace hl::test {
namespace {

namespace fs = std::filesystem;

TEST(StopSignals, EachSavesTheFamilyAndExitsCleanly) {
  const fs::path root = fs::temp_directory_path() / ("hearthline-signals-" + std::to_string(::getpid()));
  fs::remove_all(root);
  for (int sig : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(strsignal(sig));
    const fs::path data = root / std::to_string(sig);
    const fs::path log = root / (std::to_string(sig) + ".log");
    fs::create_directories(data);
    GameProcess game({"--headless", "--data-dir", data.string(), "--frames", "10000000"}, log);
    const fs::path save = data / "roletreedata1.json";
    for (int i = 0; i < 400 && !fs::exists(save); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(25));
    ASSERT_TRUE(fs::exists(save));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    game.signal(sig);
    int status = 0;
    ASSERT_TRUE(game.waitEnd(20, status));
    ASSERT_TRUE(WIFEXITED(status)) << "ended by the signal itself";
    EXPECT_EQ(WEXITSTATUS(status), 0);
    // A save whose text did not change is not rewritten (its backup must stay an
    // older copy), so the proof is the game's word and a whole folder.
    std::ifstream in(log);
    std::stringstream said;
    said << in.rdbuf();
    EXPECT_NE(said.str().find("the family is saved"), std::string::npos);
    FolderCheck check = CheckDataFolder(data);
    for (const std::string& p : check.problems) ADD_FAILURE() << p;
    EXPECT_GT(check.members, 0);
  }
  if (!::testing::Test::HasFailure()) fs::remove_all(root);
}

}  // namespace
}  // namespace hl::test
