/*
 * Tests the include rules at three levels: Violation on a table of single includes, IncludesOf on
 * a short text, and CheckTree on both the real source tree and a small temporary one. The table
 * fixes what is allowed and what is refused, the real tree must come out without problems, and the
 * planted tree shows that a violation is found and reported with its file and line.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include <fstream>

#include "IncludeRules.h"

namespace hl::layers {
namespace {

// One include and its expected verdict; name becomes part of the test's name, so it must be unique
// and hold only letters, digits and underscores.
struct Case {
  const char* name;
  const char* file;
  const char* target;
  bool allowed;
};

const Case kCases[] = {
    {"ui_includes_scene", "game/ui/main/ViewMain.cpp", "game/scene/FamilyMgr.h", true},
    {"same_layer_other_subsystem", "game/ui/main/MainSystem.cpp", "game/ui/love/LoveSystem.h", true},
    {"shell_includes_ui", "game/shell/Game.cpp", "game/ui/panels/PanelManager.h", true},
    {"rules_use_engine_core", "game/rules/tables/ConfigTables.cpp", "engine/core/Random.h", true},
    {"model_uses_math", "game/model/GameConfigSetting.h", "engine/core/Math.h", true},
    {"app_includes_shell", "app/GameHook.cpp", "game/shell/Game.h", true},
    {"standard_header", "game/model/Enums.h", "cstdint", true},
    {"sdl_in_sdl_backend", "engine/sdl/SdlGraphics.cpp", "SDL.h", true},
    {"model_includes_rules", "game/model/SaveJson.h", "game/rules/GameState.h", false},
    {"rules_include_scene", "game/rules/family/Births.cpp", "game/scene/Family.h", false},
    {"scene_includes_ui", "game/scene/Family.cpp", "game/ui/main/MainSystem.h", false},
    {"ui_includes_shell", "game/ui/main/ViewMain.cpp", "game/shell/Game.h", false},
    {"rules_include_engine_scene", "game/rules/economy/Settlement.cpp", "engine/scene/Node.h", false},
    {"model_includes_engine_log", "game/model/SaveJson.h", "engine/core/Log.h", false},
    {"engine_includes_game", "engine/scene/Node.cpp", "game/model/Enums.h", false},
    {"engine_includes_program", "engine/Engine.cpp", "app/App.h", false},
    {"sdl_outside_backend", "game/ui/main/ViewMain.cpp", "SDL.h", false},
    {"sdl_addon_in_app", "app/App.cpp", "SDL_image.h", false},
    {"game_includes_program", "game/shell/Game.cpp", "app/Options.h", false},
    {"bench_includes_program", "bench/frame_bench.cpp", "app/Options.h", true},
};

// Serves the TEST_P below; the plain TESTs that share its name do not derive from it.
class IncludeDirection : public ::testing::TestWithParam<Case> {};

TEST_P(IncludeDirection, JudgesOneInclude) {
  const Case& c = GetParam();
  // The line number 1 is a filler, since Violation looks at the two paths only.
  std::string why = Violation({c.file, 1, c.target});
  EXPECT_EQ(why.empty(), c.allowed) << c.file << " -> " << c.target << ": " << why;
}

INSTANTIATE_TEST_SUITE_P(Layers, IncludeDirection, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(IncludeDirection, ReadsQuotedAndBracketedIncludes) {
  auto incs = IncludesOf("game/scene/X.cpp", "#include <vector>\n  # include \"game/ui/A.h\"\n// #include x\nint a;\n");
  ASSERT_EQ(incs.size(), 2u);
  EXPECT_EQ(incs[1].target, "game/ui/A.h");
  EXPECT_EQ(incs[1].line, 2);
}

TEST(IncludeDirection, TheSourceTreePointsDownOnly) {
  // CheckTree skips top folders that do not exist, so the macro has to name the real source root
  // for this test to mean anything.
  std::vector<std::string> problems = CheckTree(HEARTHLINE_SOURCE_DIR);
  std::string all;
  for (const auto& p : problems) all += p + "\n";
  EXPECT_TRUE(problems.empty()) << all;
}

// A copy of a small tree with one upward include planted in it is caught.
TEST(IncludeDirection, CatchesAnIncludePlantedInATree) {
  namespace fs = std::filesystem;
  // The process id keeps test runs at the same time out of each other's folder.
  fs::path root = fs::temp_directory_path() / ("layers_test_" + std::to_string(::getpid()));
  fs::create_directories(root / "game/rules/economy");
  fs::create_directories(root / "game/ui/main");
  std::ofstream(root / "game/ui/main/ViewMain.h") << "#pragma once\n";
  // The temporary stream closes at the end of the statement, so the text is on disk before
  // CheckTree reads it.
  std::ofstream(root / "game/rules/economy/Settlement.cpp")
      << "#include \"game/model/Enums.h\"\n#include \"game/ui/main/ViewMain.h\"\n";
  std::vector<std::string> problems = CheckTree(root);
  // Removed before the assertions, so a failing one leaves no folder behind.
  fs::remove_all(root);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("game/rules/economy/Settlement.cpp:2"), std::string::npos) << problems[0];
}

}  // namespace
}  // namespace hl::layers
