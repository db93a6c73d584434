#pragma once
// A game booted without a window in a data folder of its own, up to the
// moment its family exists. Self-played runs go on from its state on the
// rules alone, or frame by frame through its engine. The player's saves are
// never touched (the folder is temporary and removed at the end).
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "game/rules/GameState.h"

namespace eng {
class Engine;
}

namespace hl {

class Game;

class HeadlessFamily {
 public:
  // `lang`: as --lang gives it ("cn", "fcn", "en"; "" for the system language).
  HeadlessFamily(const std::filesystem::path& assets, uint64_t seed, const std::string& lang = "cn");
  ~HeadlessFamily();
  HeadlessFamily(const HeadlessFamily&) = delete;
  HeadlessFamily& operator=(const HeadlessFamily&) = delete;

  // Why there is no family to play (a damaged table, a start-up that never
  // made one); empty when there is.
  std::string problem() const;
  GameState& state();
  LanguageType language();  // the one its tables were loaded in
  eng::Engine& engine() { return *engine_; }

 private:
  bool familyExists() const;

  std::filesystem::path dir_;
  std::unique_ptr<eng::Engine> engine_;
  std::unique_ptr<Game> game_;
};

}  // namespace hl
