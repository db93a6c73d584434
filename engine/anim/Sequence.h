#pragma once
// Timed sequences as C++20 coroutines, owned by a node: a sequence stops (its
// frame is destroyed) when its owner is deactivated or destroyed.
//
//   eng::Sequence blink(eng::Node* n) {
//     co_await eng::seconds(0.5f);
//     n->setActive(false);
//   }
//   engine.sequences().start(owner, blink(node));
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace eng {

class Node;
struct NodeToken;

enum class WaitKind { None, Frames, GameSeconds, RealSeconds, Until };

struct SequenceWait {
  WaitKind kind = WaitKind::None;
  double amount = 0;  // frames or seconds left
  std::function<bool()> predicate;
};

class Sequence {
 public:
  struct promise_type {
    SequenceWait wait;
    Sequence get_return_object() { return Sequence(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Sequence() = default;
  explicit Sequence(Handle h) : h_(h) {}
  Sequence(Sequence&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Sequence& operator=(Sequence&& o) noexcept {
    if (this != &o) {
      reset();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  Sequence(const Sequence&) = delete;
  Sequence& operator=(const Sequence&) = delete;
  ~Sequence() { reset(); }

  Handle release() { return std::exchange(h_, {}); }
  bool valid() const { return static_cast<bool>(h_); }

 private:
  void reset() {
    if (h_) h_.destroy();
    h_ = {};
  }
  Handle h_;
};

// Awaitables. They have constructors (not aggregates) so every compiler we use
// accepts them.
class WaitAwaitable {
 public:
  WaitAwaitable(WaitKind kind, double amount, std::function<bool()> pred = {})
      : kind_(kind), amount_(amount), pred_(std::move(pred)) {}
  bool await_ready() const noexcept {
    if (kind_ == WaitKind::Until) return pred_ && pred_();
    return amount_ <= 0;
  }
  void await_suspend(Sequence::Handle h) {
    h.promise().wait = SequenceWait{kind_, amount_, std::move(pred_)};
  }
  void await_resume() const noexcept {}

 private:
  WaitKind kind_;
  double amount_;
  std::function<bool()> pred_;
};

// Resumes after n frames (n <= 0: at once).
inline WaitAwaitable frames(int n) { return WaitAwaitable(WaitKind::Frames, n); }
// Game seconds (scaled time).
inline WaitAwaitable seconds(float s) { return WaitAwaitable(WaitKind::GameSeconds, s); }
inline WaitAwaitable realSeconds(float s) { return WaitAwaitable(WaitKind::RealSeconds, s); }
// Checked once a frame; resumes the frame it is true.
inline WaitAwaitable until(std::function<bool()> predicate) {
  return WaitAwaitable(WaitKind::Until, 0, std::move(predicate));
}

using SequenceId = uint64_t;

class SequenceRunner {
 public:
  SequenceRunner();
  ~SequenceRunner();
  SequenceRunner(const SequenceRunner&) = delete;
  SequenceRunner& operator=(const SequenceRunner&) = delete;

  // Runs the sequence up to its first wait at once; owner null = unowned.
  SequenceId start(Node* owner, Sequence seq);
  // Plain timers on the same clocks, owned the same way.
  SequenceId after(Node* owner, float gameSeconds, std::function<void()> fn);
  SequenceId afterFrames(Node* owner, int frames, std::function<void()> fn);
  SequenceId afterRealSeconds(Node* owner, float realSeconds, std::function<void()> fn);
  // Every `interval` real seconds until stopped or the owner goes.
  SequenceId everyRealSeconds(Node* owner, float interval, std::function<void()> fn);
  // Every frame until fn returns false.
  SequenceId everyFrame(Node* owner, std::function<bool()> fn);

  void stop(SequenceId id);
  void stopOwnedBy(const Node* owner);
  bool running(SequenceId id) const;
  size_t count() const;
  void clear();

  // The engine calls beginFrame at the start of a step and update after the
  // behaviours: what starts during a step first counts in the next one, so
  // frames(1) from an update resumes one frame later.
  void beginFrame() {
    ++frame_;
    inFrame_ = true;
  }
  void update(float gameDelta, float realDelta);

 private:
  struct Entry;
  SequenceId add(Node* owner, std::unique_ptr<Entry> e);
  SequenceId addTimer(Node* owner, WaitKind kind, double left, double interval, std::function<void()> fn);
  bool ownerGone(const Entry& e) const;
  bool tick(Entry& e, float gameDelta, float realDelta);
  std::vector<std::unique_ptr<Entry>> entries_;
  SequenceId nextId_ = 1;
  uint64_t frame_ = 0;
  bool inFrame_ = false;
};

}  // namespace eng
