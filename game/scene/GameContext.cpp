#include "game/scene/GameContext.h"

#include <cstdio>
#include <cstdlib>

namespace hl {

namespace {
GameContext* g_current = nullptr;
}  // namespace

GameContext::GameContext(eng::Engine& engine, GameOptions options)
    : engine_(engine), options_(std::move(options)) {
  previous_ = g_current;
  g_current = this;
  clock_.calendar().tracer = [this](const char* hook) { trace(hook); };
}

GameContext::~GameContext() { g_current = previous_; }

// Reaching a service outside a game, or one the shell never made, is a fault
// in the program: stop at the call rather than run on a null service.
GameContext& GameContext::current() {
  if (!g_current) {
    std::fputs("no game is running\n", stderr);
    std::abort();
  }
  return *g_current;
}

void GameContext::missingService(const char* type) {
  std::fprintf(stderr, "the game has no service %s\n", type);
  std::abort();
}


}  // namespace hl
