#pragma once
// One Game per run and per test: it owns the scene services and the dialog
// systems (through GameContext), creates them in the start-up order and wires
// the scene's calls to the panels.
#include <memory>
#include <string>

#include "game/scene/GameContext.h"
#include "game/shell/PanelLinks.h"

namespace hl {

class SessionRecorder;
class WindowClockHost;

class Game : public GameContext {
 public:
  Game(eng::Engine& engine, GameOptions options);
  ~Game() override;

  static Game& current() { return static_cast<Game&>(GameContext::current()); }

  // Runs the start-up order: creation of the services, then the save wait that
  // binds the panels. Called by the constructor when options.boot is set.
  void boot();

  // Why the game could not start (a damaged table): shown on the error screen,
  // and headless runs print it and exit non-zero. Empty when all is well.
  const std::string& startupError() const { return startupError_; }

  // Every change a panel makes to the game (GameActions.cpp); recorded with
  // its game day when the run records (--record).
  ActionResult Apply(const PlayerAction& a) override;
  // The session ends: the record says on which game day.
  void FinishRecording();

 private:
  void LinkSceneToPanels();
  // The clock's hooks, registered once, with the window's side of them.
  void StartClock();
  std::unique_ptr<WindowClockHost> clockHost_;
  ActionResult ApplyInWindow(const PlayerAction& a);
  std::unique_ptr<SessionRecorder> recorder_;
  template <class T>
  T& addService(eng::Node& node) {
    T& service = *node.addComponent<T>();
    provide(service);
    return service;
  }
  std::string startupError_;
  PanelLinks panelLinks_;
};

}  // namespace hl
