/*
 * Builds the services and scene roots of a run and drives them through frames. A step lays out the
 * canvas, dispatches input, updates behaviours, sequences and tweens, then carries out queued
 * destroys and frame-end work; a separate render lays out again and draws, so a headless run can
 * step without drawing. Work asked for during a frame waits in queues that are emptied at fixed
 * points. Pictures, animations and sounds are loaded on first request and then answered from
 * caches keyed by resource path.
 */
#include "engine/Engine.h"

#include <algorithm>

#include "engine/anim/Sequence.h"
#include "engine/anim/TweenManager.h"
#include "engine/core/Log.h"
#include "engine/render/SceneRenderer.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/world/OrthoCamera.h"

namespace eng {

// A null entry means the load failed and was logged; a repeated request finds it and neither
// searches nor logs again. The draw list lives here so that one object is refilled for each
// picture.
struct Engine::Caches {
  std::unordered_map<std::string, SpriteRef> sprites;
  std::unordered_map<std::string, AnimationRef> animations;
  std::unordered_map<std::string, AudioClipRef> clips;
  DrawList drawList;
};

// The order matters: the data root gets its default before the folder and the settings store use
// it, and the backends and services exist before the two roots are attached to the engine and have
// their lifecycle refreshed.
Engine::Engine(EngineConfig config)
    : random_(config.seed), canvasSize_(config.canvasSize), caches_(std::make_unique<Caches>()) {
  settings_ = std::move(config.settings);
  if (config.dataRoot.empty()) config.dataRoot = DataFolder::defaultRoot();
  data_ = std::make_unique<DataFolder>(config.dataRoot);
  prefs_ = std::make_unique<Prefs>(config.dataRoot / "prefs.sqlite3", config.prefsBusyMs);
  resources_ = std::make_unique<Resources>(config.assetsRoot);
  graphics_ = config.graphics ? std::move(config.graphics) : std::make_unique<NullGraphics>(canvasSize_);
  audio_ = config.audio ? std::move(config.audio) : std::make_unique<NullAudio>();
  tweens_ = std::make_unique<TweenManager>();
  sequences_ = std::make_unique<SequenceRunner>();
  camera_ = std::make_unique<OrthoCamera>(*this);
  loader_ = std::make_unique<SceneLoader>(this);
  events_ = std::make_unique<EventSystem>(*this);
  renderer_ = std::make_unique<SceneRenderer>(*this);
  world_ = std::make_unique<Node>("world");
  world_->setEngineRoot(this);
  world_->refreshLifecycle();
  canvas_ = std::make_unique<Node>("canvas");
  canvas_->setCanvasRoot(true);
  canvas_->rect = RectLayout{{0, 0}, {1, 1}, {0, 0}, {0, 0}};
  canvas_->setEngineRoot(this);
  canvas_->refreshLifecycle();
}

Engine::~Engine() {
  // Scene first: its components may hold tweens or sequences of their own.
  sequences_->clear();
  tweens_->clear();
  // Reset here rather than left to member destruction, which would free the caches and the pending
  // queues before the roots, as they are declared after them.
  canvas_.reset();
  world_.reset();
}

// The smaller ratio makes the whole canvas fit, and the spare space is split evenly. A 720x1280
// canvas on a 1080x2400 output has ratios 1.5 and 1.875, so it becomes 1080x1920 with a 240 pixel
// band above and below.
Rect Engine::canvasViewport() const {
  Vec2 out = graphics_->outputSize();
  float s = std::min(out.x / canvasSize_.x, out.y / canvasSize_.y);
  float w = canvasSize_.x * s, h = canvasSize_.y * s;
  return {(out.x - w) * 0.5f, (out.y - h) * 0.5f, w, h};
}

// Flips y, since canvas y grows upwards. In the 1080x2400 case the canvas origin lands at (0,
// 2160), the bottom left of the viewport.
Vec2 Engine::canvasToScreen(Vec2 p) const {
  Rect vp = canvasViewport();
  float s = vp.w / canvasSize_.x;
  return {vp.x + p.x * s, vp.y + (canvasSize_.y - p.y) * s};
}

Vec2 Engine::screenToCanvas(Vec2 p) const {
  Rect vp = canvasViewport();
  float s = vp.w / canvasSize_.x;
  // An output without area gives scale 0; the origin is returned instead of dividing by it.
  if (s <= 0) return {};
  return {(p.x - vp.x) / s, canvasSize_.y - (p.y - vp.y) / s};
}

SpriteRef Engine::sprite(const std::string& path) {
  if (path.empty()) return nullptr;
  auto& cache = caches_->sprites;
  if (auto it = cache.find(path); it != cache.end()) return it->second;
  SpriteRef result;
  auto file = resources_->findPicture(path);
  if (file.empty()) {
    logError("Missing picture: " + path);
  } else if (SpriteRef loaded = graphics_->loadSprite(file)) {
    if (loaded->path == path) {
      result = loaded;
    } else {
      // Same texture handle; the path names the resource for dumps and messages.
      auto copy = std::make_shared<Sprite>(*loaded);
      copy->path = path;
      result = copy;
    }
  } else {
    logError("Cannot read picture " + file.string());
  }
  // Failures are stored as well, so a picture added on disk later is not noticed by this engine.
  cache.emplace(path, result);
  return result;
}

AnimationRef Engine::animation(const std::string& path) {
  if (path.empty()) return nullptr;
  auto& cache = caches_->animations;
  if (auto it = cache.find(path); it != cache.end()) return it->second;
  AnimationRef result;
  auto file = resources_->find(path, {".gif"});
  if (file.empty()) {
    logError("Missing animation: " + path);
  } else if (AnimationRef loaded = graphics_->loadAnimation(file)) {
    auto copy = std::make_shared<Animation>(*loaded);
    copy->path = path;
    result = copy;
  } else {
    logError("Cannot read animation " + file.string());
  }
  cache.emplace(path, result);
  return result;
}

AudioClipRef Engine::clip(const std::string& path) {
  if (path.empty()) return nullptr;
  auto& cache = caches_->clips;
  if (auto it = cache.find(path); it != cache.end()) return it->second;
  AudioClipRef result;
  auto file = resources_->findAudio(path);
  if (file.empty()) {
    // The assignment inside the next condition leaves result null when the backend cannot load the
    // file.
    logError("Missing sound: " + path);
  } else if (!(result = audio_->loadClip(file))) {
    logError("Cannot read sound " + file.string());
  }
  cache.emplace(path, result);
  return result;
}

void Engine::step(float realSeconds) {
  stepping_ = true;
  // Paired with commitHeld() near the end of the step; an early return between them would leave
  // the settings writes held.
  prefs_->holdCommits();
  // Callbacks left from a step that was not rendered are dropped, so they do not pile up in a
  // headless run.
  beforeDraw_.clear();
  time_.advance(realSeconds);
  // Comes before input and behaviours so that what they start counts as born in this frame and is
  // passed over by the update below; a one-frame wait then lasts until the next step.
  sequences_->beginFrame();
  applyLayouts(*canvas_);  // taps hit where the rows are drawn
  events_->update();

  behaviours_.update(time_.deltaTime);

  sequences_->update(time_.deltaTime, time_.realDeltaTime);
  tweens_->update(time_.deltaTime, time_.realDeltaTime);
  flushDestroys();
  // Frame-end work may ask for more of it (or destroy nodes): until none is left.
  while (!frameEnd_.empty()) {
    auto batch = std::move(frameEnd_);
    frameEnd_.clear();
    for (auto& fn : batch) fn();
    flushDestroys();
  }
  prefs_->commitHeld();  // the frame's settings writes, durable with one sync
  // Cleared after the loop above, so that atFrameEnd() called from frame-end work queues another
  // batch rather than running nested.
  stepping_ = false;
  input_.beginFrame();
}

void Engine::atFrameEnd(std::function<void()> fn) {
  if (!fn) return;
  if (stepping_)
    frameEnd_.push_back(std::move(fn));
  else
    fn();
}

void Engine::beforeDraw(std::function<void()> fn) {
  if (fn) beforeDraw_.push_back(std::move(fn));
}

void Engine::render() {
  // The queue is moved out first: a callback that asks for more drawing work adds to the next
  // render, not to the list being walked.
  auto due = std::move(beforeDraw_);
  beforeDraw_.clear();
  for (auto& fn : due) fn();
  DrawList& list = caches_->drawList;
  list.clear();
  list.clearColor = clearColor;
  // Behaviours, tweens and the callbacks above may have changed the canvas since the layout pass
  // in step().
  applyLayouts(*canvas_);
  renderer_->build(list);
  graphics_->draw(list);
  graphics_->present();
}

void Engine::destroyLater(Node* node) {
  // Holds a weak token, not the pointer, because the node may be gone before the queue is flushed.
  if (node) pendingDestroy_.push_back(node->token());
}

void Engine::flushDestroys() {
  // onDestroy hooks may destroy more nodes: loop until nothing is left.
  while (!pendingDestroy_.empty()) {
    auto batch = std::move(pendingDestroy_);
    pendingDestroy_.clear();
    for (auto& w : batch) {
      auto tok = w.lock();
      // Skips nodes already destroyed, for example along with a parent earlier in the same batch.
      if (tok && tok->alive && tok->node) tok->node->destroyImmediate();
    }
  }
}

}  // namespace eng
