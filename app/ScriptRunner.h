#pragma once
// Plays a parsed script into the engine's input, one frame at a time. A tap is
// a press in one frame and a release in the next; a drag presses, moves over its
// frames and releases.
#include <functional>
#include <string>

#include "app/Script.h"
#include "engine/core/Math.h"

namespace eng {
class Engine;
class Node;
}  // namespace eng

namespace app {

class ScriptRunner {
 public:
  enum class Result { Frame, Done, Failed };
  // Saves a screenshot; false (after logging) when it could not.
  using ScreenshotFn = std::function<bool(const std::string& file)>;

  ScriptRunner(Script script, ScreenshotFn screenshot);

  // Before each frame: feeds that frame's input. Done when the script is over
  // (no frame to play); Failed with error() naming the line.
  Result beforeFrame(eng::Engine& engine);
  const std::string& error() const { return error_; }
  size_t stepIndex() const { return index_; }

 private:
  bool resolve(eng::Engine& engine, const ScriptStep& s, eng::Vec2& screen);
  void next() { ++index_, sub_ = 0; }
  Result fail(const ScriptStep& s, const std::string& what);

  Script script_;
  ScreenshotFn screenshot_;
  size_t index_ = 0;
  int sub_ = 0;  // frames spent in the current step
  eng::Vec2 from_, to_;
  std::string error_;
};

// The node at a path: "canvas/..." or "world/..."; a bare path is looked up
// under the canvas. Null when there is none.
eng::Node* nodeOfPath(eng::Engine& engine, const std::string& path, bool& inWorld);
// Screen point (output pixels) of the node at a path. False with the reason.
bool screenPointOfPath(eng::Engine& engine, const std::string& path, eng::Vec2& out, std::string& why);

}  // namespace app
