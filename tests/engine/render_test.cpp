/*
 * Renders small scenes without a window and compares the recorded draw commands with positions
 * worked out by hand. A test builds nodes on the world or the canvas, calls draw() for one frame,
 * and reads quads, text runs or triangles from the list it returns. The expected numbers rest on a
 * screen of 720 by 1280 pixels with y growing downwards, while canvas y grows upwards. Other tests
 * cover the asset caches, and the Polyline tests at the end check line geometry without an engine.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <functional>

#include "EngineFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/world/LineRenderer.h"
#include "engine/world/OrthoCamera.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/TextMesh.h"

using namespace eng;
using enginetest::EngineTest;

namespace {

// The cast in draw() holds only while the fixture's engine runs on NullGraphics. The pointers from
// of() point into the list passed in, so use them before that list changes or goes away.
class RenderTest : public EngineTest {
 protected:
  const DrawList& draw() {
    engine().render();
    return static_cast<NullGraphics&>(engine().graphics()).lastFrame();
  }
  std::vector<const DrawCmd*> of(const DrawList& l, DrawCmd::Kind k) {
    std::vector<const DrawCmd*> out;
    for (auto& c : l.cmds)
      if (c.kind == k) out.push_back(&c);
    return out;
  }
};

// Builds just the start of a PNG file: signature, IHDR tag, then width and height with the high
// byte first, so 300 becomes 00 00 01 2C. There is no pixel data, which is enough for code that
// reads sizes from the header. The explicit lengths are needed because the literals contain zero
// bytes.
std::string png(int w, int h) {
  std::string s("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
  for (int v : {w, h})
    for (int shift = 24; shift >= 0; shift -= 8) s += static_cast<char>((v >> shift) & 0xFF);
  s += std::string("\x08\x06\0\0\0", 5);
  return s;
}

TEST_F(RenderTest, PictureSizesComeFromTheFileHeaders) {
  writeAsset("a.png", png(300, 20));
  writeAsset("b.svg", "<?xml version='1.0'?>\n<svg xmlns='http://www.w3.org/2000/svg' width=\"48\" height=\"32\">");
  // Without width and height attributes the size comes from the last two viewBox numbers, 10 and
  // 12.
  writeAsset("c.svg", "<svg viewBox='0 0 10 12'></svg>");
  // A file that exists but cannot be understood still gives a sprite, sized 64 by 64; only a
  // missing file gives null.
  writeAsset("d.png", "not a picture at all");
  // GIF sizes have the low byte first: 40 01 is 0x0140, or 320, and C8 00 is 200.
  writeAsset("e.gif", std::string("GIF89a\x40\x01\xC8\x00", 10));
  struct Case {
    const char* path;
    int w, h;
  } cases[] = {{"a", 300, 20}, {"b", 48, 32}, {"c", 10, 12}, {"d", 64, 64}, {"e", 320, 200}};
  for (auto& c : cases) {
    SpriteRef s = engine().sprite(c.path);
    ASSERT_NE(s, nullptr) << c.path;
    EXPECT_EQ(s->width, c.w) << c.path;
    EXPECT_EQ(s->height, c.h) << c.path;
    EXPECT_EQ(s->path, c.path);
  }
  EXPECT_EQ(engine().sprite("a"), engine().sprite("a")) << "cached";
  LogCapture log;
  EXPECT_EQ(engine().sprite("missing/x"), nullptr);
  EXPECT_EQ(engine().sprite("missing/x"), nullptr);
  EXPECT_EQ(log.count(LogLevel::Error), 1) << "one error per missing path";
  EXPECT_FALSE(engine().graphics().saveScreenshot(root_ / "shot.png"));
  EXPECT_TRUE(log.contains(LogLevel::Error, "shot.png"));
}

TEST_F(RenderTest, AnimationsAndSoundsAreCachedByPath) {
  writeAsset("cd.gif", std::string("GIF89a\x10\x00\x20\x00", 10));
  writeAsset("audio/effectaudio.ogg", "OggS");
  AnimationRef a = engine().animation("cd");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->path, "cd");
  ASSERT_EQ(a->frames.size(), 1u);
  EXPECT_EQ(a->frames[0]->width, 16);
  EXPECT_EQ(engine().animation("cd.gif") != nullptr, true) << "the extension may be given";
  AudioClipRef c = engine().clip("audio/effectaudio");
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(engine().clip("audio/effectaudio"), c);
  LogCapture log;
  EXPECT_EQ(engine().clip("audio/none"), nullptr);
  EXPECT_EQ(engine().clip("audio/none"), nullptr);
  EXPECT_EQ(engine().animation("none"), nullptr);
  // Two errors for three failed lookups: the clip asked for twice is logged once, and the
  // animation adds the other.
  EXPECT_EQ(log.count(LogLevel::Error), 2);
}

TEST_F(RenderTest, WorldFirstBySortingOrderThenCanvasInTreeOrder) {
  engine().camera().position = {0, 10, 0};
  // Half the view's height is 6.4 units, so 12.8 units fill 1280 pixels and one unit is 100
  // pixels.
  engine().camera().orthographicSize = 6.4f;
  Node* a = engine().world().createChild("a");
  a->addComponent<SpriteRenderer>()->sortingOrder = 5;
  Node* b = engine().world().createChild("b");
  b->position = {1, 0, 1};
  b->addComponent<SpriteRenderer>()->sortingOrder = 1;
  Node* ui = engine().canvas().createChild("ui");
  ui->addComponent<Image>()->color = {1, 0, 0, 1};
  const DrawList& l = draw();
  ASSERT_EQ(l.cmds.size(), 3u);
  // Node b sits one unit right and one unit up (world z) from the centre at 360, 640. Its quad of
  // 100 by 100 is centred there, hence the 50 taken off each way. It comes before a, although a
  // was created first.
  EXPECT_EQ(l.cmds[0].quad.dst, (Rect{360 + 100 - 50, 640 - 100 - 50, 100, 100})) << "b: sortingOrder 1";
  EXPECT_EQ(l.cmds[1].quad.dst, (Rect{310, 590, 100, 100}));
  EXPECT_EQ(l.cmds[2].quad.color, (Color{1, 0, 0, 1}));
  EXPECT_EQ(l.cmds[2].quad.dst, (Rect{310, 590, 100, 100}));
  EXPECT_EQ(l.cmds[0].node, b);
  EXPECT_EQ(l.cmds[2].node, ui);
}

TEST_F(RenderTest, ImageCarriesFillSlicesRotationAndButtonTint) {
  Node* n = engine().canvas().createChild("bar");
  n->rect = {{0, 0}, {0, 0}, {0, 0}, {200, 20}};
  n->position = {100, 100, 0};
  n->rotation = 90;
  auto* img = n->addComponent<Image>();
  img->fillAmount = 0.3f;
  img->type = ImageType::Sliced;
  img->border[0] = 4;
  auto* btn = n->addComponent<Button>();
  btn->interactable = false;
  const DrawList& l = draw();
  ASSERT_EQ(l.cmds.size(), 1u);
  const QuadCmd& q = l.cmds[0].quad;
  // The canvas measures y from the bottom, so the top edge on screen is 1280 - 100 - 20 = 1160.
  // The same flip turns the pivot from the lower left corner into (0, 1) and reverses the sign of
  // the rotation.
  EXPECT_EQ(q.dst, (Rect{100, 1280 - 100 - 20, 200, 20}));
  EXPECT_EQ(q.pivot, (Vec2{0, 1}));
  EXPECT_NEAR(q.rotationDeg, -90, 1e-4) << "anticlockwise on the canvas is anticlockwise on screen";
  EXPECT_FLOAT_EQ(q.fillAmount, 0.3f);
  EXPECT_EQ(q.border[0], 4);
  EXPECT_EQ(q.color, btn->disabledTint);
}

TEST_F(RenderTest, TextBecomesOneCommandPerLineAndColourRun) {
  Node* n = engine().canvas().createChild("log");
  n->rect = {{0, 0}, {0, 0}, {0, 0}, {100, 200}};
  n->position = {0, 1080, 0};  // top-left of the screen
  auto* t = n->addComponent<Text>();
  t->fontSize = 20;  // 20 px per CJK character with the headless measure
  t->text = "一二三<color=#D71100>四五六</color>七";
  t->alignment = TextAnchor::UpperRight;
  const DrawList& l = draw();
  auto texts = of(l, DrawCmd::Kind::Text);
  // Seven characters of 20 px need 140 px, so the line breaks after the fifth. The break falls
  // inside the coloured part, which becomes two runs: three white, two red, then one red and one
  // white.
  ASSERT_EQ(texts.size(), 4u);  // five characters fit on a 100 px line
  EXPECT_EQ(texts[0]->text.utf8, "一二三");
  EXPECT_EQ(texts[1]->text.utf8, "四五");
  EXPECT_EQ(texts[1]->text.color.hex(), "#D71100FF");
  EXPECT_EQ(texts[0]->text.pos, (Vec2{0, 0}));
  EXPECT_EQ(texts[1]->text.pos, (Vec2{60, 0}));
  EXPECT_EQ(texts[2]->text.utf8, "六");
  EXPECT_EQ(texts[2]->text.color.hex(), "#D71100FF");
  EXPECT_EQ(texts[3]->text.utf8, "七");
  // The second line is 40 px wide, so right alignment starts it at 100 - 40 = 60, and its second
  // character follows at 80.
  EXPECT_EQ(texts[2]->text.pos.x, 60) << "right-aligned second line";
  EXPECT_EQ(texts[3]->text.pos.x, 80);
  EXPECT_FLOAT_EQ(texts[2]->text.pos.y, 26);  // one line box (1.3 em)
  EXPECT_EQ(texts[0]->text.pixelSize, 20);
  EXPECT_EQ(texts[3]->node, n);
}

// Each frame reuses the last frame's layout of an unchanged label: any change
// that moves or recolours its runs must still show on the next frame.
TEST_F(RenderTest, ALabelChangedAfterItWasDrawnIsLaidOutAgain) {
  Node* n = engine().canvas().createChild("label");
  n->rect = {{0, 0}, {0, 0}, {0, 0}, {100, 200}};
  n->position = {0, 1080, 0};
  auto* t = n->addComponent<Text>();
  t->fontSize = 20;
  t->text = "一二三四五六七";
  // Each call renders a new frame, so two calls in a row compare a first layout with a reused one.
  auto runsOf = [&] {
    std::vector<std::string> out;
    for (const DrawCmd* c : of(draw(), DrawCmd::Kind::Text)) out.push_back(c->text.utf8 + " " + c->text.color.hex());
    return out;
  };
  using Lines = std::vector<std::string>;
  EXPECT_EQ(runsOf(), (Lines{"一二三四五 #FFFFFFFF", "六七 #FFFFFFFF"}));
  EXPECT_EQ(runsOf(), (Lines{"一二三四五 #FFFFFFFF", "六七 #FFFFFFFF"})) << "same label, same lines";
  // The cases build on one another and must stay in this order. The size case, for example, still
  // has the 40 px width set before it, where four characters of 10 px just fit on one line.
  struct Case {
    const char* what;
    std::function<void()> change;
    Lines lines;
  } cases[] = {
      {"text", [&] { t->text = "一二"; }, {"一二 #FFFFFFFF"}},
      {"colour", [&] { t->color = Color{1, 0, 0, 1}; }, {"一二 #FF0000FF"}},
      {"width", [&] { t->text = "一二三四"; n->rect.size.x = 40; }, {"一二 #FF0000FF", "三四 #FF0000FF"}},
      {"size", [&] { t->fontSize = 10; }, {"一二三四 #FF0000FF"}},
      {"rich off",
       [&] {
         t->text = "<color=#00FF00>一</color>";
         t->richText = false;
         // With rich text off the tags are drawn as plain letters in the label's own red; the
         // wider box keeps that longer text on one line.
         n->rect.size.x = 400;
       },
       {"<color=#00FF00>一</color> #FF0000FF"}},
  };
  for (auto& c : cases) {
    c.change();
    EXPECT_EQ(runsOf(), c.lines) << c.what;
  }
}

// A word is never cut while the label can shrink; a label whose wrapped lines
// run out of its rect shrinks too; a box that fits keeps the panel's size.
TEST_F(RenderTest, ALabelShrinksRatherThanCutAWordOrSpillOut) {
  Node* n = engine().canvas().createChild("label");
  n->position = {0, 1080, 0};
  auto* t = n->addComponent<Text>();
  t->fontSize = 20;  // Latin 11 px a letter, CJK 20 px with the headless measure
  // Twelve letters at 20 px take 132 px, too wide for 100, and 15 px is the first size at which
  // they fit, with 99. The seven CJK characters would need two lines, 52 px high, in a box of 30;
  // at 14 px they take 98 px and fit on one line. Height alone does not shrink a single line. At
  // the smallest size, 11 px, a line holds 16 letters, so the overlong word is split.
  struct Case {
    const char* what;
    const char* text;
    Vec2 box;
    bool shrink;
    std::vector<std::string> lines;
    int px;
  } cases[] = {
      {"fits as it is", "Charm", {100, 40}, true, {"Charm"}, 20},
      {"overlong word shrinks whole", "Intelligence", {100, 40}, true, {"Intelligence"}, 15},
      {"words wrap before anything shrinks", "Intelligence up", {150, 200}, true, {"Intelligence", "up"}, 20},
      {"wrapped lines taller than the box", "一二三四五六七", {100, 30}, true, {"一二三四五六七"}, 14},
      {"a single line in a tight box keeps its size", "一二", {100, 10}, true, {"一二"}, 20},
      {"too long even at the smallest size: split", "Intelligenceeeeeeeeeeeeeeeeeeeeeeee", {100, 400}, true,
       {"Intelligenceeeee", "eeeeeeeeeeeeeeee", "eee"}, 11},
      {"shrinking turned off", "Intelligence", {100, 40}, false, {"Intelligence"}, 20},
  };
  for (const Case& c : cases) {
    n->rect = {{0, 0}, {0, 0}, {0, 0}, c.box};
    t->text = c.text;
    t->shrinkToFit = c.shrink;
    std::vector<std::string> lines;
    int px = 0;
    for (const DrawCmd* cmd : of(draw(), DrawCmd::Kind::Text)) {
      lines.push_back(cmd->text.utf8);
      px = cmd->text.pixelSize;
    }
    EXPECT_EQ(lines, c.lines) << c.what;
    EXPECT_EQ(px, c.px) << c.what;
  }
}

TEST_F(RenderTest, ScrollViewClipsItsContent) {
  Node* sv = engine().canvas().createChild("list");
  sv->rect = {{0, 0}, {0, 0}, {0, 0}, {300, 200}};
  sv->position = {10, 1070, 0};
  sv->addComponent<ScrollView>()->viewportPath = "";
  Node* item = sv->createChild("Viewport")->createChild("Content");
  item->addComponent<Image>();
  Node* outside = engine().canvas().createChild("after");
  outside->addComponent<Image>();
  const DrawList& l = draw();
  ASSERT_EQ(l.cmds.size(), 2u);
  EXPECT_TRUE(l.cmds[0].clipped);
  // The list's top edge is at 1280 - 1070 - 200 = 10 pixels from the top of the screen.
  EXPECT_EQ(l.cmds[0].clip, (Rect{10, 10, 300, 200}));
  // Clipping must end with the list's own children; a sibling drawn later would otherwise be cut
  // to the same rectangle.
  EXPECT_FALSE(l.cmds[1].clipped);
}

TEST_F(RenderTest, WorldTextAndLines) {
  engine().camera().orthographicSize = 6.4f;
  Node* label = engine().world().createChild("name");
  auto* tm = label->addComponent<TextMesh>();
  tm->text = "王<color=#07911C>五</color>";
  tm->characterSize = 0.3f;  // 30 px
  Node* link = engine().world().createChild("link");
  auto* line = link->addComponent<LineRenderer>();
  line->points = {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}};
  line->startWidth = line->endWidth = 0.1f;
  const DrawList& l = draw();
  auto texts = of(l, DrawCmd::Kind::Text);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0]->text.pixelSize, 30);
  // Two characters of 30 px make a label 60 px wide, so centring it on x = 360 starts it at 330.
  EXPECT_FLOAT_EQ(texts[0]->text.pos.x, 360 - 30);  // centred on the node
  auto tris = of(l, DrawCmd::Kind::Triangles);
  ASSERT_EQ(tris.size(), 1u);
  // Each segment is two triangles, or six vertices; the mitred corner moves the shared edge and
  // adds none.
  EXPECT_EQ(tris[0]->tris.vertices.size(), 12u) << "two segments, mitred corner";
}

// A line keeps its shape between frames: what moves it on screen is the
// camera; a changed point or width gives the new shape on the next frame.
TEST_F(RenderTest, LinesFollowTheCameraAndTheirOwnChanges) {
  engine().camera().orthographicSize = 6.4f;  // 100 px a unit
  auto* line = engine().world().createChild("link")->addComponent<LineRenderer>();
  line->points = {{0, 0, 0}, {1, 0, 0}};
  line->startWidth = line->endWidth = 0.1f;
  // Draws a frame and returns the bounding box of the line's triangles. at(0) throws if no line
  // was drawn, so an empty frame cannot pass unnoticed.
  auto span = [&] {
    auto tris = of(draw(), DrawCmd::Kind::Triangles);
    float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
    for (const Vertex& v : tris.at(0)->tris.vertices) {
      x0 = std::min(x0, v.pos.x), x1 = std::max(x1, v.pos.x);
      y0 = std::min(y0, v.pos.y), y1 = std::max(y1, v.pos.y);
    }
    return Rect{x0, y0, x1 - x0, y1 - y0};
  };
  // A width of 0.1 units is 10 px, centred on y = 640, so the box starts at 635.
  EXPECT_EQ(span(), (Rect{360, 635, 100, 10}));
  engine().camera().position.x = 0.5f;
  // The camera went half a unit to the right, which shifts the picture 50 px to the left, from 360
  // to 310.
  EXPECT_EQ(span(), (Rect{310, 635, 100, 10})) << "the camera moved";
  // The point is changed in place with no call to announce it, so the renderer has to notice by
  // itself that its kept shape is out of date.
  line->points[1] = {2, 0, 0};
  EXPECT_EQ(span(), (Rect{310, 635, 200, 10})) << "a point moved";
  line->startWidth = line->endWidth = 0.2f;
  EXPECT_EQ(span(), (Rect{310, 630, 200, 20})) << "the width changed";
}

// Seen from far out a line is drawn through fewer of its points, end to end.
TEST(Polyline, ACoarseLineKeepsItsEnds) {
  LineRenderer l;
  for (int i = 0; i <= 200; ++i) l.points.push_back({i * 0.05f, 0, -0.02f * i});
  auto extent = [](const std::vector<Vec2>& tris) {
    float lo = 1e9f, hi = -1e9f;
    for (Vec2 v : tris) lo = std::min(lo, v.x), hi = std::max(hi, v.x);
    return std::pair{lo, hi};
  };
  const auto fine = l.worldTriangles();
  const auto coarse = l.worldTriangles(30);  // 200 is no multiple of 30: the last point is added
  // Points 0, 30 and so on up to 180, plus 200, leave 7 segments instead of 200: 42 vertices
  // against 1200.
  EXPECT_LT(coarse.size() * 10, fine.size());
  EXPECT_NEAR(extent(coarse).first, extent(fine).first, 1e-3);
  EXPECT_NEAR(extent(coarse).second, extent(fine).second, 1e-3);
  // Asking for the fine shape again after the coarse one must not return the coarse triangles.
  EXPECT_EQ(l.worldTriangles().size(), fine.size()) << "both shapes stay cached";
}

TEST(Polyline, SharpTurnsGetABevelInsteadOfASpike) {
  auto straight = polylineTriangles({{0, 0}, {10, 0}, {20, 0}}, 2, 2);
  EXPECT_EQ(straight.size(), 12u);
  // Half of the width 2 lies on either side of the line, so each vertex is 1 away from it.
  for (Vec2 v : straight) EXPECT_NEAR(std::fabs(v.y), 1, 1e-5);
  auto hairpin = polylineTriangles({{0, 0}, {10, 0}, {0, 1}}, 2, 2);
  // Two segments give 12 vertices and the bevel at the sharp corner adds 6. The corner is at x =
  // 10 and the half width is 1, so 11 is the limit, with a little room for rounding.
  EXPECT_EQ(hairpin.size(), 18u);
  for (Vec2 v : hairpin) EXPECT_LT(v.x, 11.01f) << "no mitre spike past the corner";
  // Two equal points have no direction to build a width across, so the result is empty.
  EXPECT_TRUE(polylineTriangles({{1, 1}, {1, 1}}, 2, 2).empty());
}

}  // namespace
