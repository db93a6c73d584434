#pragma once
// Pointer input of one frame. The mouse counts as touch 0 while a button is held;
// real touches keep their own ids. Positions are output pixels (top-left origin).
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
  int id = 0;
  Vec2 position;
  Vec2 delta;  // since last frame
  TouchPhase phase = TouchPhase::Began;
};

class Input {
 public:
  // --- queried by the game and the UI
  int touchCount() const { return static_cast<int>(touches_.size()); }
  const Touch& touch(int i) const { return touches_[static_cast<size_t>(i)]; }
  const std::vector<Touch>& touches() const { return touches_; }
  Vec2 pointerPosition() const { return pointer_; }
  bool pointerDown() const { return down_; }      // went down this frame
  bool pointerHeld() const { return held_; }
  bool pointerUp() const { return up_; }          // went up this frame
  float wheel() const { return wheel_; }          // notches this frame, + away from the user
  const std::string& textTyped() const { return text_; }
  int backspaces() const { return backspaces_; }
  bool enterPressed() const { return enter_; }
  bool escapePressed() const { return escape_; }  // Escape, or a phone's back key

  // --- fed by the backend or a script, between frames
  void beginFrame();  // clears per-frame edges, ends released touches
  void pointerPress(Vec2 pos);
  void pointerMove(Vec2 pos);
  void pointerRelease(Vec2 pos);
  void touchPress(int id, Vec2 pos);
  void touchMove(int id, Vec2 pos);
  void touchRelease(int id, Vec2 pos);
  void addWheel(float notches) { wheel_ += notches; }
  void addText(const std::string& utf8) { text_ += utf8; }
  void addBackspace() { ++backspaces_; }
  void pressEnter() { enter_ = true; }
  void pressEscape() { escape_ = true; }

 private:
  Touch* find(int id);
  std::vector<Touch> touches_;
  Vec2 pointer_;
  bool down_ = false, held_ = false, up_ = false;
  float wheel_ = 0;
  std::string text_;
  int backspaces_ = 0;
  bool enter_ = false;
  bool escape_ = false;
  int pointerTouch_ = 0;  // touch that drives the pointer while held
};

}  // namespace eng
