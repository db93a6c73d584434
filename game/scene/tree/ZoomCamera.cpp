/*
 * Moves the orthographic camera over the family tree and turns pointer, pinch and wheel input into
 * pans and zooms. The camera's place is kept in this component's node; SetPosition writes it, and
 * Sync copies it to the engine's camera and culls the tree again. Zoom is written straight to the
 * camera's orthographic size, which Sync compares with the last size it saw. The whole-tree view
 * remembers the place and size it replaced, and setting a slider zoom ends it. Pinch and wheel
 * steps go through the slider when there is one, and its listener applies the zoom.
 */
#include "game/scene/tree/ZoomCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/anim/TweenManager.h"
#include "engine/scene/Node.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Slider.h"
#include "engine/world/OrthoCamera.h"
#include "game/model/GameConfigSetting.h"
#include "game/scene/tree/FamilyMgr.h"

namespace hl {

using GC = GameConfigSetting;

namespace {
eng::Engine& eng_() { return GameContext::current().engine(); }
}  // namespace

void ZoomCamera::onCreate() {
  if (!node()->getComponent<TouchMapSelect>()) node()->addComponent<TouchMapSelect>();
  node()->scale = {1, 1, 1};
  SetPosition(InitialPos, backgroundInitialPos);
  eng_().camera().orthographicSize = minFOV;
}

eng::Vec3 ZoomCamera::Position() const { return node()->position; }

void ZoomCamera::Sync() {
  eng::OrthoCamera& cam = eng_().camera();
  // Without this exit the whole tree would be culled again each frame, as update calls Sync every
  // time.
  if (cam.position == node()->position && cam.orthographicSize == syncedSize_) return;
  // The camera must have its new position before CullToView, which reads the view from it.
  cam.position = node()->position;
  syncedSize_ = cam.orthographicSize;
  FamilyMgr::Instance().CullToView();
}

void ZoomCamera::SetPosition(eng::Vec3 camera, eng::Vec3 background) {
  node()->position = camera;
  if (backgroundgame) backgroundgame->position = background;
  Sync();
}

float ZoomCamera::SizeForZoom(float v) const {
  // With the default minFOV of 10, zoom 100 gives 10, 50 gives 15 and 0 gives 20: a higher
  // percentage shows less of the tree.
  return std::clamp(minFOV + minFOV * (100 - v) / 100, minFOV, maxFOV);
}

void ZoomCamera::ResettingCameraFieldOfView(float v) {
  // Setting a zoom ends the whole-tree view, so a later ReturnFromFit does nothing.
  fitted_ = false;
  progressmax = static_cast<int>(v);
  eng_().camera().orthographicSize = SizeForZoom(v);
  Sync();
}

float ZoomCamera::FitSize(eng::Vec2 lo, eng::Vec2 hi, eng::Rect view, float wholeHeight, float atLeast) {
  if (view.w <= 0 || view.h <= 0) return atLeast;
  // What a view shows across is view / ppu with ppu = wholeHeight / (2 size).
  const float halfW = (hi.x - lo.x) * 0.5f, halfH = (hi.y - lo.y) * 0.5f;
  // The tighter direction decides. For a tree of 20 by 16 units, a 500 by 800 view and a
  // wholeHeight of 1000, the width needs 10 * 1000 / 500 = 20 and the height 8 * 1000 / 800 = 10,
  // so the size is 20.
  return std::max({atLeast, halfW * wholeHeight / view.w, halfH * wholeHeight / view.h});
}

void ZoomCamera::FitWholeTree() {
  FamilyMgr& fm = FamilyMgr::Instance();
  if (fm._DicFamily.empty()) return;
  // A member's picture, name plate and spouse reach about this far from its centre.
  constexpr float kMargin = 3.0f;
  // Starts as an inside-out box that the first member's bounds replace; if no entry has a node it
  // stays inverted and the check after the loop leaves the camera alone. The y here holds the
  // plane's z.
  eng::Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
  for (const auto& e : fm._DicFamily) {
    if (!e.node) continue;
    eng::Vec3 p = e.node->worldPosition();
    lo = {std::min(lo.x, p.x - kMargin), std::min(lo.y, p.z - kMargin)};
    hi = {std::max(hi.x, p.x + kMargin), std::max(hi.y, p.z + kMargin)};
  }
  if (lo.x > hi.x) return;
  eng::OrthoCamera& cam = eng_().camera();
  // Remembered only on entering the view: fitting again while fitted must not overwrite the place
  // to return to with the fitted one.
  if (!fitted_) {
    beforeFit_ = node()->position;
    beforeFitSize_ = cam.orthographicSize;
  }
  // A glide still running would pull the camera away from the centre set below.
  if (glide_) eng_().tweens().kill(glide_);
  glide_ = 0;
  cam.orthographicSize = FitSize(lo, hi, cam.viewport(), eng_().canvasViewport().h, minFOV);
  eng::Vec3 centre{(lo.x + hi.x) * 0.5f, InitialPos.y, (lo.y + hi.y) * 0.5f};
  SetPosition(centre, {centre.x, backgroundInitialPos.y, centre.z});
  fitted_ = true;
}

void ZoomCamera::ReturnFromFit() {
  if (!fitted_) return;
  fitted_ = false;
  eng_().camera().orthographicSize = beforeFitSize_;
  SetPosition(beforeFit_, {beforeFit_.x, backgroundInitialPos.y, beforeFit_.z});
}

void ZoomCamera::ZoomInAt(eng::Vec3 world) {
  // Goes first, as it leaves the whole-tree view and restores the slider's zoom; the centring then
  // happens at that size.
  ResettingCameraFieldOfView(static_cast<float>(progressmax));
  SetPosition({world.x, InitialPos.y, world.z}, {world.x, backgroundInitialPos.y, world.z});
}

void ZoomCamera::UpdataDragPoint(float x, float y, float z) {
  eng::Vec3 d{x, y, z};
  SetPosition(node()->position + d, backgroundgame ? backgroundgame->position + d : eng::Vec3{});
}

void ZoomCamera::ResettingCameraInitialPoint() {
  FamilyMgr& fm = FamilyMgr::Instance();
  if (fm.RootRoleObject) {
    eng::Vec3 r = fm.RootRoleObject->worldPosition();
    SetPosition({r.x, InitialPos.y, r.z}, {r.x, backgroundInitialPos.y, r.z});
  } else {
    SetPosition(InitialPos, backgroundInitialPos);
  }
}

// Glides to the member, or jumps there when the animation is switched off, and then runs the
// action. A null member runs the action at once, so a caller waiting for it is not held up.
void ZoomCamera::MoveToRolePoint(eng::Node* member, std::function<void()> action) {
  if (!member) {
    if (action) action();
    return;
  }
  // A member the event happens to is shown at the slider's zoom, not as a dot
  // of the whole tree.
  if (fitted_) ResettingCameraFieldOfView(static_cast<float>(progressmax));
  eng::Vec3 p = member->worldPosition();
  eng::Vec3 to{p.x, InitialPos.y, p.z};
  eng::Vec3 bgTo{p.x, backgroundInitialPos.y, p.z};
  eng::TweenManager& tw = eng_().tweens();
  if (glide_) tw.kill(glide_);
  glide_ = 0;
  if (!GC::OpenCameraMoveToTargetAnim) {
    SetPosition(to, bgTo);
    if (action) action();
    return;
  }
  eng::Vec3 from = node()->position;
  eng::Vec3 bgFrom = backgroundgame ? backgroundgame->position : eng::Vec3{};
  auto& t = tw.counter(node(), 0, 1, GC::CameraMoveToTargetTime, [this, from, to, bgFrom, bgTo](float k) {
    SetPosition(eng::Vec3::lerp(from, to, k), eng::Vec3::lerp(bgFrom, bgTo, k));
  });
  t.onComplete([this, to, bgTo, action] {
    // Cleared before the action runs: the action may start another glide, whose id would be lost
    // if this came afterwards.
    glide_ = 0;
    SetPosition(to, bgTo);
    if (action) action();
  });
  glide_ = t.id();
}

void ZoomCamera::update(float) {
  eng::Engine& e = eng_();
  eng::Input& in = e.input();
  // A drag that starts on the tree's background, not on a panel or a member,
  // pans the camera so that the tree follows the finger.
  if (in.pointerDown()) {
    bool blocked = e.events().isPointerOverUI() || GameContext::current().links().DialogOpen() ||
                   !e.camera().viewport().contains(in.pointerPosition());
    FamilyMgr& fm = FamilyMgr::Instance();
    if (!blocked && !(fm.PressedMemberNode())) {
      isDragging = true;
      // Both points start at the press: mouseOffset advances each frame to give the step, while
      // pressAt_ stays put to measure the wander.
      mouseOffset = pressAt_ = in.pointerPosition();
      pressWander_ = 0;
    }
  }
  // Keeps the largest distance reached, so a drag that returns to its starting point does not
  // count as a tap.
  if (isDragging) pressWander_ = std::max(pressWander_, (in.pointerPosition() - pressAt_).length());
  // In the whole-tree view a tap on the tree zooms in there, to find a member.
  constexpr float kTapSlop = 12;  // screen pixels
  // Has to come before isDragging is cleared at the end of the frame, since the release is what
  // completes the tap.
  if (isDragging && in.pointerUp() && fitted_ && pressWander_ <= kTapSlop)
    ZoomInAt(e.camera().screenToWorld(in.pointerPosition()));
  if (isDragging && in.pointerHeld()) {
    eng::Vec2 p = in.pointerPosition();
    eng::Vec2 delta = p - mouseOffset;
    mouseOffset = p;
    float ppu = e.camera().pixelsPerUnit();
    // The world follows the finger: the screen's y runs down, the plane's z up.
    const float k = GC::MouseSlideSpeed / ppu;
    // If MouseSlideSpeed were 1, a finger moving 100 pixels right at 50 pixels per unit would
    // shift the camera by -2 in x, so the tree appears to move right.
    if ((delta.x != 0 || delta.y != 0) && ppu > 0) UpdataDragPoint(-delta.x * k, 0, delta.y * k);
  }
  if (in.pointerUp() || !in.pointerHeld()) isDragging = false;
  // Also catches a size or position that was changed without going through SetPosition.
  Sync();
}

// ---------------------------------------------------------------- pinch and wheel

eng::Node* TouchMapSelect::Slider() {
  // Searched again on later calls until the slider exists; hooked_ keeps the listener from being
  // added twice.
  if (!uiScrollbar) uiScrollbar = GameContext::current().engine().canvas().find(sliderPath);
  if (uiScrollbar && !hooked_) {
    if (auto* s = uiScrollbar->getComponent<eng::Slider>()) {
      hooked_ = true;
      // Applying the zoom is idempotent, so this is safe beside the main
      // view's own listener.
      s->onValueChanged.push_back(
          [](float v) { ZoomCamera::Instance().ResettingCameraFieldOfView(std::trunc(v * 100)); });
    }
  }
  return uiScrollbar;
}

void TouchMapSelect::StepZoom(float step) {
  eng::Node* n = Slider();
  auto* s = n ? n->getComponent<eng::Slider>() : nullptr;
  // Steps stop at the ends: 0.95 + 0.1 gives 1. Without a slider, ownValue_ carries the zoom from
  // one step to the next.
  float v = std::clamp((s ? s->value() : ownValue_) + step, 0.0f, 1.0f);
  ownValue_ = v;
  if (s)
    s->setValue(v);
  else
    ZoomCamera::Instance().ResettingCameraFieldOfView(std::trunc(v * 100));
}

void TouchMapSelect::update(float) {
  eng::Engine& e = GameContext::current().engine();
  if (GameContext::current().links().DialogOpen()) return;
  eng::Input& in = e.input();
  if (in.touchCount() == 2) {
    touch1Pos = in.touch(0).position;
    touch2Pos = in.touch(1).position;
    float dist = (touch1Pos - touch2Pos).length();
    // Only the direction of the change counts, not its amount. The first frame with two touches
    // just records the distance, because prevDistance is still negative.
    if (prevDistance >= 0 && dist != prevDistance) StepZoom(dist > prevDistance ? 0.1f : -0.1f);
    prevDistance = dist;
  } else {
    // Forgotten when the pinch ends, so the next one is not compared with the old finger distance.
    prevDistance = -1;
  }
  if (in.wheel() != 0 && !e.events().isPointerOverUI()) StepZoom(in.wheel() > 0 ? 0.1f : -0.1f);
}

}  // namespace hl
