#pragma once
// The one place the program hands the engine to the game. Until the game is
// wired in, the default boots a small demo canvas (a date that advances a day
// per frame, Chinese and Latin labels, a picture and a button).
#include <memory>

namespace eng {
class Engine;
}

namespace app {

struct AppOptions;

// Whatever the game keeps alive for the run; destroyed before the engine.
struct GameHandle {
  virtual ~GameHandle() = default;
};

std::unique_ptr<GameHandle> bootGame(eng::Engine& engine, const AppOptions& options);

}  // namespace app
