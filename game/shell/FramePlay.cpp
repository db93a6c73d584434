#include "game/shell/FramePlay.h"

#include "engine/Engine.h"
#include "game/shell/Game.h"
#include "game/ui/flow/EventFlow.h"
#include "game/ui/main/MainSystem.h"
#include "game/ui/panels/PanelManager.h"

namespace hl {

namespace {

constexpr float kFrame = 1.0f / 30.0f;
// Frames the clock may stay stopped without a tap: dialogs settle and fade
// within a second or two, an advertisement counts down in a few.
constexpr int kMaxStillFrames = 900;

bool EventOver() {
  const rules::EventRun* run = Game::current().system<EventFlow>().run();
  return !(run && run->running()) && !PanelManager::Instance().ShowOtherUI();
}

}  // namespace

FramePlayResult PlayFrames(eng::Engine& engine, AutoPlayer& player, int years) {
  MainSystem& main = MainSystem::Instance();
  // The family's date: the main screen may not have read it yet.
  const int target = Game::current().state().values.ResertRoleFamilyTime() + years * 10000;
  FramePlayResult out;
  int still = 0;
  int taps = player.taps();
  while (!(main.PackedDate() >= target && !main.isPaused && EventOver())) {
    const rules::EventRun* run = Game::current().system<EventFlow>().run();
    if (run && run->form() == rules::EventForm::GameOver) {
      out.gameOver = true;
      break;
    }
    const int before = main.PackedDate();
    player.BeforeFrame(engine);
    engine.step(kFrame);
    ++out.frames;
    still = main.PackedDate() != before || player.taps() != taps ? 0 : still + 1;
    taps = player.taps();
    if (still > kMaxStillFrames) {
      out.stuck = true;
      break;
    }
  }
  return out;
}

}  // namespace hl
