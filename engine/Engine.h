#pragma once
// The engine of one run: services, the two scene roots (world and canvas), the
// camera and the backends. The game creates one per run and per test.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/DataFolder.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/scene/BehaviourList.h"
#include "engine/scene/Node.h"

namespace eng {

class TweenManager;
class SequenceRunner;
class OrthoCamera;
class SceneLoader;
class EventSystem;
class SceneRenderer;

struct EngineConfig {
  std::filesystem::path assetsRoot;
  std::filesystem::path dataRoot;
  uint64_t seed = 1;
  std::unique_ptr<IGraphics> graphics;  // NullGraphics when empty
  std::unique_ptr<IAudio> audio;        // NullAudio when empty
  Vec2 canvasSize{720, 1280};           // reference resolution of the canvas
  Settings settings;                    // read once by the program; empty: the game reads the shipped file
  int prefsBusyMs = 5000;               // how long to wait for another program's lock on the settings store
};

class Engine {
 public:
  explicit Engine(EngineConfig config);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  Time& time() { return time_; }
  Random& random() { return random_; }
  Prefs& prefs() { return *prefs_; }
  DataFolder& data() { return *data_; }
  Resources& resources() { return *resources_; }
  Settings& settings() { return settings_; }
  Input& input() { return input_; }
  IGraphics& graphics() { return *graphics_; }
  IAudio& audio() { return *audio_; }
  TweenManager& tweens() { return *tweens_; }
  SequenceRunner& sequences() { return *sequences_; }
  OrthoCamera& camera() { return *camera_; }
  SceneLoader& scenes() { return *loader_; }
  EventSystem& events() { return *events_; }
  BehaviourList& behaviours() { return behaviours_; }

  Node& world() { return *world_; }
  Node& canvas() { return *canvas_; }
  Vec2 canvasSize() const { return canvasSize_; }
  // Canvas (y up, reference units) <-> output pixels (y down), with letterboxing.
  Rect canvasViewport() const;
  Vec2 canvasToScreen(Vec2 canvasPoint) const;
  Vec2 screenToCanvas(Vec2 screenPoint) const;

  // Picture by resource path, cached; null (and one logged error) when missing.
  SpriteRef sprite(const std::string& path);
  AnimationRef animation(const std::string& path);
  AudioClipRef clip(const std::string& path);

  // Font face for new text (2 Simplified, 3 Traditional).
  int fontFace() const { return fontFace_; }
  void setFontFace(int face) { fontFace_ = face; }

  // One frame: input dispatch, behaviour updates, sequences, tweens, deferred
  // destroys. `realSeconds` is the frame's duration.
  void step(float realSeconds);
  // Runs `fn` once when the step under way ends, after its destroys (at once
  // outside a step): work asked for several times in a frame is done once.
  void atFrameEnd(std::function<void()> fn);
  bool inStep() const { return stepping_; }
  // Runs `fn` at the start of the next render(), if the frame is drawn at all:
  // work that only serves the picture costs nothing in a headless run. Dropped
  // when the next step begins undrawn.
  void beforeDraw(std::function<void()> fn);
  // Draws the scene through the graphics backend.
  void render();
  // Behind the world and around the letterboxed canvas.
  Color clearColor{0.96f, 0.93f, 0.88f, 1};
  void destroyLater(Node* node);

  void requestQuit(int exitCode = 0) { quit_ = true; exitCode_ = exitCode; }
  bool quitRequested() const { return quit_; }
  int exitCode() const { return exitCode_; }

 private:
  void flushDestroys();

  Time time_;
  Random random_;
  Settings settings_;
  Input input_;
  Vec2 canvasSize_;
  int fontFace_ = 2;
  bool quit_ = false;
  int exitCode_ = 0;
  std::unique_ptr<DataFolder> data_;
  std::unique_ptr<Prefs> prefs_;
  std::unique_ptr<Resources> resources_;
  std::unique_ptr<IGraphics> graphics_;
  std::unique_ptr<IAudio> audio_;
  std::unique_ptr<TweenManager> tweens_;
  std::unique_ptr<SequenceRunner> sequences_;
  std::unique_ptr<OrthoCamera> camera_;
  std::unique_ptr<SceneLoader> loader_;
  std::unique_ptr<EventSystem> events_;
  std::unique_ptr<SceneRenderer> renderer_;
  BehaviourList behaviours_;  // outlives the scene, whose behaviours leave it as they go
  std::unique_ptr<Node> world_;
  std::unique_ptr<Node> canvas_;
  std::vector<std::weak_ptr<NodeToken>> pendingDestroy_;
  bool stepping_ = false;
  std::vector<std::function<void()>> frameEnd_;
  std::vector<std::function<void()>> beforeDraw_;
  struct Caches;
  std::unique_ptr<Caches> caches_;
};

}  // namespace eng
