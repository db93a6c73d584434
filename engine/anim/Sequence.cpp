/*
 * Runs coroutines and timers from one list, advancing each at most once per update. A coroutine
 * runs to its first wait when started and later resumes as its waits end; a timer just counts down
 * to its callback. An entry may be tied to a node and ends when that node is destroyed,
 * deactivated or awaiting destruction. Stopping or finishing marks an entry dead, and the end of
 * an update removes it, so callbacks can stop entries while the list is being walked.
 */
#include "engine/anim/Sequence.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"

namespace eng {

void Sequence::promise_type::unhandled_exception() {
  // A failing sequence ends; the game goes on.
  try {
    // Rethrown to reach the active exception by type; both handlers swallow it, so resume()
    // returns normally to the runner.
    throw;
  } catch (const std::exception& e) {
    logError(std::string("Sequence stopped by an exception: ") + e.what());
  } catch (...) {
    logError("Sequence stopped by an exception");
  }
}

struct SequenceRunner::Entry {
  SequenceId id = 0;
  // Tells an entry started without an owner from one whose owner's token has expired.
  bool owned = false;
  std::weak_ptr<NodeToken> owner;
  uint32_t disables = 0;  // owner's count when started
  bool dead = false;
  uint64_t born = 0;
  // Either a coroutine...
  Sequence::Handle handle;
  // ...or a timer.
  WaitKind kind = WaitKind::None;
  double left = 0;
  double interval = 0;  // > 0: repeats
  std::function<void()> fn;
  std::function<bool()> everyFrame;

  ~Entry() {
    // The entry owns the coroutine frame from the moment start() releases it, and a stopped
    // sequence is freed here in mid-body.
    if (handle) handle.destroy();
  }
};

SequenceRunner::SequenceRunner() = default;
SequenceRunner::~SequenceRunner() { clear(); }

SequenceId SequenceRunner::add(Node* owner, std::unique_ptr<Entry> e) {
  e->id = nextId_++;
  e->born = frame_;
  if (owner) {
    e->owned = true;
    e->owner = owner->token();
    e->disables = owner->token().lock()->disables;
  }
  SequenceId id = e->id;
  entries_.push_back(std::move(e));
  return id;
}

bool SequenceRunner::ownerGone(const Entry& e) const {
  if (!e.owned) return false;
  auto t = e.owner.lock();
  if (!t || !t->alive || !t->node) return true;
  // Catches an owner that was disabled and enabled again between two checks: it looks active, but
  // its count has moved on, say from 2 to 3, and what it started before must not resume.
  if (t->disables != e.disables) return true;
  // Inactive, or waiting for its end-of-frame destroy: gone for its timers either way.
  for (const Node* n = t->node; n; n = n->parent())
    if (!n->activeSelf() || n->destroyPending()) return true;
  return false;
}

// Returns 0 when nothing was started. A sequence that finishes without waiting still gets an id,
// for which running() is false.
SequenceId SequenceRunner::start(Node* owner, Sequence seq) {
  if (!seq.valid()) return 0;
  if (owner && !owner->activeInHierarchy()) return 0;  // would stop at once
  auto e = std::make_unique<Entry>();
  e->handle = seq.release();
  // The body may start other sequences and make entries_ grow; that moves the unique_ptrs but not
  // the entry, so this pointer stays good.
  Entry* raw = e.get();
  SequenceId id = add(owner, std::move(e));
  // Run to the first wait now, as a started coroutine would.
  raw->handle.resume();
  if (raw->handle.done()) raw->dead = true;
  return id;
}

SequenceId SequenceRunner::addTimer(Node* owner, WaitKind kind, double left, double interval,
                                    std::function<void()> fn) {
  auto e = std::make_unique<Entry>();
  e->kind = kind;
  e->left = left;
  e->interval = interval;
  e->fn = std::move(fn);
  return add(owner, std::move(e));
}

SequenceId SequenceRunner::after(Node* owner, float s, std::function<void()> fn) {
  return addTimer(owner, WaitKind::GameSeconds, s, 0, std::move(fn));
}

// Counts updates: 2 fires on the second one. Both 0 and 1 fire on the first.
SequenceId SequenceRunner::afterFrames(Node* owner, int n, std::function<void()> fn) {
  return addTimer(owner, WaitKind::Frames, n, 0, std::move(fn));
}

SequenceId SequenceRunner::afterRealSeconds(Node* owner, float s, std::function<void()> fn) {
  return addTimer(owner, WaitKind::RealSeconds, s, 0, std::move(fn));
}

SequenceId SequenceRunner::everyRealSeconds(Node* owner, float interval, std::function<void()> fn) {
  // A zero interval would mean a one-shot timer to tick(), so zero or less becomes a millisecond,
  // which in practice fires once per update.
  return addTimer(owner, WaitKind::RealSeconds, interval, interval > 0 ? interval : 1.0 / 1000, std::move(fn));
}

// The callback returns true to be called again and false to finish.
SequenceId SequenceRunner::everyFrame(Node* owner, std::function<bool()> fn) {
  auto e = std::make_unique<Entry>();
  e->kind = WaitKind::Until;
  e->everyFrame = std::move(fn);
  return add(owner, std::move(e));
}

void SequenceRunner::stop(SequenceId id) {
  // Marks without erasing, as the call may come from the very entry that is running.
  for (auto& e : entries_)
    if (e->id == id) e->dead = true;
}

void SequenceRunner::stopOwnedBy(const Node* owner) {
  for (auto& e : entries_) {
    auto t = e->owner.lock();
    if (e->owned && t && t->node == owner) e->dead = true;
  }
}

bool SequenceRunner::running(SequenceId id) const {
  for (auto& e : entries_)
    if (e->id == id) return !e->dead && !ownerGone(*e);
  return false;
}

size_t SequenceRunner::count() const {
  return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(), [&](auto& e) {
    return !e->dead && !ownerGone(*e);
  }));
}

