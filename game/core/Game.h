#pragma once
// One Game per run and per test: it owns the scene services and the dialog
// systems, so T::Instance() never reaches state left over from another game.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/Engine.h"

namespace hl {

class SystemBase;

struct GameOptions {
  std::string lang;          // "cn", "fcn", "en" or "" for the system language
  std::string systemLocale;  // "" reads the environment (LC_ALL, LC_MESSAGES, LANG)
  bool boot = true;          // false: services only, no start-up sequence (unit tests)
  int demoFamily = 0;        // grow a family to this many people (developer option)
  bool assumePrivacyAccepted = false;  // headless runs without a script: no agreement to tap
  bool headless = false;  // no window: local advertisements complete at once unless set otherwise
};

class Game {
 public:
  Game(eng::Engine& engine, GameOptions options);
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  static Game& current();
  static Game* currentOrNull();

  eng::Engine& engine() { return engine_; }
  const GameOptions& options() const { return options_; }
  // The scene object that carries the scene-component services.
  eng::Node& servicesNode() { return *services_; }

  // Scene-component singletons: cached lookup, searching the scene again when
  // the cached component's node is gone.
  template <class T>
  T* findService() {
    auto key = std::type_index(typeid(T));
    auto it = serviceCache_.find(key);
    if (it != serviceCache_.end()) {
      auto tok = it->second.token.lock();
      if (tok && tok->alive) return static_cast<T*>(it->second.component);
    }
    T* found = engine_.world().getComponentInChildren<T>(true);
    if (!found) found = engine_.canvas().getComponentInChildren<T>(true);
    if (found) serviceCache_[key] = {found, found->node()->token()};
    else serviceCache_.erase(key);
    return found;
  }
  void forgetService(std::type_index key) { serviceCache_.erase(key); }

  // Dialog systems: created on first use, kept for the life of the game.
  template <class T>
  T& system() {
    auto key = std::type_index(typeid(T));
    auto it = systems_.find(key);
    if (it == systems_.end()) it = systems_.emplace(key, std::make_unique<T>()).first;
    return static_cast<T&>(*it->second);
  }

  // Names of the clock's hooks as they run, when tracing is on (diagnostics and
  // tests of the hook order).
  void trace(const char* hook) {
    if (traceHooks) hookTrace.emplace_back(hook);
  }
  bool traceHooks = false;
  std::vector<std::string> hookTrace;

  // Runs the start-up order: creation of the services, then the save wait that
  // binds the panels. Called by the constructor when options.boot is set.
  void boot();

  // Why the game could not start (a damaged table): shown on the error screen,
  // and headless runs print it and exit non-zero. Empty when all is well.
  const std::string& startupError() const { return startupError_; }

 private:
  struct CachedService {
    eng::Component* component;
    std::weak_ptr<eng::NodeToken> token;
  };
  eng::Engine& engine_;
  GameOptions options_;
  eng::Node* services_ = nullptr;
  std::string startupError_;
  Game* previous_ = nullptr;
  std::unordered_map<std::type_index, CachedService> serviceCache_;
  std::unordered_map<std::type_index, std::unique_ptr<SystemBase>> systems_;
};

// Base of the scene-component services (GameMgr, LoadGameCfg, ...).
template <class T>
class Singleton : public eng::Behaviour {
 public:
  static T* Instance() {
    Game* g = Game::currentOrNull();
    return g ? g->findService<T>() : nullptr;
  }
  void onDestroy() override {
    if (Game* g = Game::currentOrNull()) g->forgetService(std::type_index(typeid(T)));
  }
  std::unique_ptr<eng::Component> clone() const override { return nullptr; }
};

}  // namespace hl
