#pragma once
// The one place the program hands the engine to the game (GameHook.cpp).
#include <memory>
#include <string>

namespace eng {
class Engine;
}

namespace hl {
struct ActionRecord;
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
  // Before each frame (the automatic player's taps, a replay's actions).
  virtual void beforeFrame(eng::Engine&) {}
  // A replay has played its whole record: the run ends.
  virtual bool finished() const { return false; }
  // Why the run could not do what it was asked (a replay that went astray); empty when it could.
  virtual std::string problem() const { return ""; }
};

// `replay`: the record a headless run plays back (null: none).
std::unique_ptr<GameHandle> bootGame(eng::Engine& engine, const AppOptions& options,
                                     const hl::ActionRecord* replay = nullptr);

}  // namespace app
