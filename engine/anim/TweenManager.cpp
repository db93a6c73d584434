/*
 * Creates value tweens, advances them each frame and ends them on completion, on a kill or when
 * their target goes. The factory methods go through add and fill in closures: begin_ reads a start
 * value that was not given, once the tween first runs, and apply_ writes the value for an eased
 * fraction. update and kill both end in finish, which releases or kills the chained tweens by id.
 * A finished tween is only marked dead; update drops it from the list after its pass, so indices
 * hold while callbacks run.
 */
#include "engine/anim/TweenManager.h"

#include <algorithm>

#include "engine/scene/Graphic.h"
#include "engine/scene/Node.h"

namespace eng {

// Null once the token has expired or is no longer marked alive; the weak pointer does not keep the
// token in existence.
Node* Tween::target() const {
  auto t = token_.lock();
  return t && t->alive ? t->node : nullptr;
}

Tween& Tween::then(Tween& next) {
  next.waiting_ = true;
  next_.push_back(next.id_);
  return *this;
}

Tween& TweenManager::add(Node* target, float seconds) {
  auto t = std::make_unique<Tween>();
  t->id_ = nextId_++;
  t->duration_ = std::max(0.0f, seconds);
  if (target) {
    t->token_ = target->token();
    // Tells a tween whose node has gone from one that never had a node, since target() is null for
    // both.
    t->hasTarget_ = true;
  }
  Tween& ref = *t;
  tweens_.push_back(std::move(t));
  return ref;
}

Tween& TweenManager::moveFrom(Node* node, Vec3 from, Vec3 to, float seconds) {
  Tween& t = add(node, seconds);
  t.apply_ = [&t, from, to](float k) {
    if (Node* n = t.target()) n->position = Vec3::lerp(from, to, k);
  };
  return t;
}

Tween& TweenManager::move(Node* node, Vec3 to, float seconds) {
  Tween& t = add(node, seconds);
  // Shared by both closures, since begin_ writes it and apply_ reads it. Reading the position at
  // the first run rather than here lets a chained move start where the previous one ended.
  auto from = std::make_shared<Vec3>();
  t.begin_ = [&t, from] {
    if (Node* n = t.target()) *from = n->position;
  };
  t.apply_ = [&t, from, to](float k) {
    if (Node* n = t.target()) n->position = Vec3::lerp(*from, to, k);
  };
  return t;
}

Tween& TweenManager::scale(Node* node, Vec3 to, float seconds) {
  Tween& t = add(node, seconds);
  auto from = std::make_shared<Vec3>();
  t.begin_ = [&t, from] {
    if (Node* n = t.target()) *from = n->scale;
  };
  t.apply_ = [&t, from, to](float k) {
    if (Node* n = t.target()) n->scale = Vec3::lerp(*from, to, k);
  };
  return t;
}

Tween& TweenManager::rotate(Node* node, float to, float seconds) {
  Tween& t = add(node, seconds);
  auto from = std::make_shared<float>();
  t.begin_ = [&t, from] {
    if (Node* n = t.target()) *from = n->rotation;
  };
  t.apply_ = [&t, from, to](float k) {
    if (Node* n = t.target()) n->rotation = *from + (to - *from) * k;
  };
  return t;
}

Tween& TweenManager::color(Graphic* g, Color to, float seconds) {
  Tween& t = add(g ? g->node() : nullptr, seconds);
  t.component_ = g;
  auto from = std::make_shared<Color>();
  t.begin_ = [g, from] { *from = g->color; };
  t.apply_ = [g, from, to](float k) { g->color = Color::lerp(*from, to, k); };
  return t;
}

Tween& TweenManager::alpha(Graphic* g, float to, float seconds) {
  Tween& t = add(g ? g->node() : nullptr, seconds);
  t.component_ = g;
  auto from = std::make_shared<float>();
  t.begin_ = [g, from] { *from = g->color.a; };
  t.apply_ = [g, from, to](float k) { g->color.a = *from + (to - *from) * k; };
  return t;
}

Tween& TweenManager::counter(Node* owner, float from, float to, float seconds, std::function<void(float)> setter) {
  Tween& t = add(owner, seconds);
  t.begin_ = [] {};
  t.apply_ = [from, to, setter = std::move(setter)](float k) {
    if (setter) setter(from + (to - from) * k);
  };
  return t;
}

Tween* TweenManager::findTween(TweenId id) const {
  for (auto& t : tweens_)
    if (t->id_ == id && !t->dead_) return t.get();
  return nullptr;
}

void TweenManager::finish(Tween& t, bool runCallbacks) {
  // Marked before any callback or recursion, so findTween no longer returns it and a cyclic chain
  // cannot recurse forever.
  t.dead_ = true;
  if (runCallbacks) {
    for (TweenId id : t.next_)
      if (Tween* n = findTween(id)) n->waiting_ = false;
    if (t.onComplete_) {
      auto fn = std::move(t.onComplete_);
      fn();
    }
  } else {
    // A killed tween takes the ones chained after it along.
    for (TweenId id : t.next_)
      if (Tween* n = findTween(id)) finish(*n, false);
  }
}

void TweenManager::update(float gameDelta, float realDelta) {
  // Index loop: callbacks may add tweens (they wait for the next frame).
  size_t count = tweens_.size();
  for (size_t i = 0; i < count && i < tweens_.size(); ++i) {
    Tween& t = *tweens_[i];
    if (t.dead_ || t.waiting_) continue;
    if (t.hasTarget_ && !t.target()) {
      t.dead_ = true;  // its node is gone: no callback
      continue;
    }
    float dt = t.realTime_ ? realDelta : gameDelta;
    if (t.delay_ > 0) {
      t.delay_ -= dt;
      if (t.delay_ > 0) continue;
      // Time beyond the delay counts towards the tween: with 0.1 left and a step of 0.25, delay_
      // becomes -0.15 and dt 0.15.
      dt = -t.delay_;
      t.delay_ = 0;
    }
    if (!t.started_) {
      t.started_ = true;
      if (t.begin_) t.begin_();
    }
    t.elapsed_ += dt;
    // A zero duration goes straight to 1, which also avoids the division.
    float k = t.duration_ <= 0 ? 1 : std::min(1.0f, t.elapsed_ / t.duration_);
    t.apply_(applyEase(t.ease_, k));
    // A successor released here can run in this same pass if it sits later in the list and was
    // there when the pass began.
    if (k >= 1) finish(*tweens_[i], true);
  }
  std::erase_if(tweens_, [](const std::unique_ptr<Tween>& t) { return t->dead_; });
}

void TweenManager::kill(TweenId id, bool complete) {
  Tween* t = findTween(id);
  if (!t) return;
  if (complete && (!t->hasTarget_ || t->target())) {
    // A tween that never ran has not read its start value yet, and apply_ uses it.
    if (!t->started_ && t->begin_) t->begin_();
    t->started_ = true;
    t->apply_(1);
  }
  finish(*t, complete);
}

void TweenManager::killTweensOf(const Node* node, bool complete) {
  // Ids are gathered first because kill may run callbacks that add tweens, which would invalidate
  // the loop; kill looks each one up again and skips those already dead.
  std::vector<TweenId> ids;
  for (auto& t : tweens_)
    if (!t->dead_ && t->hasTarget_ && t->target() == node) ids.push_back(t->id_);
  for (TweenId id : ids) kill(id, complete);
}

void TweenManager::forgetComponent(const Component* c) {
  for (auto& t : tweens_)
    if (t->component_ == c) t->dead_ = true;
}

bool TweenManager::isActive(TweenId id) const { return findTween(id) != nullptr; }

size_t TweenManager::activeCount() const {
  return static_cast<size_t>(std::count_if(tweens_.begin(), tweens_.end(), [](auto& t) { return !t->dead_; }));
}

void TweenManager::clear() { tweens_.clear(); }

}  // namespace eng
