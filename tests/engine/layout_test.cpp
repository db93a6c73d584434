/*
 * Checks where rectangles, cameras and rays end up, using numbers worked out by hand. The layout
 * tests build nodes under the engine's canvas and compare their computed bounds, and the camera
 * tests place things in the world and convert between world and screen. Canvas y grows upwards and
 * screen y downwards, so the conversions flip it. The fixture's output is 720x1280, which puts its
 * centre at (360, 640).
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectLayout.h"
#include "engine/world/Collider.h"
#include "engine/world/OrthoCamera.h"

using namespace eng;
using enginetest::EngineTest;

namespace {

using LayoutTest = EngineTest;

// Compares field by field with a small tolerance, because rotation and scaling leave float
// rounding. The label tells which case failed.
void expectRect(Rect got, Rect want, const char* what) {
  EXPECT_NEAR(got.x, want.x, 1e-3) << what;
  EXPECT_NEAR(got.y, want.y, 1e-3) << what;
  EXPECT_NEAR(got.w, want.w, 1e-3) << what;
  EXPECT_NEAR(got.h, want.h, 1e-3) << what;
}

TEST_F(LayoutTest, RectFromAnchorsPivotSizeAndPosition) {
  struct Case {
    const char* name;
    // The four parts are lower anchor, upper anchor, pivot and size. Size is added to the span
    // between the anchors: the stretched case gets 400 - 20 = 380 by 200 - 10 = 190, centred on
    // (300, 200), which puts its corner at (110, 105).
    RectLayout rect;
    Vec2 position;
    Rect want;  // canvas bounds inside a 400x200 parent at (100, 100)
  } cases[] = {
      {"centred fixed size", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}}, {0, 0}, {250, 175, 100, 50}},
      {"stretched with margins", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -10}}, {0, 0}, {110, 105, 380, 190}},
      {"top-left corner pivot", {{0, 1}, {0, 1}, {0, 1}, {50, 20}}, {10, -5}, {110, 275, 50, 20}},
      {"bottom strip", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 30}}, {0, 5}, {100, 105, 400, 30}},
      {"right pivot offset", {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {60, 60}}, {-10, 0}, {430, 170, 60, 60}},
  };
  Node* parent = engine().canvas().createChild("parent");
  // The zero pivot puts the parent's lower-left corner exactly at its position, so the expected
  // values can be read as offsets from (100, 100).
  parent->rect = {{0, 0}, {0, 0}, {0, 0}, {400, 200}};
  parent->position = {100, 100, 0};
  for (auto& c : cases) {
    Node* n = parent->createChild(c.name);
    n->rect = c.rect;
    n->position = {c.position.x, c.position.y, 0};
    expectRect(layout::canvasBounds(*n), c.want, c.name);
  }
}

TEST_F(LayoutTest, ScaleAndRotationApplyAboutThePivotAndAreInherited) {
  Node* p = engine().canvas().createChild("p");
  p->rect = {{0, 0}, {0, 0}, {0.5f, 0.5f}, {100, 100}};
  p->position = {200, 200, 0};
  p->scale = {0.5f, 0.5f, 1};
  Node* c = p->createChild("c");
  c->rect = {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}};
  // The child fills its 100x100 parent, which is halved about its centre at (200, 200): 50x50
  // starting at 175.
  expectRect(layout::canvasBounds(*c), {175, 175, 50, 50}, "scaled by the parent");
  p->scale = {1, 1, 1};
  p->rotation = 90;
  Node* corner = p->createChild("corner");
  corner->rect = {{1, 1}, {1, 1}, {0.5f, 0.5f}, {0, 0}};  // local (50, 50)
  // A quarter turn takes local (50, 50) to (-50, 50), and adding the parent's (200, 200) gives
  // (150, 250).
  Vec2 cc = layout::canvasCenter(*corner);
  EXPECT_NEAR(cc.x, 150, 1e-3);  // rotated a quarter turn anticlockwise
  EXPECT_NEAR(cc.y, 250, 1e-3);
  EXPECT_TRUE(layout::containsCanvasPoint(*p, {240, 240}));
  EXPECT_FALSE(layout::containsCanvasPoint(*p, {260, 200}));
}

TEST_F(LayoutTest, CanvasIsLetterboxedIntoTheOutput) {
  EngineConfig cfg;
  cfg.assetsRoot = root_ / "assets";
  cfg.dataRoot = root_ / "data2";
  cfg.graphics = std::make_unique<NullGraphics>(Vec2{1000, 1280});  // wider than 9:16
  Engine wide(std::move(cfg));
  Rect vp = wide.canvasViewport();
  // The height fits at scale 1, so the 720 wide canvas leaves (1000 - 720) / 2 = 140 on each side.
  expectRect(vp, {140, 0, 720, 1280}, "bars left and right");
  // The canvas's top-left corner has y 1280, which becomes screen y 0.
  Vec2 s = wide.canvasToScreen({0, 1280});
  EXPECT_EQ(s, (Vec2{140, 0}));
  EXPECT_EQ(wide.screenToCanvas({500, 640}), (Vec2{360, 640}));
}

TEST_F(LayoutTest, LayoutGroupStacksActiveChildrenAndFitsTheirLength) {
  Node* list = engine().canvas().createChild("list");
  list->rect = {{0, 0}, {0, 0}, {0, 1}, {300, 10}};  // top-left pivot at (100, 1000)
  list->position = {100, 1000, 0};
  auto* g = list->addComponent<LayoutGroup>();
  g->spacing = 10;
  // The order is left, right, top, bottom: the vertical sum below uses 20 and 30, the horizontal
  // one 5 and 0.
  g->padding = {5, 0, 20, 30};
  g->fitContent = true;
  g->childAlignment = TextAnchor::UpperCenter;
  Node* rows[3];
  for (int i = 0; i < 3; ++i) {
    rows[i] = list->createChild("row" + std::to_string(i));
    rows[i]->rect.size = {200, 50};
  }
  rows[1]->setActive(false);
  Node* extra = list->createChild("tall");
  extra->rect.size = {100, 80};
  frames(1);
  EXPECT_FLOAT_EQ(list->rect.size.y, 20 + 50 + 10 + 50 + 10 + 80 + 30);
  // Rows are centred over the full 300 width, 100 + (300 - 200) / 2 = 150, so the left padding
  // does not shift them. The fitted height grows downwards because the pivot is at the top.
  expectRect(layout::canvasBounds(*rows[0]), {150, 1000 - 20 - 50, 200, 50}, "first row under the top padding");
  expectRect(layout::canvasBounds(*rows[2]), {150, 1000 - 20 - 110, 200, 50}, "the inactive row takes no room");
  expectRect(layout::canvasBounds(*extra), {200, 1000 - 20 - 200, 100, 80}, "centred across");

  g->direction = LayoutDirection::Horizontal;
  g->childAlignment = TextAnchor::MiddleLeft;
  // Called directly, so the new direction takes effect without running a frame.
  g->apply();
  EXPECT_FLOAT_EQ(list->rect.size.x, 5 + 200 + 10 + 200 + 10 + 100);
  Rect last = layout::canvasBounds(*extra);
  EXPECT_NEAR(last.x, 100 + 5 + 420, 1e-3);
}

using CameraTest = EngineTest;

TEST_F(CameraTest, FieldOfViewMapsToTheGroundSeenFromItsHeight) {
  OrthoCamera& cam = engine().camera();
  cam.position = {0, 10, 0};
  cam.setFieldOfView(90);
  // Half the view height is the camera height times the tangent of half the angle: 10 * tan(45°) =
  // 10.
  EXPECT_NEAR(cam.orthographicSize, 10, 1e-4);
  cam.setFieldOfView(26);
  EXPECT_NEAR(cam.fieldOfView(), 26, 1e-3);
}

TEST_F(CameraTest, WorldAndScreenRoundTrip) {
  OrthoCamera& cam = engine().camera();
  cam.position = {2, 10, 3};
  cam.orthographicSize = 6.4f;  // 1280 px / 12.8 units = 100 px per unit
  EXPECT_FLOAT_EQ(cam.pixelsPerUnit(), 100);
  EXPECT_EQ(cam.worldToScreen({2, 0, 3}), (Vec2{360, 640}));
  // One unit is 100 px, so a point one unit right and one up from the camera lands at (360 + 100,
  // 640 - 100).
  Vec2 s = cam.worldToScreen({3, 0, 4});  // +x right, +z up
  EXPECT_NEAR(s.x, 460, 1e-3);
  EXPECT_NEAR(s.y, 540, 1e-3);
  Vec3 w = cam.screenToWorld({460, 540});
  EXPECT_NEAR(w.x, 3, 1e-4);
  EXPECT_NEAR(w.z, 4, 1e-4);
  EXPECT_EQ(w.y, 0);
}

TEST_F(CameraTest, RaycastFindsTheTopmostColliderOnTheMaskedLayers) {
  OrthoCamera& cam = engine().camera();
  cam.position = {0, 10, 0};
  cam.orthographicSize = 6.4f;
  // Makes a world node with a collider of default size on the given layer.
  auto box = [&](const char* name, Vec3 pos, int layer) {
    Node* n = engine().world().createChild(name);
    n->position = pos;
    n->layer = layer;
    return n->addComponent<Collider>();
  };
  Collider* low = box("low", {0, 0, 0}, 8);
  Collider* high = box("high", {0.2f, 1, 0}, 8);
  Collider* other = box("other", {0, 2, 0}, 3);
  // World x 0.1 lies inside all three boxes, so height and layer alone decide which one is hit.
  Vec2 centre = cam.worldToScreen({0.1f, 0, 0});
  EXPECT_EQ(cam.raycast(centre, 1u << 8), high);
  // Without a mask the box on layer 3 wins, since it stands highest at y 2.
  EXPECT_EQ(cam.raycast(centre), other);
  high->node()->setActive(false);
  EXPECT_EQ(cam.raycast(centre, 1u << 8), low);
  EXPECT_EQ(cam.raycast(cam.worldToScreen({3, 0, 3}), 1u << 8), nullptr);
  // Scale grows the box.
  low->node()->scale = {8, 1, 8};
  EXPECT_EQ(cam.raycast(cam.worldToScreen({3, 0, 3}), 1u << 8), low);
}

}  // namespace
