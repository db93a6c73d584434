/*
 * Feeds a recorded list of player actions back into the running game. On each frame BeforeFrame
 * takes up the list at next_, asks Ready whether the game is waiting for that kind of action, and
 * hands it to Game::Apply. Once done_ is set or problem_ is filled, further frames do nothing, as
 * neither is reset here.
 */
#include "game/shell/ReplayPlayer.h"

#include "game/shell/Game.h"
#include "game/ui/flow/EventFlow.h"
#include "game/ui/main/MainSystem.h"
#include "game/ui/save/CreaterFamilySystem.h"

namespace hl {

namespace {

bool MainScreenRuns() {
  MainSystem& m = MainSystem::Instance();
  return m.panelActive() && GameContext::current().clockHooks().started();
}

}  // namespace

bool ReplayPlayer::Ready(const RecordedAction& ra) const {
  Game& game = Game::current();
  EventFlow& flow = game.system<EventFlow>();
  switch (ra.action.kind) {
    case ActionKind::TapOption:
    case ActionKind::AdWatched:
    case ActionKind::ConfirmResult:
      // awaiting() is empty when no event waits for the player, and an empty optional equals no
      // kind, so the action then waits.
      return flow.awaiting() == ra.action.kind;
    case ActionKind::StartFamily: {
      CreaterFamilySystem& panel = CreaterFamilySystem::Instance();
      return panel.panelActive() && !panel.isShow;
    }
    default:
      return MainScreenRuns();
  }
}

void ReplayPlayer::BeforeFrame(eng::Engine&) {
  if (done_ || !problem_.empty()) return;
  Game& game = Game::current();
  const int today = game.clock().date.Packed();
  while (next_ < record_.actions.size()) {
    const RecordedAction& ra = record_.actions[next_];
    // The date has passed the action's day, so it can no longer run on time: an action of day 12
    // still pending on day 13 stops the replay.
    if (today > ra.day) {
      problem_ = "the replay reached " + std::to_string(today) + " without action " + std::to_string(next_ + 1) +
                 " (" + std::string(ActionKindName(ra.action.kind)) + " on " + std::to_string(ra.day) +
                 ") becoming possible";
      return;
    }
    // next_ stays put here, so a later frame tries the same action again and the recorded order
    // holds.
    if (today < ra.day || !Ready(ra)) return;
    if (!game.Apply(ra.action).applied) {
      problem_ = "action " + std::to_string(next_ + 1) + " (" + std::string(ActionKindName(ra.action.kind)) +
                 " on " + std::to_string(ra.day) + ") was refused";
      return;
    }
    // The loop goes on, so several actions of one day can run in one frame, each checked by Ready
    // against the state the last one left.
    ++next_;
  }
  // The session's last day, with the event in progress waiting for the player (or none).
  EventFlow& flow = game.system<EventFlow>();
  const bool atRest = !flow.playing() || flow.awaiting().has_value();
  if (today >= record_.endDay && atRest) done_ = true;
}

}  // namespace hl
