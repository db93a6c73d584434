#pragma once
// Plays a session's record back (--replay): each action is applied through
// Game::Apply on its game day, once the game waits for it (the event dialog it
// answered is open, the new-family panel is showing, the main screen runs), so
// the game takes the same road as when it was recorded.
#include <string>

#include "game/rules/actions/ActionLog.h"

namespace eng {
class Engine;
}

namespace hl {

class ReplayPlayer {
 public:
  explicit ReplayPlayer(ActionRecord record) : record_(std::move(record)) {}

  // Before each frame: applies the actions that are due and possible now.
  void BeforeFrame(eng::Engine& engine);
  // Every action applied and the session's last day reached, the game at rest.
  bool done() const { return done_; }
  // Why the replay cannot go on (an action that never became possible); empty while it can.
  const std::string& problem() const { return problem_; }
  size_t applied() const { return next_; }

 private:
  bool Ready(const RecordedAction& ra) const;
  ActionRecord record_;
  size_t next_ = 0;
  bool done_ = false;
  std::string problem_;
};

}  // namespace hl