void SequenceRunner::clear() {
  // Destroying a coroutine frame may run destructors that start sequences: drain.
  while (!entries_.empty()) {
    auto old = std::move(entries_);
    entries_.clear();
    old.clear();
  }
}

// Advances one entry; true when it is finished.
bool SequenceRunner::tick(Entry& e, float gameDelta, float realDelta) {
  if (e.handle) {
    SequenceWait& w = e.handle.promise().wait;
    bool ready = false;
    switch (w.kind) {
      case WaitKind::None: ready = true; break;
      case WaitKind::Frames: ready = --w.amount <= 0; break;
      // The small tolerance keeps rounding in the summed deltas from costing an extra frame.
      case WaitKind::GameSeconds: ready = (w.amount -= gameDelta) <= 1e-6; break;
      case WaitKind::RealSeconds: ready = (w.amount -= realDelta) <= 1e-6; break;
      case WaitKind::Until: ready = !w.predicate || w.predicate(); break;
    }
    if (!ready) return false;
    // Cleared before resuming, so that the wait the body sets next is kept. If it sets none, the
    // kind stays None and the next update resumes it.
    w = SequenceWait{};
    e.handle.resume();
    return e.handle.done();
  }
  if (e.kind == WaitKind::Until) return !e.everyFrame || !e.everyFrame();
  double step = e.kind == WaitKind::Frames ? 1.0 : e.kind == WaitKind::GameSeconds ? gameDelta : realDelta;
  e.left -= step;
  if (e.left > 1e-6) return false;
  if (e.interval > 0) {
    // Carries the overshoot to hold the rhythm: with interval 0.5, a timer at 0.1 after a delta of
    // 0.2 stands at -0.1 and is set to 0.4.
    e.left += e.interval;
    // After a long frame the missed calls are dropped: -1.1 plus 0.5 is still negative, so a full
    // interval begins.
    if (e.left <= 0) e.left = e.interval;
    auto fn = e.fn;  // the callback may stop this timer
    if (fn) fn();
    return false;
  }
  auto fn = std::move(e.fn);
  if (fn) fn();
  return true;
}

void SequenceRunner::update(float gameDelta, float realDelta) {
  // Entries added during this pass start next frame.
  size_t count = entries_.size();
  for (size_t i = 0; i < count && i < entries_.size(); ++i) {
    Entry* e = entries_[i].get();
    if (e->dead) continue;
    // Started earlier in this same frame, by input or a behaviour for instance, so its first wait
    // has not begun to count.
    if (inFrame_ && e->born == frame_) continue;
    if (ownerGone(*e)) {
      e->dead = true;
      continue;
    }
    if (tick(*e, gameDelta, realDelta)) entries_[i]->dead = true;
  }
  inFrame_ = false;
  // Dead entries go after the pass (their frames may hold what callbacks use).
  std::vector<std::unique_ptr<Entry>> dead;
  for (auto& e : entries_)
    if (e->dead) dead.push_back(std::move(e));
  std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) { return !e; });
  // Destroyed once entries_ is compact again, because destructors in a coroutine frame may add new
  // entries to it.
  dead.clear();
}

}  // namespace eng
