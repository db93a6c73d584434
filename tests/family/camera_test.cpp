// The camera over the tree: zoom, pinch, wheel, pan, recentre and the glide to
// a member; and the tap on a member node.
#include "engine/Engine.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Slider.h"
#include "engine/world/OrthoCamera.h"
#include "game/scene/tree/FamilyMgr.h"
#include "game/scene/tree/ZoomCamera.h"
#include "tests/family/LiveFamily.h"

namespace hl::test {
namespace {

class CameraTest : public LiveFamily {
 public:
  ZoomCamera& cam() { return ZoomCamera::Instance(); }
  eng::OrthoCamera& ortho() { return engine().camera(); }
  eng::Slider& slider() { return *node("uiMain/zoom/uiScrollMaxOrMin")->getComponent<eng::Slider>(); }
  eng::Vec2 screenOf(eng::Node* n) { return ortho().worldToScreen(n->worldPosition()); }
};

TEST_F(CameraTest, StartsLookingDownOnTheRoot) {
  EXPECT_EQ(ortho().position, (eng::Vec3{0, 10, 0}));
  EXPECT_FLOAT_EQ(ortho().orthographicSize, 10);
}

TEST_F(CameraTest, ZoomPercentGivesTheViewSize) {
  struct {
    float percent, size;
  } cases[] = {{100, 10}, {40, 16}, {0, 20}, {55, 14.5f}};
  for (auto c : cases) {
    cam().ResettingCameraFieldOfView(c.percent);
    EXPECT_FLOAT_EQ(ortho().orthographicSize, c.size) << c.percent;
    EXPECT_EQ(cam().progressmax, static_cast<int>(c.percent));
  }
}

TEST_F(CameraTest, PinchMovesTheSliderATenthAndStopsAtTheEnds) {
  slider().setValue(0.95f);
  eng::Input& in = engine().input();
  in.touchPress(1, {300, 600});
  in.touchPress(2, {400, 600});
  step();
  in.touchMove(2, {450, 600});  // spreading
  step();
  EXPECT_FLOAT_EQ(slider().value(), 1.0f);
  EXPECT_FLOAT_EQ(ortho().orthographicSize, 10);
  in.touchMove(2, {420, 600});  // closing
  step();
  EXPECT_NEAR(slider().value(), 0.9f, 1e-5);
  EXPECT_FLOAT_EQ(ortho().orthographicSize, 11);
  in.touchRelease(2, {420, 600});
  step(2);                       // one finger left: the distance is forgotten
  in.touchPress(2, {500, 600});  // a new pair has no last distance
  step();
  EXPECT_NEAR(slider().value(), 0.9f, 1e-5);
}

TEST_F(CameraTest, WheelZoomsThroughTheSlider) {
  slider().setValue(0.5f);
  engine().input().pointerMove({360, 700});
  engine().input().addWheel(-1);
  step();
  EXPECT_NEAR(slider().value(), 0.4f, 1e-5);
  EXPECT_FLOAT_EQ(ortho().orthographicSize, 16);
}

TEST_F(CameraTest, PanAndRecentre) {
  cam().UpdataDragPoint(3, 0, -2);
  EXPECT_EQ(ortho().position, (eng::Vec3{3, 10, -2}));
  rootNode()->node()->position = {5, 0, 0};
  cam().ResettingCameraInitialPoint();
  EXPECT_EQ(ortho().position, (eng::Vec3{5, 10, 0}));
}

TEST_F(CameraTest, DragOnTheTreeMovesTheWorldWithTheFinger) {
  eng::Input& in = engine().input();
  in.pointerPress({360, 800});  // empty tree, below the founder
  step();
  eng::Vec3 w0 = ortho().screenToWorld({360, 800});
  in.pointerMove({400, 840});
  step();
  eng::Vec3 w1 = ortho().screenToWorld({400, 840});
  in.pointerRelease({400, 840});
  step();
  // The point of the tree under the finger stays under it.
  EXPECT_NEAR(w1.x, w0.x, 1e-3);
  EXPECT_NEAR(w1.z, w0.z, 1e-3);
}

// The tree is seen only through the space the main screen's controls leave free.
TEST_F(CameraTest, TheTreeViewEndsWhereTheControlsBegin) {
  step();
  const eng::Rect view = ortho().canvasView;
  EXPECT_GT(view.h, 600) << "most of the screen stays the tree's";
  EXPECT_EQ(view.w, 720);
  for (const char* control : {"uiMain/top", "uiMain/toolbar", "uiMain/side/btnStatistics", "uiMain/side/btnSetting",
                              "uiMain/btnStop", "uiMain/btnFit", "uiMain/zoom", "uiMain/zoomBand", "uiMain/tabs"}) {
    ASSERT_NE(node(control), nullptr) << control;
    eng::Rect c = eng::layout::canvasBounds(*node(control));
    eng::Rect overlap = c.intersected(view);
    EXPECT_TRUE(overlap.w <= 0.5f || overlap.h <= 0.5f) << control << " covers the tree";
  }
  // The camera looks at the middle of that space, at the zoom's own scale.
  eng::Vec2 centre = ortho().worldToScreen(ortho().position);
  eng::Rect vp = ortho().viewport();
  EXPECT_NEAR(centre.x, vp.x + vp.w / 2, 0.5f);
  EXPECT_NEAR(centre.y, vp.y + vp.h / 2, 0.5f);
  EXPECT_FLOAT_EQ(ortho().pixelsPerUnit(), engine().canvasViewport().h / (2 * ortho().orthographicSize));
}

TEST(FitSize, TheWiderOrTallerSideDecides) {
  const eng::Rect view{0, 0, 720, 640};
  struct {
    const char* what;
    eng::Vec2 lo, hi;
    float size;
  } cases[] = {
      {"wide tree: its width", {-360, -10}, {360, 10}, 360 * 1280 / 720.0f},
      {"deep tree: its depth", {-10, -320}, {10, 320}, 320 * 1280 / 640.0f},
      {"small tree: no closer than the slider allows", {-1, -1}, {1, 1}, 10},
  };
  for (const auto& c : cases) EXPECT_FLOAT_EQ(ZoomCamera::FitSize(c.lo, c.hi, view, 1280, 10), c.size) << c.what;
}

class FitTest : public CameraTest {
 public:
  void SetUp() override {
    CameraTest::SetUp();
    for (int i = 0; i < 14; ++i) rootNode()->ShowChildToWorld();
    step();
  }
  bool allInView() {
    eng::Rect vp = ortho().viewport();
    for (const auto& e : fm()._DicFamily)
      if (!vp.contains(screenOf(e.node))) return false;
    return true;
  }
};

TEST_F(FitTest, TheWholeTreeComesIntoViewAndGoesBack) {
  cam().UpdataDragPoint(2, 0, -3);
  const eng::Vec3 before = ortho().position;
  ASSERT_FALSE(allInView()) << "fixture: 15 members are wider than the slider's widest view";
  ASSERT_TRUE(tap("uiMain/btnFit"));
  EXPECT_TRUE(cam().IsFitted());
  EXPECT_TRUE(allInView());
  EXPECT_GT(ortho().orthographicSize, cam().SizeForZoom(0)) << "beyond the slider's range";
  EXPECT_TRUE(active("uiMain/btnFit/backIcon"));
  EXPECT_FALSE(active("uiMain/btnFit/icon"));
  ASSERT_TRUE(tap("uiMain/btnFit"));
  EXPECT_FALSE(cam().IsFitted());
  EXPECT_EQ(ortho().position, before);
  EXPECT_FLOAT_EQ(ortho().orthographicSize, 10);
  EXPECT_TRUE(active("uiMain/btnFit/icon"));
}

TEST_F(FitTest, TheSliderOrATapOnTheTreeLeavesTheWholeTreeView) {
  cam().FitWholeTree();
  slider().setValue(0.5f);
  EXPECT_FALSE(cam().IsFitted());
  EXPECT_FLOAT_EQ(ortho().orthographicSize, 15);
  step();
  EXPECT_TRUE(active("uiMain/btnFit/icon"));

  // A tap on the tree in the whole view zooms in on that spot.
  cam().FitWholeTree();
  eng::Rect vp = ortho().viewport();
  eng::Vec2 at{vp.x + vp.w * 0.8f, vp.y + vp.h * 0.9f};  // below the members
  eng::Vec3 spot = ortho().screenToWorld(at);
  engine().input().pointerPress(at);
  step();
  engine().input().pointerRelease(at);
  step();
  EXPECT_FALSE(cam().IsFitted());
  EXPECT_FLOAT_EQ(ortho().orthographicSize, 15);
  EXPECT_NEAR(ortho().position.x, spot.x, 1e-3);
  EXPECT_NEAR(ortho().position.z, spot.z, 1e-3);
}

TEST_F(CameraTest, GlideToAMemberTakesAThirdOfASecond) {
  rootNode()->ShowChildToWorld();
  rootNode()->ShowChildToWorld();
  eng::Node* target = rootNode()->_ChildFamily.back()->node();
  int arrived = 0;
  cam().MoveToRolePoint(target, [&] { ++arrived; });
  step(4);
  EXPECT_EQ(arrived, 0);
  EXPECT_GT(ortho().position.x, 0);
  step(6);
  EXPECT_EQ(arrived, 1);
  eng::Vec3 t = target->worldPosition();
  EXPECT_EQ(ortho().position, (eng::Vec3{t.x, 10, t.z}));
  int none = 0;
  cam().MoveToRolePoint(nullptr, [&] { ++none; });
  EXPECT_EQ(none, 1);
}

// --- tapping a member node

class TapTest : public CameraTest {
 public:
  void press(eng::Vec2 p) {
    engine().input().pointerPress(p);
    step();
  }
  void release(eng::Vec2 p) {
    engine().input().pointerRelease(p);
    step();
  }
};

// The panel holds the clock while it is open; closing it must let the clock
// run again (a clock left standing would look like a hung game).
TEST_F(TapTest, TapOnAMemberOpensItsPanelAndClosingItLetsTheClockRun) {
  MainSystem::Instance().isPaused = false;
  eng::Vec2 at = screenOf(rootNode()->node());
  press(at);
  EXPECT_TRUE(rootNode()->isTouch);
  release(at);
  EXPECT_FALSE(rootNode()->isTouch);
  ASSERT_TRUE(active("uiFamilyInfoTip"));
  EXPECT_EQ(label("uiFamilyInfoTip/roleback/title/titleName"), founder().Name);
  EXPECT_TRUE(MainSystem::Instance().isPaused);
  const int day = MainSystem::Instance().Timeday;
  step(3);
  EXPECT_EQ(MainSystem::Instance().Timeday, day);
  ASSERT_TRUE(tap("uiFamilyInfoTip/roleback/btnClose"));
  ASSERT_TRUE(stepUntil([&] { return !active("uiFamilyInfoTip"); }, 60));
  EXPECT_FALSE(MainSystem::Instance().isPaused);
  step();
  EXPECT_NE(MainSystem::Instance().Timeday, day);
}

TEST_F(TapTest, PressMoveReleaseIsADragNotATap) {
  MainSystem::Instance().isPaused = false;
  eng::Vec2 at = screenOf(rootNode()->node());
  press(at);
  engine().input().pointerMove({at.x + 6, at.y});
  step();
  EXPECT_TRUE(rootNode()->isDragging);
  release({at.x + 6, at.y});
  EXPECT_FALSE(MainSystem::Instance().isPaused);
  EXPECT_FALSE(log().contains("member info panel")) << "a drag asks for no panel";
}

TEST_F(TapTest, NodesUnderTheScreensBarsIgnoreTaps) {
  MainSystem::Instance().isPaused = false;
  float h = engine().graphics().outputSize().y;
  for (float fromBottom : {0.10f, 0.86f}) {
    // Put the camera so the founder sits at that height.
    eng::Vec3 p = rootNode()->node()->worldPosition();
    eng::Vec2 want{360, h * (1 - fromBottom)};
    eng::Vec3 under = ortho().screenToWorld(want);
    cam().UpdataDragPoint(p.x - under.x, 0, p.z - under.z);
    eng::Vec2 at = screenOf(rootNode()->node());
    ASSERT_NEAR(at.y, want.y, 0.5f);
    press(at);
    release(at);
    EXPECT_FALSE(rootNode()->isTouch);
    EXPECT_FALSE(MainSystem::Instance().isPaused) << fromBottom;
  }
}

// Whatever the camera can see is drawn, also while it glides: culling only
// ever leaves out what is off screen. Culling is done as a frame is drawn.
TEST_F(CameraTest, EverythingInViewIsDrawnWhileTheCameraGlides) {
  for (int i = 0; i < 12; ++i) rootNode()->ShowChildToWorld();
  step();
  auto check = [&] {
    engine().render();
    eng::Rect vp = ortho().viewport();
    float ppu = ortho().pixelsPerUnit();
    int culled = 0;
    for (const auto& e : fm()._DicFamily) {
      Family* f = e.node->getComponent<Family>();
      eng::Vec2 s = screenOf(e.node);
      // The node's picture and labels reach about 1.6 units from its centre.
      bool visible = s.x > vp.x - 1.6f * ppu && s.x < vp.x + vp.w + 1.6f * ppu && s.y > vp.y - 1.6f * ppu &&
                     s.y < vp.y + vp.h + 1.6f * ppu;
      if (visible) {
        EXPECT_FALSE(f->culled) << e.id;
      }
      culled += f->culled;
    }
    return culled;
  };
  EXPECT_GT(check(), 0);  // a row of twelve is wider than the screen
  eng::Node* far = rootNode()->_ChildFamily.back()->node();
  cam().MoveToRolePoint(far, {});
  for (int i = 0; i < 12; ++i) {
    step();
    check();
  }
}

}  // namespace
}  // namespace hl::test
