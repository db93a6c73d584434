/*
 * Moves the date on and decides when it may move: frame time gathers until a day is full, then the
 * calendar runs that day's hooks. A paused clock gathers nothing, and the resume rule asks afresh
 * about dialogs, events and the player's stop before letting it go.
 */
#include "game/rules/calendar/GameClock.h"

#include <string>

#include "engine/core/Log.h"

namespace hl {

GameClock::GameClock() {
  calendar_.dateChanged = [this](const GameDate& d) {
    if (dateChanged) dateChanged(d);
  };
}

void GameClock::Load(const GameDate& stored, bool eventSaved) {
  date = stored;
  touchStop = false;
  paused = eventSaved;
}

unsigned GameClock::HeldBy() const {
  unsigned held = kHeldByNothing;
  if (dialogOpen && dialogOpen()) held |= kHeldByDialog;
  if (eventRunning && eventRunning()) held |= kHeldByEvent;
  if (touchStop) held |= kHeldByStop;
  return held;
}

void GameClock::ReflushPausedState() {
  if (!paused) return;
  const unsigned held = HeldBy();
  eng::logInfo(std::string("ReflushPausedState other panel open: ") + ((held & kHeldByDialog) ? "true" : "false") +
               " ,isEventStop: " + (eventStop ? "true" : "false"));
  if (held == kHeldByNothing) paused = false;
  // Called even when the clock stays held, so the callback has to check paused itself.
  if (afterResume) afterResume();
}

void GameClock::PressStop() {
  paused = !paused;
  touchStop = paused;
}

bool GameClock::Tick(float dt) {
  if (paused) return false;
  timer += dt;
  if (timer < timePerIncrement) return false;
  // With a day of 0.033 s, a frame of 0.05 s passes one day and keeps about 0.017 s.
  timer -= timePerIncrement;
  AdvanceDay();
  return true;
}

void GameClock::AdvanceDay() {
  calendar_.AdvanceDay(date);
}

}  // namespace hl
