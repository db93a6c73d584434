/*
 * Feeds mouse and finger events into one touch list and a single pointer that follows one touch at
 * a time. beginFrame() must run before a frame's events, since it clears the one-frame values they
 * fill.
 */
#include "engine/input/Input.h"

#include <algorithm>

namespace eng {

Touch* Input::find(int id) {
  for (auto& t : touches_)
    if (t.id == id) return &t;
  return nullptr;
}

void Input::beginFrame() {
  // Dropped here, not at release, so the frame of the release still sees the Ended touch.
  std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
  for (auto& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.delta = {};
  }
  down_ = up_ = false;
  wheel_ = 0;
  text_.clear();
  backspaces_ = 0;
  enter_ = false;
  escape_ = false;
}

void Input::touchPress(int id, Vec2 pos) {
  if (Touch* t = find(id)) {
    // A touch that ended and began again in one frame: a fresh press.
    t->position = pos;
    t->delta = {};
    t->phase = TouchPhase::Began;
  } else {
    touches_.push_back({id, pos, {}, TouchPhase::Began});
  }
  // The first finger drives the pointer, as the mouse does.
  if (!held_) {
    pointer_ = pos;
    down_ = true;
    held_ = true;
    pointerTouch_ = id;
  }
}

void Input::touchMove(int id, Vec2 pos) {
  if (Touch* t = find(id); t && t->phase != TouchPhase::Ended) {
    // Moves within a frame add up: x going 10, 13, 18 gives a delta of 8.
    t->delta = t->delta + (pos - t->position);
    t->position = pos;
    // A touch pressed this frame stays Began even if it moves.
    if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
  }
  if (held_ && pointerTouch_ == id) pointer_ = pos;
}

void Input::touchRelease(int id, Vec2 pos) {
  if (Touch* t = find(id)) {
    t->delta = t->delta + (pos - t->position);
    t->position = pos;
    t->phase = TouchPhase::Ended;
  }
  if (held_ && pointerTouch_ == id) {
    pointer_ = pos;
    held_ = false;
    // down_ stays set, so a tap within one frame reports both.
    up_ = true;
  }
}

void Input::pointerPress(Vec2 pos) { touchPress(0, pos); }

void Input::pointerMove(Vec2 pos) {
  // While another finger holds the pointer, touch 0 is absent or not the driver, so the mouse
  // cannot move it.
  if (held_)
    touchMove(0, pos);
  else
    pointer_ = pos;  // hover: no touch
}

void Input::pointerRelease(Vec2 pos) { touchRelease(0, pos); }

}  // namespace eng
