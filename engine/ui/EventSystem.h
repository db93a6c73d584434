#pragma once
// Pointer dispatch, once per frame: a press raycasts the canvas for the topmost
// raycast target and bubbles up to a handler; when the canvas has nothing there,
// the world is raycast through the camera. Click = press and release on the same
// handler without a drag. Drags go to the nearest drag target up the tree.
#include <memory>

#include "engine/core/Math.h"
#include "engine/ui/PointerEvents.h"

namespace eng {

class Engine;
class Node;
class InputField;
struct NodeToken;

class EventSystem {
 public:
  explicit EventSystem(Engine& engine);

  void update();

  // True while the pointer is over a canvas raycast target, or a press that began
  // on the canvas is held.
  bool isPointerOverUI() const;
  // Topmost active raycast target of the canvas under a screen point, or null.
  Node* raycastCanvas(Vec2 screenPoint) const;
  // Screen point (output pixels) of a canvas node's centre, for taps by path.
  Vec2 screenPointOf(const Node& canvasNode) const;
  InputField* focusedField() const;
  void clearFocus();

  float dragThreshold = 12;  // canvas units before a press becomes a drag
  float clickSlop = 40;      // a press that wandered further is no click

 private:
  void press(Vec2 screen);
  void move(Vec2 screen);
  void release(Vec2 screen);
  PointerEvent makeEvent(Vec2 screen) const;

  Engine& engine_;
  struct Press;
  std::shared_ptr<Press> press_;
  std::weak_ptr<NodeToken> focus_;
  InputField* focusField_ = nullptr;
};

}  // namespace eng
