/*
 * Tests the include rules from the smallest piece up: reading includes out of text, judging one
 * include, resolving a written name to a file, and checking a whole tree. Judging and resolving
 * run from tables of strings. The tree check runs on the real sources, which must give no problem,
 * and then on temporary trees, where a clean set of files gets one planted file and must give
 * exactly one problem.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include <fstream>
#include <set>

#include "IncludeRules.h"

namespace hl::layers {
namespace {

struct Case {
  // Becomes part of the test name, so it must be unique in the table and hold only letters, digits
  // and underscores.
  const char* name;
  const char* file;
  const char* target;
  bool allowed;
};

// Only the strings count here, so the files need not exist. A header outside the tree is given as
// written, such as cstdint or SDL.h. The tools folder has rows both ways: SDL is refused in
// tools/contentcheck and allowed in tools/art.
const Case kCases[] = {
    {"ui_includes_scene", "game/ui/main/ViewMain.cpp", "game/scene/tree/FamilyMgr.h", true},
    {"same_layer_other_subsystem", "game/ui/main/MainSystem.cpp", "game/ui/love/LoveSystem.h", true},
    {"shell_includes_ui", "game/shell/Game.cpp", "game/ui/panels/PanelManager.h", true},
    {"rules_use_engine_core", "game/rules/tables/ConfigTables.cpp", "engine/core/Random.h", true},
    {"model_uses_math", "game/model/GameConfigSetting.h", "engine/core/Math.h", true},
    {"app_includes_shell", "app/GameHook.cpp", "game/shell/Game.h", true},
    {"standard_header", "game/model/Enums.h", "cstdint", true},
    {"sdl_in_sdl_backend", "engine/sdl/SdlGraphics.cpp", "SDL.h", true},
    {"model_includes_rules", "game/model/SaveJson.h", "game/rules/GameState.h", false},
    {"rules_include_scene", "game/rules/family/Births.cpp", "game/scene/tree/Family.h", false},
    {"scene_includes_ui", "game/scene/tree/Family.cpp", "game/ui/main/MainSystem.h", false},
    {"ui_includes_shell", "game/ui/main/ViewMain.cpp", "game/shell/Game.h", false},
    {"rules_include_engine_scene", "game/rules/economy/Settlement.cpp", "engine/scene/Node.h", false},
    {"model_includes_engine_log", "game/model/SaveJson.h", "engine/core/Log.h", false},
    {"engine_includes_game", "engine/scene/Node.cpp", "game/model/Enums.h", false},
    {"engine_includes_program", "engine/Engine.cpp", "app/App.h", false},
    {"sdl_outside_backend", "game/ui/main/ViewMain.cpp", "SDL.h", false},
    {"sdl_addon_in_app", "app/App.cpp", "SDL_image.h", false},
    {"sdl_in_a_content_tool", "tools/contentcheck/main.cpp", "SDL.h", false},
    {"sdl_in_an_art_review_program", "tools/art/mockup.c", "SDL_ttf.h", true},
    {"game_includes_program", "game/shell/Game.cpp", "app/Options.h", false},
    {"bench_includes_program", "bench/frame_bench.cpp", "app/Options.h", true},
};

class IncludeDirection : public ::testing::TestWithParam<Case> {};

TEST_P(IncludeDirection, JudgesOneInclude) {
  const Case& c = GetParam();
  std::string why = Violation({c.file, 1, c.target});
  // An empty reason means allowed, so a row fails both when a bad include passes and when a good
  // one is refused.
  EXPECT_EQ(why.empty(), c.allowed) << c.file << " -> " << c.target << ": " << why;
}

INSTANTIATE_TEST_SUITE_P(Layers, IncludeDirection, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(IncludeDirection, ReadsQuotedAndBracketedIncludes) {
  // One form per line: a bracketed name, an indented directive with a space after the hash, an
  // include behind a comment mark, and plain code. Only the first two count, and lines are
  // numbered from 1.
  auto incs = IncludesOf("game/scene/X.cpp", "#include <vector>\n  # include \"game/ui/A.h\"\n// #include x\nint a;\n");
  ASSERT_EQ(incs.size(), 2u);
  EXPECT_EQ(incs[1].target, "game/ui/A.h");
  EXPECT_EQ(incs[1].line, 2);
}

TEST(IncludeDirection, TheSourceTreePointsDownOnly) {
  std::vector<std::string> problems = CheckTree(HEARTHLINE_SOURCE_DIR);
  std::string all;
  for (const auto& p : problems) all += p + "\n";
  EXPECT_TRUE(problems.empty()) << all;
}

struct ResolveCase {
  const char* name;
  const char* file;
  const char* written;
  bool bracketed;
  const char* expected;  // "" for a header outside the tree
};

// The tree the resolver sees in these cases.
const std::set<std::string> kFiles = {"game/ui/main/ViewMain.h", "game/rules/events/EventRun.h",
                                      "game/rules/events/Local.inl", "game/rules/Shared.hpp", "Local.inl"};

// Climbing up starts from the folder of the including file: game/rules/events with
// ../../ui/main/ViewMain.h gives game/ui/main/ViewMain.h. Local.inl exists both beside
// EventRun.cpp and in the root, which tells the quoted search from the bracketed one. The last row
// fails twice: beside app/App.cpp it becomes outside/X.h, which is not in the set, and from the
// root it climbs out.
const ResolveCase kResolveCases[] = {
    {"from_the_root", "game/rules/events/EventRun.cpp", "game/ui/main/ViewMain.h", false, "game/ui/main/ViewMain.h"},
    {"beside_the_file", "game/rules/events/EventRun.cpp", "EventRun.h", false, "game/rules/events/EventRun.h"},
    {"climbing_up", "game/rules/events/EventRun.cpp", "../../ui/main/ViewMain.h", false, "game/ui/main/ViewMain.h"},
    {"dots_inside_a_root_path", "app/App.cpp", "game/rules/./events/../../ui/main/ViewMain.h", false,
     "game/ui/main/ViewMain.h"},
    {"hpp_beside", "game/rules/GameState.h", "Shared.hpp", false, "game/rules/Shared.hpp"},
    {"the_file_beside_wins", "game/rules/events/EventRun.cpp", "Local.inl", false, "game/rules/events/Local.inl"},
    {"brackets_skip_the_folder", "game/rules/events/EventRun.cpp", "Local.inl", true, "Local.inl"},
    {"system_header", "game/rules/events/EventRun.cpp", "vector", true, ""},
    {"out_of_the_tree", "app/App.cpp", "../outside/X.h", false, ""},
};

class IncludeResolution : public ::testing::TestWithParam<ResolveCase> {};

TEST_P(IncludeResolution, FindsTheFileTheCompilerWould) {
  const ResolveCase& c = GetParam();
  // Compares whole strings with the set, so a path that still holds dots is not found and the
  // resolver has to normalise before it asks.
  auto exists = [](const std::string& p) { return kFiles.count(p) > 0; };
  EXPECT_EQ(ResolveInclude({c.file, 1, c.written, c.bracketed}, exists), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Layers, IncludeResolution, ::testing::ValuesIn(kResolveCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A small tree in a temporary folder, gone with the object.
class TempTree {
 public:
  explicit TempTree(const std::string& tag)
      : root_(std::filesystem::temp_directory_path() / ("layers_test_" + tag + "_" + std::to_string(::getpid()))) {
    // Clears what a run with the same tag and process id may have left, since a stale file could
    // add problems to the tree.
    std::filesystem::remove_all(root_);
  }
  ~TempTree() { std::filesystem::remove_all(root_); }
  void write(const std::string& path, const std::string& text) {
    std::filesystem::create_directories((root_ / path).parent_path());
    // The stream is a temporary that closes at the end of the statement, so the text is written
    // out before CheckTree reads it.
    std::ofstream(root_ / path) << text;
  }
  const std::filesystem::path& root() const { return root_; }

 private:
  std::filesystem::path root_;
};

// A clean tree: the main view over the settlement rule, two rule folders one
// way, both over the rules' root.
void WriteCleanTree(TempTree& t) {
  // Line positions matter in these texts: the cycle rows of kPlantCases expect Settlement.h:2 and
  // EventQueue.h:3, so a line added above those includes breaks them.
  t.write("game/ui/main/ViewMain.h", "#pragma once\n#include \"game/rules/economy/Settlement.h\"\n");
  t.write("game/rules/economy/Settlement.h", "#pragma once\n#include \"../events/EventQueue.h\"\n");
  t.write("game/rules/events/EventQueue.h",
          "#pragma once\n#include \"game/model/Enums.h\"\n#include \"game/rules/GameState.h\"\n");
  t.write("game/rules/GameState.h", "#pragma once\n#include \"game/model/Enums.h\"\n");
  t.write("game/model/Enums.h", "#pragma once\n#include <cstdint>\n");
}

struct PlantCase {
  const char* name;
  const char* file;  // planted into the clean tree
  const char* text;
  const char* reported;  // part of the one problem found
};

const PlantCase kPlantCases[] = {
    {"relative_path_up", "game/rules/economy/Settlement.cpp", "#include \"../../ui/main/ViewMain.h\"\n",
     "Settlement.cpp:1: ../../ui/main/ViewMain.h (game/rules includes the higher layer game/ui)"},
    {"dots_in_a_root_path", "game/model/Records.cpp", "#include \"game/model/../rules/events/EventQueue.h\"\n",
     "Records.cpp:1: game/model/../rules/events/EventQueue.h (game/model includes the higher layer game/rules)"},
    {"hpp_header", "game/model/Money.hpp", "#pragma once\n#include \"game/rules/economy/Settlement.h\"\n",
     "Money.hpp:2"},
    {"inl_file", "game/rules/events/Queue.inl", "#include <game/ui/main/ViewMain.h>\n", "Queue.inl:1"},
    {"cycle_inside_a_layer", "game/rules/events/Draw.cpp", "#include \"game/rules/economy/Settlement.h\"\n",
     "cycle between game/rules/economy game/rules/events:\n"
     "  game/rules/economy/Settlement.h:2 -> game/rules/events/EventQueue.h\n"
     "  game/rules/events/Draw.cpp:1 -> game/rules/economy/Settlement.h"},
    {"root_and_subsystem_cycle", "game/rules/Calendar.h", "#pragma once\n#include \"events/EventQueue.h\"\n",
     "cycle between game/rules game/rules/events:\n"
     "  game/rules/Calendar.h:2 -> game/rules/events/EventQueue.h\n"
     "  game/rules/events/EventQueue.h:3 -> game/rules/GameState.h"},
};

class PlantedInclude : public ::testing::TestWithParam<PlantCase> {};

TEST_P(PlantedInclude, IsTheOneProblemOfTheTree) {
  const PlantCase& c = GetParam();
  TempTree tree(c.name);
  WriteCleanTree(tree);
  // Proves that the problem found below comes from the planted file.
  ASSERT_TRUE(CheckTree(tree.root()).empty()) << "the clean tree passes";
  tree.write(c.file, c.text);
  std::vector<std::string> problems = CheckTree(tree.root());
  // Has to stop the test on a mismatch, since the next check reads problems[0]; the message tests
  // for an empty list for the same reason.
  ASSERT_EQ(problems.size(), 1u) << (problems.empty() ? "" : problems[0]);
  EXPECT_NE(problems[0].find(c.reported), std::string::npos) << problems[0];
}

INSTANTIATE_TEST_SUITE_P(Layers, PlantedInclude, ::testing::ValuesIn(kPlantCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace hl::layers
