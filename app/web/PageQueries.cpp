// What the page (and the browser tests, which tap as a player does) can ask of
// the screen: where a node is drawn, whether it shows, what a label says.
// Read-only: taps go through the browser's own pointer events.
#include <emscripten.h>

#include <string>

#include "app/ScriptRunner.h"
#include "app/web/WebRun.h"
#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"

namespace {

std::string g_answer;  // the last answer, alive until the next query

const char* answer(std::string text) {
  g_answer = std::move(text);
  return g_answer.c_str();
}

}  // namespace

extern "C" {

// "x y" in the canvas's output pixels, or "" when the node is missing or hidden.
EMSCRIPTEN_KEEPALIVE const char* hl_web_point(const char* path) {
  eng::Engine* engine = app::runningEngine();
  eng::Vec2 p;
  std::string why;
  if (!engine || !app::screenPointOfPath(*engine, path, p, why)) return answer("");
  return answer(std::to_string(p.x) + " " + std::to_string(p.y));
}

// 1 when the node exists and is shown.
EMSCRIPTEN_KEEPALIVE int hl_web_shown(const char* path) {
  eng::Engine* engine = app::runningEngine();
  bool world = false;
  eng::Node* node = engine ? app::nodeOfPath(*engine, path, world) : nullptr;
  return node && node->activeInHierarchy() ? 1 : 0;
}

// The text of the node's label (or of the first label under it).
EMSCRIPTEN_KEEPALIVE const char* hl_web_text(const char* path) {
  eng::Engine* engine = app::runningEngine();
  bool world = false;
  eng::Node* node = engine ? app::nodeOfPath(*engine, path, world) : nullptr;
  if (!node) return answer("");
  const eng::Text* text = node->getComponent<eng::Text>();
  if (!text) text = node->getComponentInChildren<eng::Text>();
  return answer(text ? text->text : "");
}

}  // extern "C"
