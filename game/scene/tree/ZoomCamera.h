#pragma once
// The camera over the family tree: zoom, pan, recentre on the root and the
// short glide to the member an event happens to. It drives the engine's
// orthographic camera from its own node's position.
#include <cstdint>
#include <functional>

#include "engine/core/Math.h"
#include "game/scene/GameContext.h"

namespace hl {

class ZoomCamera : public Singleton<ZoomCamera> {
 public:
  const char* typeName() const override { return "ZoomCamera"; }

  float minFOV = 10;
  float maxFOV = 26;
  float moveSpeed = 25;
  eng::Vec3 InitialPos{0, 10, 0};
  eng::Vec3 backgroundInitialPos{0, -50, 0};
  eng::Node* backgroundgame = nullptr;
  int progressmax = 100;
  float moveDuration = 0.7f;
  bool isDragging = false;
  eng::Vec2 mouseOffset;

  void onCreate() override;
  void update(float dt) override;

  // v: the zoom slider in percent, 0..100.
  void ResettingCameraFieldOfView(float v);
  void UpdataDragPoint(float x, float y, float z);
  void ResettingCameraInitialPoint();
  void MoveToRolePoint(eng::Node* member, std::function<void()> action);

  // The orthographic size a zoom percentage gives.
  float SizeForZoom(float v) const;
  eng::Vec3 Position() const;

  // Beyond the zoom slider's range: the whole tree in view, centred, and back
  // to the view it left. A zoom from the slider, the wheel or a pinch also
  // leaves the whole-tree view (at the slider's zoom, where the camera is).
  void FitWholeTree();
  void ReturnFromFit();
  // From the whole-tree view to the slider's zoom, centred on a point of the tree.
  void ZoomInAt(eng::Vec3 world);
  bool IsFitted() const { return fitted_; }
  // The orthographic size and centre that show every member with a margin, for
  // a view of the camera's present shape.
  static float FitSize(eng::Vec2 treeMin, eng::Vec2 treeMax, eng::Rect view, float wholeHeight, float atLeast);

 private:
  void SetPosition(eng::Vec3 camera, eng::Vec3 background);
  void Sync();
  uint64_t glide_ = 0;  // the tween of the glide, 0 when none
  float syncedSize_ = 0;
  bool fitted_ = false;
  eng::Vec3 beforeFit_;        // the camera's place before the whole-tree view
  float beforeFitSize_ = 0;
  eng::Vec2 pressAt_;          // where a drag on the tree began, screen pixels
  float pressWander_ = 0;      // how far it has moved since
};

// Zoom by pinching (two touches) and by the mouse wheel, through the zoom
// slider of the main screen so its label and bar follow.
class TouchMapSelect : public eng::Cloneable<TouchMapSelect, eng::Behaviour> {
 public:
  const char* typeName() const override { return "TouchMapSelect"; }

  eng::Vec2 touch1Pos, touch2Pos;
  float prevDistance = -1;           // < 0: no last distance
  eng::Node* uiScrollbar = nullptr;  // the zoom slider
  const char* sliderPath = "uiMain/zoom/uiScrollMaxOrMin";

  void update(float dt) override;
  // Moves the slider by `step` (0..1 clamped) and applies it.
  void StepZoom(float step);

 private:
  eng::Node* Slider();
  bool hooked_ = false;
  float ownValue_ = 1;  // the zoom when there is no slider
};

}  // namespace hl
