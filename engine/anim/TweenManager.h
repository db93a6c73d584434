#pragma once
// Value tweens: move (local position), scale, rotate, colour/alpha of a Graphic,
// and counters (a float handed to a setter). A tween dies silently with its
// target node; it runs on game time unless made real-time.
//
//   auto& t = engine.tweens().scale(node, {1, 1, 1}, 0.4f).setEase(Ease::OutQuad).onComplete(fn);
//   t.then(engine.tweens().move(node, to, 0.2f));  // the second starts when the first ends
//
// The returned reference is valid until the tween finishes; keep id() to refer
// to it later.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/Ease.h"
#include "engine/core/Math.h"

namespace eng {

class Node;
class Graphic;
class Component;
struct NodeToken;
class TweenManager;

using TweenId = uint64_t;

class Tween {
 public:
  Tween& setEase(Ease e) { ease_ = e; return *this; }
  Tween& setDelay(float seconds) { delay_ = seconds; return *this; }
  Tween& setRealTime(bool real = true) { realTime_ = real; return *this; }
  Tween& onComplete(std::function<void()> fn) { onComplete_ = std::move(fn); return *this; }
  // `next` waits until this one completes (and dies with it when it is killed).
  Tween& then(Tween& next);
  TweenId id() const { return id_; }
  Node* target() const;

 private:
  friend class TweenManager;
  TweenId id_ = 0;
  std::weak_ptr<NodeToken> token_;
  bool hasTarget_ = false;
  const Component* component_ = nullptr;
  Ease ease_ = Ease::Linear;
  float duration_ = 0;
  float delay_ = 0;
  float elapsed_ = 0;
  bool realTime_ = false;
  bool started_ = false;
  bool waiting_ = false;  // chained: started by its predecessor
  bool dead_ = false;
  std::function<void()> begin_;         // captures the start value
  std::function<void(float)> apply_;    // eased 0..1
  std::function<void()> onComplete_;
  std::vector<TweenId> next_;
};

class TweenManager {
 public:
  Tween& move(Node* node, Vec3 to, float seconds);
  Tween& moveFrom(Node* node, Vec3 from, Vec3 to, float seconds);
  Tween& scale(Node* node, Vec3 to, float seconds);
  Tween& rotate(Node* node, float toDegrees, float seconds);
  Tween& color(Graphic* g, Color to, float seconds);
  Tween& alpha(Graphic* g, float to, float seconds);
  // `owner` may be null: the counter then lives until done.
  Tween& counter(Node* owner, float from, float to, float seconds, std::function<void(float)> setter);

  // Advances every tween (called once a frame by the engine).
  void update(float gameDelta, float realDelta);
  // complete = true jumps to the end and runs the completion callbacks.
  void kill(TweenId id, bool complete = false);
  void killTweensOf(const Node* node, bool complete = false);
  // Called when a component goes away so no tween touches it afterwards.
  void forgetComponent(const Component* c);
  bool isActive(TweenId id) const;
  size_t activeCount() const;
  void clear();

 private:
  Tween& add(Node* target, float seconds);
  Tween* findTween(TweenId id) const;
  void finish(Tween& t, bool runCallbacks);
  std::vector<std::unique_ptr<Tween>> tweens_;
  TweenId nextId_ = 1;
};

}  // namespace eng
