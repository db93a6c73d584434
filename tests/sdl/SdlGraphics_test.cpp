/*
 * Draws lists of commands with the in-memory software renderer and checks the result pixel by
 * pixel. The drawing tests share a fixture that gives each test a new renderer: a test starts from
 * an empty list, adds quads, text or triangles, passes the list to draw, and reads colours back
 * from the image. The picture tests extend that fixture with a temporary folder, loading sprites
 * first because a command carries its sprite into the draw. The remaining tests need no pixels:
 * they cover the size written in an SVG, the choice of font, the error raised without a display,
 * and the size of the window.
 */
#include "engine/sdl/SdlGraphics.h"
#include "engine/sdl/WindowSize.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/sdl/FontLocator.h"
#include "engine/sdl/Pictures.h"
#include "tests/sdl/SdlTestSupport.h"

using namespace eng;
using sdltest::pixel;
using sdltest::Rgba;

namespace {

// Kept in step with clearRgba() below, which holds the same colour as bytes; change both together
// or the background checks fail.
const Color kClear{0.96f, 0.93f, 0.88f, 1};

// googletest builds a new fixture object for each test, so g, with whatever it has loaded or kept
// from earlier frames, is not carried from one test to the next.
class SoftwareDraw : public ::testing::Test {
 protected:
  void SetUp() override { g = sdl::SdlGraphics::createSoftware({720, 1280}); }

  DrawList emptyList() {
    DrawList list;
    list.clearColor = kClear;
    // The viewport is exactly the size of the image made in SetUp, so positions in the commands
    // are also pixel positions in the checks.
    list.viewport = {0, 0, 720, 1280};
    return list;
  }
  // The command starts unclipped and without a sprite; tests set the fill, rotation, clip or
  // sprite on the returned copy before pushing it.
  static DrawCmd quad(Rect dst, Color c) {
    DrawCmd cmd{DrawCmd::Kind::Quad, {}, {}, {}, false, {}};
    cmd.quad.dst = dst;
    cmd.quad.color = c;
    return cmd;
  }
  static DrawCmd text(std::string s, Vec2 pos, int size, Color c) {
    DrawCmd cmd{DrawCmd::Kind::Text, {}, {}, {}, false, {}};
    cmd.text.utf8 = std::move(s);
    cmd.text.pos = pos;
    cmd.text.pixelSize = size;
    cmd.text.color = c;
    return cmd;
  }
  // Reads the image as the last draw left it, so a test with several draws must check one frame
  // before drawing the next.
  Rgba at(int x, int y) { return pixel(g->image(), x, y); }
  // Pixels in the rectangle that differ from `c`.
  int countOther(int x0, int y0, int w, int h, Rgba c) {
    int n = 0;
    for (int y = y0; y < y0 + h; ++y)
      for (int x = x0; x < x0 + w; ++x) n += !(at(x, y) == c);
    return n;
  }
  // kClear scaled to bytes and rounded to nearest: 0.96 × 255 = 244.8 gives 245, 0.93 gives 237.15
  // and so 237, 0.88 gives 224.4 and so 224. Comparisons are exact, so a renderer that cut the
  // fraction off would miss the 245.
  Rgba clearRgba() { return {245, 237, 224, 255}; }

