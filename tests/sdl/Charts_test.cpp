// Charts drawn to PNG: the file has the asked size, the lines, bands, bars and
// labels put ink on it, and the ticks fall on round numbers.
#include "engine/sdl/Charts.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "engine/sdl/FontCache.h"
#include "engine/sdl/FontLocator.h"
#include "engine/sdl/SdlSystem.h"
#include "tests/sdl/SdlTestSupport.h"

namespace eng::sdl {
namespace {

// The two counts overlap: a pixel in the line's colour is also non-white unless that colour is
// white.
struct Ink {
  int nonWhite = 0, lineColoured = 0;
};

// Loads the PNG, converts it to RGBA32 so that a palette or RGB file reads the same way, then
// visits the pixels one by one. A file that can't be loaded fails the test and returns zero
// counts, so the caller goes on without a null surface.
Ink inkOf(const std::filesystem::path& file, int w, int h, sdltest::Rgba lineColour) {
  SDL_Surface* s = IMG_Load(file.string().c_str());
  EXPECT_NE(s, nullptr) << file;
  if (!s) return {};
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(s);
  EXPECT_EQ(rgba->w, w);
  EXPECT_EQ(rgba->h, h);
  Ink ink;
  for (int y = 0; y < rgba->h; ++y)
    for (int x = 0; x < rgba->w; ++x) {
      const sdltest::Rgba p = sdltest::pixel(rgba, x, y);
      ink.nonWhite += !(p.r == 255 && p.g == 255 && p.b == 255);
      // The match is exact, so an edge pixel blended with the background counts as non-white but
      // not as line colour.
      ink.lineColoured += p == lineColour;
    }
  SDL_FreeSurface(rgba);
  return ink;
}

class ChartsTest : public ::testing::Test {
 protected:
  ~ChartsTest() override { std::filesystem::remove_all(dir); }
  // Members are built in this order and destroyed in reverse, so SDL is up before the font cache
  // is made and outlives it.
  SdlSystem sdl{0, true};
  FontCache fonts{locateCjkFont()};
  std::filesystem::path dir = sdltest::tempDir("charts");
};

TEST_F(ChartsTest, ALineChartWithABandAndItsLabels) {
  LineChart chart{"人口 population", "年 year", "人 people", {1990, 1991, 1992, 1993}, {}};
  // The three lists are the line, the band's lower edge and its upper edge: at 1992 the line is at
  // 8 inside a band from 5 to 12. The second line has no band.
  chart.lines.push_back({"中位 median", 0x2060c0, {2, 4, 8, 6}, {1, 2, 5, 4}, {3, 6, 12, 9}});
  chart.lines.push_back({"other", 0xc03020, {0, 1, 1, 2}, {}, {}});
  const auto file = dir / "line.png";
  SaveChartPng(chart, file, fonts, {640, 400});
  const Ink ink = inkOf(file, 640, 400, {0x20, 0x60, 0xc0, 255});
  EXPECT_GT(ink.lineColoured, 300) << "the median line, 3 pixels thick across the plot";
  // A tenth of the picture, 25600 pixels.
  EXPECT_GT(ink.nonWhite, 640 * 400 / 10) << "the band, grid, axes and texts";
}

TEST_F(ChartsTest, ABarChartWithCjkLabels) {
  BarChart chart{"死因 causes of death",
                 "人 deaths",
                 {{"寿终 old age", 30}, {"意外 accident", 4}, {"other", 0}},
                 0x30a050};
  const auto file = dir / "bars.png";
  SaveChartPng(chart, file, fonts, {500, 300});
  const Ink ink = inkOf(file, 500, 300, {0x30, 0xa0, 0x50, 255});
  EXPECT_GT(ink.lineColoured, 5000) << "the longest bar";
  // A chart with nothing to show still makes its empty picture.
  SaveChartPng(BarChart{"empty", "", {}, 0}, dir / "empty.png", fonts, {200, 150});
  EXPECT_TRUE(std::filesystem::exists(dir / "empty.png"));
}

TEST_F(ChartsTest, AnUnwritableFileIsAnError) {
  // The parent directory doesn't exist, so the file can't be created.
  EXPECT_THROW(SaveChartPng(BarChart{"x", "", {{"a", 1}}, 0}, dir / "no" / "such" / "dir.png", fonts),
               std::runtime_error);
}

TEST(ChartTicksTest, RoundStepsAndShortTexts) {
  // Ticks are multiples of the step that lie inside the range: for 1990 to 2990 the step is 200,
  // so they start at 2000 and stop at 2800, as 3000 is past the end. An empty range gives its one
  // value.
  struct Case {
    double lo, hi;
    std::vector<double> ticks;
  } cases[] = {
      {0, 10, {0, 2, 4, 6, 8, 10}},
      {0, 37, {0, 10, 20, 30}},
      {-120, 480, {-100, 0, 100, 200, 300, 400}},
      {1990, 2990, {2000, 2200, 2400, 2600, 2800}},
      {5, 5, {5}},
  };
  for (const Case& c : cases) EXPECT_EQ(NiceTicks(c.lo, c.hi), c.ticks) << c.lo << ".." << c.hi;
  EXPECT_EQ(TickText(1500), "1500");
  EXPECT_EQ(TickText(25000), "25k");
  EXPECT_EQ(TickText(-3400000), "-3.4M");
  EXPECT_EQ(TickText(0.5), "0.5");
}

}  // namespace
}  // namespace eng::sdl
