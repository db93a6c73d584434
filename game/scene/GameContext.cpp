#include "game/scene/GameContext.h"

#include <cassert>

namespace hl {

namespace {
GameContext* g_current = nullptr;
}  // namespace

GameContext::GameContext(eng::Engine& engine, GameOptions options)
    : engine_(engine), options_(std::move(options)) {
  previous_ = g_current;
  g_current = this;
  calendar_.tracer = [this](const char* hook) { trace(hook); };
}

GameContext::~GameContext() { g_current = previous_; }

GameContext& GameContext::current() {
  assert(g_current && "no game is running");
  return *g_current;
}

GameContext* GameContext::currentOrNull() { return g_current; }

}  // namespace hl
