/*
 * Checks how command-line arguments become options, which defaults fill the gaps, and which inputs
 * are refused. A parse result carries an exit code only when the program should stop: 0 for help,
 * 2 for a usage error. Tests of accepted input therefore first assert that there is none, with the
 * parser's message as the failure text. The refusals are a table of cases run through one
 * parameterised test.
 */
#include "app/Options.h"

#include <gtest/gtest.h>

namespace {

app::ParsedOptions parse(std::vector<std::string> args) {
  // parseOptions expects the program name first, so the tests list only the arguments after it.
  args.insert(args.begin(), "hearthline");
  return app::parseOptions(args);
}

TEST(Options, DefaultsPlayInAWindowUntilQuit) {
  auto p = parse({});
  ASSERT_FALSE(p.exitCode) << p.message;
  EXPECT_FALSE(p.options.headless);
  EXPECT_EQ(p.options.effectiveFrames(), 0);
  // The argument is the fallback seed: a window run without --seed returns it, whereas a headless
  // run ignores it and returns 1.
  EXPECT_EQ(p.options.effectiveSeed(77), 77u) << "a window run seeds from the clock";
  EXPECT_TRUE(p.options.lang.empty());
}

TEST(Options, ReadsEveryValue) {
  auto p =
      parse({"--headless", "--frames", "90", "--screenshot", "/tmp/s.png", "--seed", "18446744073709551615",
             "--data-dir", "/tmp/d", "--lang", "fcn", "--dump-scene", "/tmp/scene.json", "--assets",
             HEARTHLINE_ASSETS_DIR, "--font", "/tmp/f.ttc", "--demo-family", "100", "--autoplay", "random"});
  ASSERT_FALSE(p.exitCode) << p.message;
  const app::AppOptions& o = p.options;
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.frames, 90);
  EXPECT_EQ(o.screenshot, "/tmp/s.png");
  // A seed given on the command line wins over the fallback 5.
  EXPECT_EQ(o.effectiveSeed(5), 18446744073709551615ull);
  EXPECT_EQ(o.dataDir, "/tmp/d");
  EXPECT_EQ(o.lang, "fcn");
  EXPECT_EQ(o.dumpScene, "/tmp/scene.json");
  EXPECT_EQ(o.assets, HEARTHLINE_ASSETS_DIR);
  EXPECT_EQ(o.font, "/tmp/f.ttc");
  EXPECT_EQ(o.demoFamily, 100);
  EXPECT_EQ(o.autoplay, "random");
}

TEST(Options, SelfPlayedYearsWithTheirReport) {
  auto p = parse({"--headless", "--years", "1000", "--seeds", "50", "--report", "/tmp/r"});
  ASSERT_FALSE(p.exitCode) << p.message;
  EXPECT_EQ(p.options.years, 1000);
  EXPECT_EQ(p.options.seeds, 50);
  EXPECT_EQ(p.options.report, "/tmp/r");
  // Without --seeds a self-played run uses one seed.
  EXPECT_EQ(parse({"--headless", "--years", "2"}).options.seeds, 1);
}

TEST(Options, HeadlessStopsOnItsOwn) {
  auto p = parse({"--headless"});
  EXPECT_EQ(p.options.effectiveFrames(), 1) << "no frames and no script: one frame";
  EXPECT_EQ(p.options.effectiveSeed(77), 1u) << "headless runs are reproducible";
}

TEST(Options, HelpListsEveryOptionAndExitsZero) {
  auto p = parse({"--help"});
  // Asserts that an exit code is present at all; its value 0 is checked after that, since a
  // present 0 and no code mean different things.
  ASSERT_TRUE(p.exitCode);
  EXPECT_EQ(*p.exitCode, 0);
  for (const char* o :
       {"--headless", "--frames", "--screenshot", "--seed", "--data-dir", "--lang", "--script",
        "--dump-scene", "--assets", "--font", "--demo-family", "--autoplay", "--years", "--seeds", "--report"})
    EXPECT_NE(p.message.find(o), std::string::npos) << o;
}

// One refused command line, without the program name, and a piece of text its message must
// contain.
struct BadArgs {
  std::vector<std::string> args;
  const char* mentions;
};

class OptionErrors : public ::testing::TestWithParam<BadArgs> {};

TEST_P(OptionErrors, AreUsageErrors) {
  auto p = parse(GetParam().args);
  // Must stop the test when it fails, because the next line dereferences the exit code.
  ASSERT_TRUE(p.exitCode);
  EXPECT_EQ(*p.exitCode, 2);
  EXPECT_NE(p.message.find(GetParam().mentions), std::string::npos) << p.message;
}

// Beside malformed values, the table covers options that need another one: --years without
// --headless, and --report or --seeds without --years, must name the option they lack. For
// --demo-family, 1001 is the first value over the limit of 1000. A script that does not exist is
// refused here already, at parsing.
INSTANTIATE_TEST_SUITE_P(Cases, OptionErrors,
                         ::testing::Values(BadArgs{{"--lang", "de"}, "lang"},
                                           BadArgs{{"--autoplay", "last"}, "autoplay"},
                                           BadArgs{{"--frames", "-3"}, "frames"},
                                           BadArgs{{"--frames", "many"}, "frames"},
                                           BadArgs{{"--seed", "-1"}, "seed"},
                                           BadArgs{{"--seed", "12x"}, "seed"},
                                           BadArgs{{"--script", "/nowhere/s.txt"}, "/nowhere/s.txt"},
                                           BadArgs{{"--bogus"}, "--bogus"},
                                           BadArgs{{"--demo-family", "100000"}, "at most 1000"},
                                           BadArgs{{"--demo-family", "1001"}, "at most 1000"},
                                           BadArgs{{"--data-dir", ""}, "folder name is empty"},
                                           BadArgs{{"--years", "5"}, "--headless"},
                                           BadArgs{{"--headless", "--years", "-1"}, "years"},
                                           BadArgs{{"--headless", "--report", "/tmp/r"}, "--years"},
                                           BadArgs{{"--headless", "--seeds", "3"}, "--years"},
                                           BadArgs{{"--headless", "--years", "9", "--seeds", "0"}, "seeds"}));

TEST(Options, AssetsDefaultToTheSourceTree) {
  app::AppOptions o;
  // The executable's path does not change the result here: without --assets the source tree is
  // used, and an explicit folder is returned as given.
  EXPECT_EQ(app::resolveAssets(o, "/opt/x/hearthline"), HEARTHLINE_ASSETS_DIR);
  o.assets = "/elsewhere";
  EXPECT_EQ(app::resolveAssets(o, "/opt/x/hearthline"), "/elsewhere");
}

}  // namespace
