/*
 * Turns each frame's Input into presses, drags, clicks, scrolling and typing for a single pointer.
 * press() finds the node under the pointer and bubbles up to the nearest pointer and drag targets;
 * press_ holds them for move() and release(). Handlers can remove nodes or replace the press, so
 * targets are kept as Refs that are looked up again after callbacks, and move() and release() hold
 * their own share of the press.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/world/Collider.h"
#include "engine/world/OrthoCamera.h"

namespace eng {

namespace {

// A component found while bubbling, checked for life before each use.
struct Ref {
  std::weak_ptr<NodeToken> token;
  Component* comp = nullptr;
  Component* get() const {
    auto t = token.lock();
    if (!t || !t->alive || !t->node || !comp) return nullptr;
    // The node can outlive the component, so being alive is not enough: it must still hold this
    // one.
    return t->node->hasComponent(comp) ? comp : nullptr;
  }
  Node* node() const { return get() ? token.lock()->node : nullptr; }
};

template <class I>
I* as(const Ref& r) {
  return dynamic_cast<I*>(r.get());
}

// Nearest pointer and drag targets from `hit` up to the root.
void bubble(Node* hit, Ref& pointer, Ref& drag) {
  // The two targets are searched for separately and may sit on different nodes. A Button under a
  // parent with a DragHandler takes the press while the parent takes the drag. A target once found
  // is not replaced by one further up.
  for (Node* n = hit; n; n = n->parent()) {
    for (auto& c : n->components()) {
      if (!c->enabled) continue;
      if (!pointer.comp)
        if (auto* p = dynamic_cast<IPointerTarget*>(c.get()); p && p->acceptsPointer()) pointer = {n->token(), c.get()};
      if (!drag.comp)
        if (auto* d = dynamic_cast<IDragTarget*>(c.get()); d && d->acceptsDrag()) drag = {n->token(), c.get()};
    }
    if (pointer.comp && drag.comp) return;
  }
}

bool isRaycastTarget(const Node& n) {
  for (auto& c : n.components()) {
    if (!c->enabled) continue;
    if (auto* i = dynamic_cast<Image*>(c.get()); i && i->raycastTarget) return true;
    if (auto* t = dynamic_cast<Text*>(c.get()); t && t->raycastTarget) return true;
  }
  return false;
}

void raycastNode(const Node& n, const Affine2& parentM, const Rect& parentLocal, Vec2 p, bool clipped,
                 Rect clipRect, Node*& best) {
  // Walks the tree depth first and lets later hits overwrite best, so a child wins over its parent
  // and a later sibling over an earlier one. An inactive node hides its whole subtree, but a child
  // outside its parent's rectangle can still be hit.
  if (!n.activeSelf() || n.destroyPending()) return;
  Rect local = layout::localRectFromParent(n, parentLocal);
  Affine2 m = parentM * layout::localToParent(n, parentLocal);
  // A node scaled to zero has no inverse, so the point can't be brought into its local space. The
  // clip is tested in canvas space, the rectangle in local space.
  if (isRaycastTarget(n) && m.invertible() && (!clipped || clipRect.contains(p))) {
    Vec2 q = m.inverse().apply(p);
    if (q.x >= local.x && q.x <= local.x + local.w && q.y >= local.y && q.y <= local.y + local.h)
      best = const_cast<Node*>(&n);
  }
  // This comes after the node's own test, so the clip limits only its descendants. Nested views
  // intersect their clips; both values are passed by copy, so siblings are unaffected.
  if (auto* sv = n.getComponent<ScrollView>(); sv && sv->enabled && sv->clip) {
    if (Node* v = sv->viewport()) {
      Rect b = layout::canvasBounds(*v);
      clipRect = clipped ? b.intersected(clipRect) : b;
      clipped = true;
    }
  }
  for (auto& ch : n.children()) raycastNode(*ch, m, local, p, clipped, clipRect, best);
}

}  // namespace

struct EventSystem::Press {
  bool onCanvas = false;
  Ref pointer;
  Ref drag;
  Vec2 startScreen, lastScreen, startCanvas, lastCanvas;
  bool dragging = false;
  float wander = 0;  // furthest distance from the press point
};

EventSystem::EventSystem(Engine& engine) : engine_(engine) {}

Node* EventSystem::raycastCanvas(Vec2 screen) const {
  Node& canvas = engine_.canvas();
  Vec2 p = engine_.screenToCanvas(screen);
  Node* best = nullptr;
  raycastNode(canvas, Affine2{}, layout::rootParentRect(canvas), p, false, {}, best);
  return best;
}

Vec2 EventSystem::screenPointOf(const Node& node) const { return engine_.canvasToScreen(layout::canvasCenter(node)); }

bool EventSystem::isPointerOverUI() const {
  // A press that began on the canvas counts as over the UI while held, even when it has been
  // dragged off every node.
  if (press_ && press_->onCanvas && engine_.input().pointerHeld()) return true;
  return raycastCanvas(engine_.input().pointerPosition()) != nullptr;
}

InputField* EventSystem::focusedField() const {
  auto t = focus_.lock();
  // focusField_ is a raw pointer, so the token and the node are checked before it is used. A field
  // that ended its own edit also counts as not focused.
  if (!t || !t->alive || !t->node || !focusField_ || !t->node->hasComponent(focusField_)) return nullptr;
  return focusField_->focused() ? focusField_ : nullptr;
}

void EventSystem::clearFocus() {
  if (InputField* f = focusedField()) f->endEdit();
  focus_.reset();
  focusField_ = nullptr;
}

PointerEvent EventSystem::makeEvent(Vec2 screen) const {
  PointerEvent e;
  e.screen = screen;
  e.canvas = engine_.screenToCanvas(screen);
  if (press_) {
    e.pressCanvas = press_->startCanvas;
    // Moves are measured from the last position stored in press_; without a press they keep their
    // defaults.
    e.delta = e.canvas - press_->lastCanvas;
    e.screenDelta = screen - press_->lastScreen;
  }
  return e;
}

void EventSystem::press(Vec2 screen) {
  press_ = std::make_shared<Press>();
  Press& p = *press_;
  p.startScreen = p.lastScreen = screen;
  p.startCanvas = p.lastCanvas = engine_.screenToCanvas(screen);
  Node* hit = raycastCanvas(screen);
  if (hit) {
    // The canvas is asked first, so UI blocks the colliders behind it.
    p.onCanvas = true;
  } else if (Collider* c = engine_.camera().raycast(screen)) {
    hit = c->node();
  }
  if (hit) bubble(hit, p.pointer, p.drag);
  // A press elsewhere ends the edit of a focused field.
  if (InputField* f = focusedField(); f && as<InputField>(p.pointer) != f) clearFocus();
  PointerEvent e = makeEvent(screen);
  e.hit = hit;
  if (auto* t = as<IPointerTarget>(p.pointer)) t->pointerDown(e);
  if (!press_) return;
  // press_ is read again because pointerDown() may have ended it. A drag that starts at once keeps
  // its pointer target, which still gets pointerUp() on release, but no click.
  if (auto* d = as<IDragTarget>(press_->drag); d && d->dragsImmediately()) {
    press_->dragging = true;
    d->beginDrag(e);
  }
}

void EventSystem::move(Vec2 screen) {
  if (!press_) return;
  auto keep = press_;
  Press& p = *keep;
  Vec2 canvas = engine_.screenToCanvas(screen);
  if (canvas == p.lastCanvas) return;
  // The furthest distance is kept, so moving 30 units away and back still counts as 30 when
  // release() decides on a click.
  p.wander = std::max(p.wander, (canvas - p.startCanvas).length());
  IDragTarget* d = as<IDragTarget>(p.drag);
  if (!p.dragging && d && (canvas - p.startCanvas).length() > dragThreshold) {
    p.dragging = true;
    PointerEvent begin = makeEvent(screen);
    d->beginDrag(begin);
    // The press look ends when the finger turns out to be scrolling.
    if (auto* t = as<IPointerTarget>(p.pointer)) t->pointerUp(begin);
    // With no pointer target left, release() sends neither a second pointerUp() nor a click.
    p.pointer = {};
    // The move that crossed the threshold counts from the press point.
    p.lastCanvas = p.startCanvas;
    p.lastScreen = p.startScreen;
  }
  // The target is looked up again, as beginDrag() may have removed it. Pressed at x 100, seen at
  // 104 and crossing the threshold at 112, the first drag has a delta of 12, not 8.
  if (p.dragging && (d = as<IDragTarget>(p.drag))) {
    PointerEvent e = makeEvent(screen);
    d->drag(e);
  }
  // Stored only after the handlers ran, since makeEvent() measures from these values.
  p.lastCanvas = canvas;
  p.lastScreen = screen;
}

void EventSystem::release(Vec2 screen) {
  if (!press_) return;
  auto keep = press_;  // handlers may start a new press
  Press& p = *keep;
  PointerEvent e = makeEvent(screen);
  IPointerTarget* target = as<IPointerTarget>(p.pointer);
  Component* targetComp = p.pointer.get();
  if (target) target->pointerUp(e);
  if (p.dragging) {
    if (auto* d = as<IDragTarget>(p.drag)) d->endDrag(e);
  } else if (target && p.wander <= clickSlop) {
    // Click only when the release lands on the same handler.
    Node* hit = p.onCanvas ? raycastCanvas(screen) : nullptr;
    if (!p.onCanvas)
      if (Collider* c = engine_.camera().raycast(screen)) hit = c->node();
    Ref up, ignored;
    if (hit) bubble(hit, up, ignored);
    // The target was alive before pointerUp(), which may have removed it, so it is checked again
    // before the click.
    if (up.get() == targetComp && as<IPointerTarget>(p.pointer)) {
      e.hit = hit;
      target->pointerClick(e);
      if (auto* f = dynamic_cast<InputField*>(targetComp); f && f->focused() && p.pointer.get()) {
        // Remembered only when the field reports focus after its click; update() then sends typed
        // text there.
        focus_ = p.pointer.token;
        focusField_ = f;
      }
    }
  }
  // A press started by a handler is a different object and must survive this.
  if (press_ == keep) press_.reset();
}

void EventSystem::update() {
  Input& in = engine_.input();
  Vec2 pos = in.pointerPosition();
  if (in.pointerDown()) press(pos);
  // Down and up can fall in the same frame, and then all three steps run, so a quick tap still
  // clicks. Moving before the release lets the final position count as wander or drag.
  if (press_ && (in.pointerHeld() || in.pointerUp())) move(pos);
  if (in.pointerUp()) release(pos);

  if (in.wheel() != 0) {
    if (Node* hit = raycastCanvas(pos)) {
      // The wheel goes to the nearest enabled ScrollView above the hit node, whether or not a
      // press is going on.
      for (Node* n = hit; n; n = n->parent())
        if (auto* sv = n->getComponent<ScrollView>(); sv && sv->enabled) {
          // A wheel step of 1 with wheelStep 40 gives y -40; x is filled in only for a view that
          // scrolls just horizontally.
          sv->scrollBy({sv->horizontal && !sv->vertical ? in.wheel() * sv->wheelStep : 0,
                        -in.wheel() * sv->wheelStep});
          break;
        }
    }
  }

  if (InputField* f = focusedField()) {
    // Backspaces are applied before the frame's text, whatever order they were typed in. Enter
    // comes last, so that text still reaches the field before the edit ends.
    for (int i = 0; i < in.backspaces(); ++i) f->backspace();
    if (!in.textTyped().empty()) f->typeText(in.textTyped());
    if (in.enterPressed()) clearFocus();
  }
}

}  // namespace eng
