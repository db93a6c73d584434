/*
 * Plays script steps as pointer, wheel and key input, and finds the nodes that tap steps name. The
 * runner keeps the current step's index and a counter inside that step, so a step lasting several
 * frames picks up where the last call left it. Steps that need no frame are run through in the
 * same call, until one fills the frame, the script ends or a step fails.
 */
#include "app/ScriptRunner.h"

#include "engine/Engine.h"
#include "engine/ui/EventSystem.h"
#include "engine/world/OrthoCamera.h"

namespace app {

eng::Node* nodeOfPath(eng::Engine& engine, const std::string& path, bool& inWorld) {
  eng::Node* root = &engine.canvas();
  std::string rest = path;
  // Takes the root's name off the front of the path when the path starts with it.
  auto under = [&](eng::Node& top) {
    const std::string& prefix = top.name();
    // The slash keeps a root named "canvas" from claiming "canvas2/x".
    if (rest != prefix && rest.rfind(prefix + "/", 0) != 0) return false;
    rest = rest.size() > prefix.size() ? rest.substr(prefix.size() + 1) : "";
    root = &top;
    return true;
  };
  // The canvas is tried first and the world only if that fails, so at most one root name is
  // removed. With roots "canvas" and "world", "world/a/b" becomes "a/b" under the world.
  inWorld = !under(engine.canvas()) && under(engine.world());
  return root->find(rest);
}

bool screenPointOfPath(eng::Engine& engine, const std::string& path, eng::Vec2& out, std::string& why) {
  bool world = false;
  eng::Node* node = nodeOfPath(engine, path, world);
  if (!node) {
    why = "no node \"" + path + "\"";
    return false;
  }
  if (!node->activeInHierarchy()) {
    why = "node \"" + path + "\" is inactive";
    return false;
  }
  out = world ? engine.camera().worldToScreen(node->worldPosition()) : engine.events().screenPointOf(*node);
  return true;
}

ScriptRunner::ScriptRunner(Script script, ScreenshotFn screenshot)
    : script_(std::move(script)), screenshot_(std::move(screenshot)) {}

ScriptRunner::Result ScriptRunner::fail(const ScriptStep& s, const std::string& what) {
  error_ = script_.name + ":" + std::to_string(s.line) + ": " + what;
  return Result::Failed;
}

bool ScriptRunner::resolve(eng::Engine& engine, const ScriptStep& s, eng::Vec2& screen) {
  if (s.kind == ScriptStep::Kind::TapXY) {
    screen = engine.canvasToScreen(s.point);
    return true;
  }
  std::string why;
  if (screenPointOfPath(engine, s.text, screen, why)) return true;
  // The result is dropped here because the caller returns Failed itself; this call is for the
  // message.
  fail(s, "tap: " + why);
  return false;
}

ScriptRunner::Result ScriptRunner::beforeFrame(eng::Engine& engine) {
  using K = ScriptStep::Kind;
  eng::Input& in = engine.input();
  while (index_ < script_.steps.size()) {
    const ScriptStep& s = script_.steps[index_];
    switch (s.kind) {
      case K::Screenshot:
        // Runs before the coming frame is played, so the picture is of the previous one. Without a
        // callback the step is skipped.
        if (screenshot_ && !screenshot_(s.text)) return fail(s, "screenshot: cannot save \"" + s.text + "\"");
        next();
        continue;
      case K::Wait:
        // "wait 2" returns Frame twice; the third call moves on and plays the next step at once.
        // "wait 0" costs no frame.
        if (sub_ < s.count) {
          ++sub_;
          return Result::Frame;
        }
        next();
        continue;
      case K::Tap:
      case K::TapXY:
        if (sub_ == 0) {
          if (!resolve(engine, s, from_)) return Result::Failed;
          in.pointerPress(from_);
          sub_ = 1;
        } else {
          // Releases where the press was, even if the node has moved since.
          in.pointerRelease(from_);
          next();
        }
        return Result::Frame;
      case K::Drag: {
        eng::Vec2 centre = engine.canvasSize() * 0.5f;
        if (sub_ == 0) {
          from_ = engine.canvasToScreen(centre);
          to_ = engine.canvasToScreen(centre + s.point);
          in.pointerPress(from_);
        } else if (sub_ <= s.count) {
          // Runs from 1/count to exactly 1. With 10 frames the drag takes 12 calls: the press, ten
          // moves from 0.1 to 1.0 of the way, and the release.
          float t = static_cast<float>(sub_) / static_cast<float>(s.count);
          in.pointerMove(from_ + (to_ - from_) * t);
        } else {
          in.pointerRelease(to_);
          next();
          return Result::Frame;
        }
        ++sub_;
        return Result::Frame;
      }
      case K::Wheel:
        in.addWheel(s.amount);
        next();
        return Result::Frame;
      case K::Type:
        in.addText(s.text);
        next();
        return Result::Frame;
      case K::Enter:
        in.pressEnter();
        next();
        return Result::Frame;
      case K::Escape:
        in.pressEscape();
        next();
        return Result::Frame;
      case K::Backspace:
        // All the presses go into a single frame.
        for (int i = 0; i < s.count; ++i) in.addBackspace();
        next();
        return Result::Frame;
    }
  }
  return Result::Done;
}

}  // namespace app
