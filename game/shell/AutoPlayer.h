#pragma once
// Answers every dialog of the life events by tapping one of its buttons, the
// way a player would (a pointer press and release on the button), so a run
// without a player goes on for decades. Its choices come from its own
// generator: the game's draws stay the same whoever taps. An event's options
// are picked by the same strategies as the self-played years (rules::PickOption).
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/rules/events/OptionChoice.h"

namespace eng {
class Engine;
class Node;
}  // namespace eng

namespace hl {

class AutoPlayer {
 public:
  using Choice = rules::AutoChoice;
  AutoPlayer(Choice choice, uint64_t seed) : choice_(choice), rng_(seed) {}

  // Before each frame: presses or releases the pointer when a dialog waits.
  void BeforeFrame(eng::Engine& engine);
  int taps() const { return taps_; }

 private:
  eng::Node* PickButton(eng::Engine& engine);
  // The event dialog's option button the strategy picks; null when it shows no options.
  eng::Node* PickEventOption(const std::vector<eng::Node*>& buttons);

  Choice choice_;
  std::mt19937_64 rng_;
  bool pressed_ = false;
  eng::Vec2 at_;
  eng::Node* waitingOn_ = nullptr;  // the panel whose buttons are settling
  int settled_ = 0;                 // frames its buttons have stayed the same
  size_t lastCount_ = 0;
  bool sexChosen_ = false;  // the new-family panel: a founder first, then start
  int taps_ = 0;
};

}  // namespace hl