  std::unique_ptr<sdl::SdlGraphics> g;
};

TEST_F(SoftwareDraw, QuadAndChineseTextLandWhereTheyAreDrawn) {
  DrawList list = emptyList();
  list.cmds.push_back(quad({100, 100, 200, 50}, {0, 0, 1, 1}));
  list.cmds.push_back(text("家族 Family 一九九〇年", {100, 400}, 32, {0, 0, 0, 1}));
  g->draw(list);
  EXPECT_EQ(at(150, 120), (Rgba{0, 0, 255, 255}));
  // One pixel up and left of the quad's corner, so a quad drawn one pixel too early is caught.
  EXPECT_EQ(at(99, 99), clearRgba());
  float w = g->textWidth("家族 Family 一九九〇年", 32, 2);
  int lh = static_cast<int>(g->lineHeight(32, 2));
  // The seven Chinese characters take about 7 × 32 = 224 px, so the bound of 256 also needs the
  // Latin part to have a real width.
  EXPECT_GT(w, 32 * 8);
  int inked = countOther(100, 400, static_cast<int>(w), lh, clearRgba());
  EXPECT_GT(inked, 400) << "glyphs drawn inside the line box";
  // The measured width must bound the ink as well. The width is cut to a whole number, and the 4
  // px gap leaves room for that and for a soft last edge.
  EXPECT_EQ(countOther(100 + static_cast<int>(w) + 4, 400, 200, lh, clearRgba()), 0)
      << "nothing past the run";
  EXPECT_EQ(countOther(0, 500, 720, 300, clearRgba()), 0);
}

TEST_F(SoftwareDraw, TextMeasuresGrowWithSizeAndCjkIsOneEm) {
  // Two characters of one em each: 2 × 40 = 80 px, and half of that at size 20, with 2 px of slack
  // for the font's own rounding.
  EXPECT_NEAR(g->textWidth("中文", 40, 2), 80, 2);
  EXPECT_NEAR(g->textWidth("中文", 20, 3), 40, 2);
  EXPECT_LT(g->textWidth("ab", 40, 2), g->textWidth("中文", 40, 2));
  EXPECT_EQ(g->textWidth("", 40, 2), 0);
  EXPECT_GT(g->lineHeight(40, 2), 40);
}

TEST_F(SoftwareDraw, OutlineDrawsAroundTheGlyphs) {
  DrawList list = emptyList();
  DrawCmd t = text("一", {100, 100}, 40, {1, 1, 1, 1});
  t.text.outlineColor = {1, 0, 0, 1};
  t.text.outlinePx = 3;
  list.cmds.push_back(t);
  g->draw(list);
  int red = 0;
  for (int y = 90; y < 160; ++y)
    for (int x = 90; x < 150; ++x) {
      Rgba p = at(x, y);
      // Counts outline pixels only: the white glyph and the pale background both have a high green
      // value and fail the test on p.g.
      red += p.r > 200 && p.g < 60 && p.b < 60;
    }
  EXPECT_GT(red, 60);
}

TEST_F(SoftwareDraw, LetterboxBarsAreBlackAndTheCanvasIsCleared) {
  DrawList list = emptyList();
  // The canvas covers rows 140 to 1139, so rows 10 and 1270 lie in the bars and row 640 on the
  // canvas. The clear colour must stay inside the viewport.
  list.viewport = {0, 140, 720, 1000};
  g->draw(list);
  EXPECT_EQ(at(360, 10), (Rgba{0, 0, 0, 255}));
  EXPECT_EQ(at(360, 1270), (Rgba{0, 0, 0, 255}));
  EXPECT_EQ(at(360, 640), clearRgba());
}

// Fills: a point that must be covered and one that must not, per method.
struct FillCase {
  // Becomes the last part of the test's name, so it may hold only letters, digits and underscores,
  // and must differ from case to case.
  const char* name;
  FillMethod method;
  // What the number means depends on the method. In the cases below, 0 starts at the left, the
  // bottom or the top for Horizontal, Vertical and Radial360, and 1 starts at the right or the top
  // for the first two.
  int origin;
  float amount;
  Vec2 inside, outside;  // relative to the quad's top-left, quad is 200x200
};

// SoftwareDraw is already a googletest Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class FillTest : public SoftwareDraw, public ::testing::WithParamInterface<FillCase> {};

TEST_P(FillTest, CoversTheShareFromTheOrigin) {
  const FillCase& c = GetParam();
  DrawList list = emptyList();
  DrawCmd q = quad({100, 100, 200, 200}, {1, 0, 0, 1});
  q.quad.fillMethod = c.method;
  q.quad.fillOrigin = c.origin;
  q.quad.fillAmount = c.amount;
  list.cmds.push_back(q);
  g->draw(list);
  // For VerticalBottom, a quarter of 200 px fills the lowest 50 rows of the quad: y = 190 is red
  // and y = 100 still shows the background. The radial cases run clockwise from the top, a quarter
  // per corner.
  EXPECT_EQ(at(100 + int(c.inside.x), 100 + int(c.inside.y)), (Rgba{255, 0, 0, 255}));
  EXPECT_EQ(at(100 + int(c.outside.x), 100 + int(c.outside.y)), clearRgba());
}

INSTANTIATE_TEST_SUITE_P(
    Methods, FillTest,
    ::testing::Values(
        FillCase{"HorizontalLeft", FillMethod::Horizontal, 0, 0.5f, {20, 100}, {180, 100}},
        FillCase{"HorizontalRight", FillMethod::Horizontal, 1, 0.5f, {180, 100}, {20, 100}},
        FillCase{"VerticalBottom", FillMethod::Vertical, 0, 0.25f, {100, 190}, {100, 100}},
        FillCase{"VerticalTop", FillMethod::Vertical, 1, 0.25f, {100, 10}, {100, 100}},
        FillCase{"RadialQuarterFromTopIsTopRight", FillMethod::Radial360, 0, 0.25f, {150, 50}, {50, 50}},
        FillCase{"RadialQuarterMissesBottomRight", FillMethod::Radial360, 0, 0.25f, {150, 50}, {150, 150}},
        FillCase{"RadialThreeQuartersLeavesTopLeft", FillMethod::Radial360, 0, 0.75f, {50, 150}, {50, 50}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SoftwareDraw, RotationTurnsClockwiseAboutThePivot) {
  DrawList list = emptyList();
  DrawCmd q = quad({260, 630, 200, 20}, {0, 0.5f, 0, 1});  // centred on (360, 640)
  // No pivot is set, so the bar turns about its centre. It covers x 260 to 460 before the turn and
  // y 540 to 740 after it: (360, 720) is gained and (440, 640) is given up.
  q.quad.rotationDeg = 90;
  list.cmds.push_back(q);
  g->draw(list);
  EXPECT_EQ(at(360, 720), (Rgba{0, 128, 0, 255}));
  EXPECT_EQ(at(440, 640), clearRgba());
}

TEST_F(SoftwareDraw, ClipRectangleHidesWhatLiesOutside) {
  DrawList list = emptyList();
  DrawCmd q = quad({0, 0, 400, 400}, {0, 0, 0, 1});
  q.clipped = true;
  q.clip = {100, 100, 50, 50};
  list.cmds.push_back(q);
  DrawCmd hidden = q;
  // The clipped flag alone says whether a clip applies. An empty rectangle must not be read as "no
  // clip", or this quad would appear at (550, 550).
  hidden.clip = {0, 0, 0, 0};
  hidden.quad.dst = {500, 500, 100, 100};
  list.cmds.push_back(hidden);
  g->draw(list);
  EXPECT_EQ(at(120, 120), (Rgba{0, 0, 0, 255}));
  EXPECT_EQ(at(50, 50), clearRgba());
  EXPECT_EQ(at(160, 120), clearRgba());
  EXPECT_EQ(at(550, 550), clearRgba()) << "an empty clip hides everything";
}

TEST_F(SoftwareDraw, TranslucentDrawsBlendAndHonourTheClip) {
  DrawList list = emptyList();
  list.clearColor = {1, 1, 1, 1};
  DrawCmd q = quad({0, 0, 400, 400}, {0, 0, 0, 0.5f});
  q.clipped = true;
  q.clip = {100, 100, 100, 100};
  list.cmds.push_back(q);
  // The text carries no clip and lies outside the quad's, so a clip left set after the quad would
  // hide both glyphs and darkest() would return 255.
  list.cmds.push_back(text("一", {300, 500}, 60, {0, 0, 0, 1}));
  list.cmds.push_back(text("一", {300, 700}, 60, {0, 0, 0, 0.5f}));
  g->draw(list);
  // An alpha of 0.5 rounds to 128 of 255, so black over white leaves 255 - 128 = 127.
  EXPECT_EQ(at(150, 150), (Rgba{127, 127, 127, 255}));
  EXPECT_EQ(at(50, 50), (Rgba{255, 255, 255, 255}));
  EXPECT_EQ(at(250, 150), (Rgba{255, 255, 255, 255}));
  // The darkest pixel of each glyph: the half-transparent one is mid grey.
  auto darkest = [&](int y0) {
    int d = 255;
    for (int y = y0; y < y0 + 90; ++y)
      for (int x = 300; x < 370; ++x) d = std::min<int>(d, at(x, y).r);
    return d;
  };
  EXPECT_LT(darkest(500), 10);
  EXPECT_NEAR(darkest(700), 128, 8);
}

TEST_F(SoftwareDraw, TrianglesAreFilled) {
  DrawList list = emptyList();
  DrawCmd t{DrawCmd::Kind::Triangles, {}, {}, {}, false, {}};
  Color c{0, 0, 1, 1};
  // The long side runs along x + y = 400. (130, 130) lies inside it; (290, 290) lies beyond it but
  // within the bounding box, so filling the box would fail.
  t.tris.vertices = {{{100, 100}, c}, {{300, 100}, c}, {{100, 300}, c}};
  list.cmds.push_back(t);
  g->draw(list);
  EXPECT_EQ(at(130, 130), (Rgba{0, 0, 255, 255}));
  EXPECT_EQ(at(290, 290), clearRgba());
}

// A translucent strip of two triangles, as a line is drawn: the diagonal they
// share is neither blended twice nor left out, and the clip holds.
TEST_F(SoftwareDraw, TranslucentTrianglesMeetWithoutSeamsAndKeepToTheClip) {
  DrawList list = emptyList();
  DrawCmd t{DrawCmd::Kind::Triangles, {}, {}, {}, true, {0, 0, 150, 1280}};
  Color c{0, 0, 1, 0.5f};
  t.tris.vertices = {{{100.3f, 100.6f}, c}, {{200.7f, 100.6f}, c}, {{200.7f, 180.2f}, c},
                     {{100.3f, 100.6f}, c}, {{200.7f, 180.2f}, c}, {{100.3f, 180.2f}, c}};
  list.cmds.push_back(t);
  g->draw(list);
  // The blended colour is sampled, not worked out, and must differ from the background so that an
  // undrawn strip cannot pass the count below.
  const Rgba inside = at(110, 110);
  EXPECT_NE(inside, clearRgba());
  // Covers x 101 to 149 and y 101 to 179: whole pixels inside the fractional edges and left of the
  // clip at 150. The diagonal crosses this area, so a seam or a double blend on it counts as a
  // differing pixel.
  EXPECT_EQ(countOther(101, 101, 49, 79, inside), 0) << "one blend everywhere, the diagonal included";
  EXPECT_EQ(at(160, 150), clearRgba()) << "beyond the clip";
  EXPECT_EQ(at(120, 99), clearRgba());
  EXPECT_EQ(at(120, 181), clearRgba());
}

class Pictures : public SoftwareDraw {
 protected:
  // Removed with all its contents in TearDown, which googletest runs even when an assertion ends
  // the test early.
  std::filesystem::path dir = sdltest::tempDir("pictures");
  void TearDown() override { std::filesystem::remove_all(dir); }

  // A 32x32 PNG: red 8-pixel frame around a white middle.
  std::filesystem::path framePng() {
    // RGBA32 names the byte order in memory, so the colours are the same on either endianness. The
    // surface is freed here and only the file is handed on.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 32, 32, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 0, 0, 255));
    SDL_Rect mid{8, 8, 16, 16};
    SDL_FillRect(s, &mid, SDL_MapRGBA(s->format, 255, 255, 255, 255));
    auto file = dir / "frame.png";
    IMG_SavePNG(s, file.string().c_str());
    SDL_FreeSurface(s);
    return file;
  }
};

TEST_F(Pictures, NineSliceKeepsBordersAtTheirSize) {
  SpriteRef s = g->loadSprite(framePng());
  ASSERT_TRUE(s);
  EXPECT_EQ(s->width, 32);
  DrawList list = emptyList();
  DrawCmd q = quad({100, 100, 300, 200}, {1, 1, 1, 1});
  q.quad.sprite = s;
  // All four borders are equal, so the checks do not depend on which index stands for which side.
  for (float& b : q.quad.border) b = 8;
  list.cmds.push_back(q);
  g->draw(list);
  EXPECT_EQ(at(104, 200), (Rgba{255, 0, 0, 255})) << "left border, stretched down";
  EXPECT_EQ(at(250, 104), (Rgba{255, 0, 0, 255})) << "top border, stretched across";
  // This point tells slicing from plain stretching: 20 px into a 300 px quad would be about column
  // 2 of the 32 px picture, still red, if the whole picture were stretched.
  EXPECT_EQ(at(120, 200), (Rgba{255, 255, 255, 255})) << "middle starts 8 px in";
  EXPECT_EQ(at(380, 280), (Rgba{255, 255, 255, 255}));
}

TEST_F(Pictures, PartlyFilledNineSliceShowsOnlyItsShare) {
  SpriteRef s = g->loadSprite(framePng());
  ASSERT_TRUE(s);
  DrawList list = emptyList();
  DrawCmd q = quad({100, 100, 400, 100}, {1, 1, 1, 1});
  q.quad.sprite = s;
  for (float& b : q.quad.border) b = 8;
  // Fill method and origin keep their defaults, which here fill from the left: half of 400 px is x
  // 100 to 300, so 200 is drawn and 400 is not.
  q.quad.fillAmount = 0.5f;
  list.cmds.push_back(q);
  g->draw(list);
  EXPECT_EQ(at(104, 150), (Rgba{255, 0, 0, 255})) << "the bar's left end is drawn";
  EXPECT_EQ(at(200, 150), (Rgba{255, 255, 255, 255})) << "inside the filled half";
  EXPECT_EQ(at(400, 150), clearRgba()) << "beyond the filled half nothing is drawn";
}

TEST_F(Pictures, TintMultipliesTheTexture) {
  SpriteRef s = g->loadSprite(framePng());
  DrawList list = emptyList();
  DrawCmd q = quad({0, 0, 320, 320}, {0, 1, 0, 1});
  q.quad.sprite = s;
  list.cmds.push_back(q);
  g->draw(list);
  // The picture is drawn ten times its size, so the frame is 80 px wide. White times green stays
  // green; red times green has no channel in common and turns black.
  EXPECT_EQ(at(160, 160), (Rgba{0, 255, 0, 255}));
  EXPECT_EQ(at(10, 160), (Rgba{0, 0, 0, 255}));
}

TEST_F(Pictures, SvgKeepsItsNaturalSizeAndIsCached) {
  auto file = std::filesystem::path(HEARTHLINE_ASSETS_DIR) / "icons/coin.svg";
  if (!std::filesystem::exists(file)) GTEST_SKIP() << "no coin icon";
  SpriteRef a = g->loadSprite(file);
  ASSERT_TRUE(a);
  EXPECT_EQ(a->width, 128);
  EXPECT_EQ(a->height, 128);
  // A second load of the same path must return the very same sprite, not an equal new one.
  EXPECT_EQ(g->loadSprite(file), a);
  DrawList list = emptyList();
  DrawCmd q = quad({0, 0, 256, 256}, {1, 1, 1, 1});
  q.quad.sprite = a;
  list.cmds.push_back(q);
  g->draw(list);
  EXPECT_NE(at(128, 128), clearRgba());
}

// The accepted cases allow either order of the attributes, single quotes and a px suffix, and do
// not take stroke-width for width. Fractions, percentages, a viewBox alone and a root other than
// svg are refused, and then w and h are not looked at.
TEST(SvgNaturalSize, ReadFromTheRootElementOnlyWhenItIsAWholeNumber) {
  struct Case {
    const char* svg;
    bool known;
    int w, h;
  };
  const Case cases[] = {
      {R"(<svg xmlns="http://www.w3.org/2000/svg" width="140" height="56" viewBox="0 0 140 56">)", true, 140, 56},
      {R"(<?xml version="1.0"?><svg height='20px' width='30px'>)", true, 30, 20},
      {R"(<svg stroke-width="3" width="64" height="48">)", true, 64, 48},
      {R"(<svg width="12.5" height="10">)", false, 0, 0},
      {R"(<svg width="50%" height="10">)", false, 0, 0},
      {R"(<svg viewBox="0 0 10 10">)", false, 0, 0},
      {R"(<png width="10" height="10">)", false, 0, 0},
  };
  auto file = sdltest::tempDir("svgsize") / "a.svg";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.svg);
    // The unnamed stream closes at the end of this statement, so the text is on disk before the
    // size is read. Each case overwrites the last one.
    std::ofstream(file) << c.svg << "</svg>";
    int w = 0, h = 0;
    ASSERT_EQ(sdl::svgNaturalSize(file, w, h), c.known);
    if (c.known) {
      EXPECT_EQ(w, c.w);
      EXPECT_EQ(h, c.h);
    }
  }
  std::filesystem::remove_all(file.parent_path());
}

// An SVG is decoded when first drawn and its decoded copy dropped: a later tint
// reads the pixels back from the texture, and a file gone before the first
// draw is told once.
TEST_F(Pictures, SvgDecodedOnFirstDrawStillTintsAndABadOneIsToldOnce) {
  auto file = dir / "white.svg";
  std::ofstream(file) << R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16">)"
                      << R"(<rect width="16" height="16" fill="#FFFFFF"/></svg>)";
  SpriteRef s = g->loadSprite(file);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->width, 16);
  DrawList list = emptyList();
  DrawCmd plain = quad({0, 0, 64, 64}, {1, 1, 1, 1});
  plain.quad.sprite = s;
  DrawCmd green = quad({100, 0, 64, 64}, {0, 1, 0, 1});
  green.quad.sprite = s;
  list.cmds.push_back(plain);
  // Only the untinted quad is in the first draw, so the picture is already decoded and uploaded
  // when the second draw asks for it in green.
  g->draw(list);
  EXPECT_EQ(at(32, 32), (Rgba{255, 255, 255, 255}));
  list.cmds.push_back(green);
  g->draw(list);
  EXPECT_EQ(at(132, 32), (Rgba{0, 255, 0, 255}));

  auto spoilt = dir / "spoilt.svg";
  // A copy under its own name, because white.svg has been drawn already and would not be decoded
  // again. Loading still succeeds, and removing the file afterwards makes the failure fall in the
  // draw.
  std::filesystem::copy_file(file, spoilt);
  SpriteRef bad = g->loadSprite(spoilt);
  ASSERT_TRUE(bad);
  std::filesystem::remove(spoilt);
  LogCapture log;
  DrawList badList = emptyList();
  DrawCmd q = quad({300, 0, 64, 64}, {1, 1, 1, 1});
  q.quad.sprite = bad;
  badList.cmds.push_back(q);
  g->draw(badList);
  // Drawn twice on purpose: the failure must be remembered, or a bad picture would log a warning
  // on every frame.
  g->draw(badList);
  EXPECT_EQ(log.count(LogLevel::Warning), 1);
  EXPECT_TRUE(log.contains(LogLevel::Warning, "spoilt.svg"));
}

TEST_F(Pictures, UnreadableFileGivesNullAndAWarning) {
  std::ofstream(dir / "broken.png") << "not a picture";
  LogCapture log;
  // Failure is reported as a null sprite, not an exception, both for a file with wrong contents
  // and for one that is not there.
  EXPECT_FALSE(g->loadSprite(dir / "broken.png"));
  EXPECT_FALSE(g->loadSprite(dir / "missing.png"));
  EXPECT_TRUE(log.contains(LogLevel::Warning, "broken.png"));
  EXPECT_FALSE(g->loadAnimation(dir / "missing.gif"));
}

TEST_F(Pictures, GifFramesAreWholeCanvasesEvenWhenTheFirstIsSmaller) {
  // 8x8 canvas. Frame 1: a 4x4 red square at (2,2). Frame 2: full canvas,
  // transparent except a blue top row, so frame 2 must still show the red.
  sdltest::GifFrame f1{2, 2, 4, 4, std::vector<uint8_t>(16, 0)};
  // Pixels are palette indices stored row by row, so the first eight entries are the top row. In
  // this test 0 shows as red, 2 as blue and 3 as transparent.
  std::vector<uint8_t> idx(64, 3);
  for (int x = 0; x < 8; ++x) idx[size_t(x)] = 2;
  sdltest::GifFrame f2{0, 0, 8, 8, idx};
  auto bytes = sdltest::writeGif(8, 8, {f1, f2});
  auto file = dir / "anim.gif";
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), long(bytes.size()));
  AnimationRef anim = g->loadAnimation(file);
  ASSERT_TRUE(anim);
  ASSERT_EQ(anim->frames.size(), 2u);
  EXPECT_EQ(anim->delaysMs[0], 100);
  for (auto& f : anim->frames) {
    EXPECT_EQ(f->width, 8);
    EXPECT_EQ(f->height, 8);
  }
  // Draw each frame 1:1 and read it back.
  for (size_t i = 0; i < 2; ++i) {
    DrawList list = emptyList();
    // White differs from both frame colours, so the transparent parts can be told apart at (7, 7).
    list.clearColor = {1, 1, 1, 1};
    DrawCmd q = quad({0, 0, 8, 8}, {1, 1, 1, 1});
    q.quad.sprite = anim->frames[i];
    list.cmds.push_back(q);
    g->draw(list);
    // (3, 3) lies in the red square of frame 1 and in a transparent part of frame 2, so in the
    // second pass it is red only if the frames were laid over each other.
    EXPECT_EQ(at(3, 3), (Rgba{255, 0, 0, 255})) << "frame " << i;
    EXPECT_EQ(at(7, 7), (Rgba{255, 255, 255, 255})) << "frame " << i;
  }
  // The image still holds the second frame, the last one drawn.
  EXPECT_EQ(at(5, 0), (Rgba{0, 0, 255, 255}));
}

