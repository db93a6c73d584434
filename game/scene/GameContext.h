#pragma once
// What every service and dialog of a run reaches: the engine, the options, the
// scene-component services and the dialog systems. The shell's Game is the one
// GameContext per run and per test, so T::Instance() never reaches state left
// over from another game.
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/Engine.h"
#include "game/rules/GameState.h"
#include "game/rules/actions/ApplyAction.h"
#include "game/rules/calendar/ClockHooks.h"
#include "game/rules/calendar/GameClock.h"
#include "game/scene/SceneLinks.h"

namespace hl {

struct GameOptions {
  std::string lang;          // "cn", "fcn", "en" or "" for the system language
  std::string systemLocale;  // "" reads the environment (LC_ALL, LC_MESSAGES, LANG)
  bool boot = true;          // false: services only, no start-up sequence (unit tests)
  int demoFamily = 0;        // grow a family to this many people (developer option)
  bool assumePrivacyAccepted = false;  // headless runs without a script: no agreement to tap
  bool headless = false;  // no window: local advertisements complete at once unless set otherwise
  std::string recordFile;  // every player action is written here (--record)
  bool replaying = false;  // the actions come from a record: advertisements are not shown
};

class GameContext {
 public:
  GameContext(eng::Engine& engine, GameOptions options);
  virtual ~GameContext();
  GameContext(const GameContext&) = delete;
  GameContext& operator=(const GameContext&) = delete;

  static GameContext& current();

  eng::Engine& engine() { return engine_; }
  const GameOptions& options() const { return options_; }
  // The scene object that carries the scene-component services.
  eng::Node& servicesNode() { return *services_; }
  // The calls the tree and the services make into the screens above them: the
  // shell's once it has set them, the null links before (and without) a shell.
  SceneLinks& links() { return links_ ? *links_ : nullLinks_; }
  void SetLinks(SceneLinks* links) { links_ = links; }
  // The game clock: the date, what holds it, the resume rule and its hooks.
  GameClock& clock() { return clock_; }
  // Every hook of the clock, registered once; made by the shell with the state.
  ClockHooks& clockHooks() { return *clockHooks_; }
  // The current game as the rules see it; made by the shell once the services exist.
  GameState& state() { return *state_; }
  MessageLog& messageLog() { return messageLog_; }

  // Every change a panel makes to the game: the action's rule, then what the
  // screens show of it. Refused (nothing changes) when nothing waits for it.
  virtual ActionResult Apply(const PlayerAction&) { return {}; }

  // Scene-component services: the shell registers each one as it creates it,
  // and they live as long as the game, so a look-up always finds one.
  template <class T>
  void provide(T& service) {
    serviceByType_[std::type_index(typeid(T))] = &service;
  }
  template <class T>
  T& service() {
    auto it = serviceByType_.find(std::type_index(typeid(T)));
    if (it == serviceByType_.end()) missingService(typeid(T).name());
    return *static_cast<T*>(it->second);
  }

  // Dialog systems: created on first use, kept for the life of the game. Held
  // type-erased so this layer needs no dialog type.
  template <class T>
  T& system() {
    auto key = std::type_index(typeid(T));
    auto it = systems_.find(key);
    if (it == systems_.end()) it = systems_.emplace(key, std::make_shared<T>()).first;
    return *static_cast<T*>(it->second.get());
  }

  // Names of the clock's hooks as they run, when tracing is on (diagnostics and
  // tests of the hook order).
  void trace(const char* hook) {
    if (traceHooks) hookTrace.emplace_back(hook);
  }
  bool traceHooks = false;
  std::vector<std::string> hookTrace;

 protected:
  void clearSystems() { systems_.clear(); }
  // Once the services' node is gone nothing may reach them.
  void clearServices() { serviceByType_.clear(); }
  std::unique_ptr<GameState> state_;
  std::unique_ptr<ClockHooks> clockHooks_;
  eng::Node* services_ = nullptr;

 private:
  [[noreturn]] static void missingService(const char* type);
  eng::Engine& engine_;
  GameOptions options_;
  NullSceneLinks nullLinks_;
  SceneLinks* links_ = nullptr;
  GameClock clock_;
  MessageLog messageLog_;
  GameContext* previous_ = nullptr;
  std::unordered_map<std::type_index, void*> serviceByType_;
  std::unordered_map<std::type_index, std::shared_ptr<void>> systems_;
};

// Base of the scene-component services (GameMgr, LoadGameCfg, ...).
template <class T>
class Singleton : public eng::Behaviour {
 public:
  static T& Instance() { return GameContext::current().service<T>(); }
  std::unique_ptr<eng::Component> clone() const override { return nullptr; }
};

}  // namespace hl
