#pragma once
// The one place the program hands the engine to the game (GameHook.cpp).
#include <memory>
#include <string>

namespace eng {
class Engine;
}

namespace app {

struct AppOptions;

// Whatever the game keeps alive for the run; destroyed before the engine.
struct GameHandle {
  virtual ~GameHandle() = default;
  // Why the game could not start (a damaged table); empty when it did.
  virtual std::string startupError() const { return ""; }
  // Writes the family's files once more before the program ends; false when
  // there was a family and writing it failed.
  virtual bool saveBeforeExit() { return true; }
  // Before each frame (the automatic player's taps).
  virtual void beforeFrame(eng::Engine&) {}
};

std::unique_ptr<GameHandle> bootGame(eng::Engine& engine, const AppOptions& options);

}  // namespace app