TEST_F(SoftwareDraw, ScreenshotsAreByteIdenticalRunToRun) {
  auto dir = sdltest::tempDir("shots");
  auto render = [&](const std::filesystem::path& file) {
    // Each picture comes from a renderer of its own, so nothing cached by the first can make the
    // second agree.
    auto other = sdl::SdlGraphics::createSoftware({720, 1280});
    DrawList list = emptyList();
    DrawCmd q = quad({50, 50, 300, 300}, {0.2f, 0.4f, 0.6f, 0.7f});
    q.quad.rotationDeg = 30;
    list.cmds.push_back(q);
    list.cmds.push_back(text("一九九〇年一月一日 Hello", {60, 600}, 36, {0.1f, 0.1f, 0.1f, 1}));
    other->draw(list);
    ASSERT_TRUE(other->saveScreenshot(file));
  };
  render(dir / "a.png");
  render(dir / "b.png");
  auto read = [](const std::filesystem::path& f) {
    std::ifstream in(f, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  std::string a = read(dir / "a.png");
  // A file that cannot be opened reads as an empty string, and two empty strings would be equal;
  // the size check rules that out.
  EXPECT_GT(a.size(), 1000u);
  EXPECT_EQ(a, read(dir / "b.png"));
  std::filesystem::remove_all(dir);
}

TEST(FontLocator, NamesAMissingExplicitFont) {
  try {
    sdl::locateCjkFont("/nowhere/font.ttc");
    FAIL() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("/nowhere/font.ttc"), std::string::npos);
    EXPECT_NE(std::string(e.what()).find("fontPath"), std::string::npos);
  }
  // Without a path the function searches the machine, so this line needs a Chinese font collection
  // to be installed.
  EXPECT_EQ(sdl::locateCjkFont().extension(), ".ttc");
}

TEST(FontLocator, FontWithoutTheFaceFallsBackWithOneWarning) {
  sdl::SdlGraphicsOptions o;
  o.fontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  if (!std::filesystem::exists(o.fontFile)) GTEST_SKIP() << "no DejaVu";
  auto g = sdl::SdlGraphics::createSoftware({100, 100}, o);
  // Capturing starts after the renderer exists, so the count covers just the two measurements.
  // They differ in size and in the last argument, yet must share one warning.
  LogCapture log;
  EXPECT_GT(g->textWidth("ab", 20, 2), 0);
  EXPECT_GT(g->textWidth("ab", 30, 3), 0);
  EXPECT_EQ(log.count(LogLevel::Warning), 1);
}

// Restores an environment variable at the end of a test.
class EnvGuard {
 public:
  explicit EnvGuard(const char* name) : name_(name) {
    // The value is copied, because the pointer from getenv may go stale once the variable is
    // changed. had_ keeps a variable that was set but empty apart from one that was not set.
    if (const char* v = std::getenv(name)) old_ = v, had_ = true;
  }
  ~EnvGuard() {
    if (had_)
      setenv(name_, old_.c_str(), 1);
    else
      unsetenv(name_);
  }
  // A null value removes the variable; an empty string would leave it set.
  void set(const char* v) { v ? setenv(name_, v, 1) : unsetenv(name_); }

 private:
  // Only the pointer is kept, so the name must outlive the guard, as the string literals used here
  // do.
  const char* name_;
  std::string old_;
  bool had_ = false;
};

TEST(WindowMode, NoDisplayPointsToHeadless) {
  // The environment belongs to the whole process, so the guards put all three variables back even
  // when a check ends the test early.
  EnvGuard display("DISPLAY"), wayland("WAYLAND_DISPLAY"), driver("SDL_VIDEODRIVER");
  // The cast gives the list one element type; a bare nullptr beside string literals would not
  // compile. The null entry leaves the choice of driver to SDL.
  for (const char* forced : {static_cast<const char*>(nullptr), "offscreen", "dummy"}) {
    display.set(nullptr);
    wayland.set(nullptr);
    driver.set(forced);
    try {
      sdl::SdlGraphics::createWindow();
      FAIL() << "a window without a display";
    } catch (const sdl::NoDisplayError& e) {
      EXPECT_NE(std::string(e.what()).find("--headless"), std::string::npos) << e.what();
    }
  }
  // A display name that SDL then reports as its dummy driver is still no display.
  display.set(":99");
  driver.set("dummy");
  EXPECT_THROW(sdl::SdlGraphics::createWindow(), sdl::NoDisplayError);
}

}  // namespace

// The window opens as large as the display comfortably allows, at the phone's proportions.
TEST(WindowSize, AsLargeAsTheDisplayAllowsAtThePhonesShape) {
  // The expected sizes come to 92% of the deciding side, cut to whole pixels: 1040 × 0.92 = 956.8
  // gives 956 high, and 956.8 × 720 / 1280 = 538.2 gives 538 wide. On the narrow display 500 gives
  // 460, and 460 × 1280 / 720 = 817.8 gives 817.
  struct {
    const char* what;
    eng::Vec2 usable, size;
  } cases[] = {
      {"a landscape desktop: the height decides", {1920, 1040}, {538, 956}},
      {"a narrow display: the width decides", {500, 1400}, {460, 817}},
      {"no display size: the fallback", {0, 0}, {450, 800}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(eng::sdl::comfortableWindowSize(c.usable, {720, 1280}, {450, 800}), c.size) << c.what;
}
