#pragma once
// The game clock: the date, what holds it and the resume rule, over the hooks
// of the calendar. `AdvanceDay` is the only way a game day passes: the window's
// frame reaches it through `Tick`, the fast years and the tests call it directly.
#include <functional>

#include "game/model/GameDate.h"
#include "game/rules/calendar/Calendar.h"

namespace hl {

// Why the clock stands (bits of GameClock::HeldBy).
enum ClockHold : unsigned {
  kHeldByNothing = 0,
  kHeldByDialog = 1,  // a dialog panel, or a screen that pauses, is open
  kHeldByEvent = 2,   // the queue has an event in progress
  kHeldByStop = 4,    // the player stopped the clock
};

class GameClock {
 public:
  // One game day per 1/30 s of game time.
  static constexpr float kDayLength = 1.0f / 30.0f;

  GameClock();
  GameClock(const GameClock&) = delete;
  GameClock& operator=(const GameClock&) = delete;

  GameDate date;
  float timer = 0;  // game seconds towards the next day; not saved
  float timePerIncrement = kDayLength;
  bool paused = true;      // from construction until the main screen starts it
  bool touchStop = false;  // the stop button
  bool eventStop = false;  // the queue's event holds it (read by the resume rule's log line only)

  // Whether a dialog panel is open; the window's panels answer, without them nothing is.
  std::function<bool()> dialogOpen = [] { return false; };
  // Whether the queue has an event in progress (the clock's hooks answer).
  std::function<bool()> eventRunning = [] { return false; };
  // Told each new date before any hook runs (the family time is kept there).
  std::function<void(const GameDate&)> dateChanged;
  // Told after the resume rule ran (a settlement due and the labels follow).
  std::function<void()> afterResume;

  Calendar& calendar() { return calendar_; }

  // The stored date of a game just loaded; an event saved as running holds the clock.
  void Load(const GameDate& stored, bool eventSaved);
  // Opening a dialog, starting an event, the yearly draw: the clock stops until the resume rule lets it go.
  void Hold() { paused = true; }
  // The main screen's start and a new game: the clock runs, the stop button is off.
  void Run() {
    paused = false;
    touchStop = false;
  }
  // The resume rule: the clock runs again only when nothing holds it.
  void ReflushPausedState();
  unsigned HeldBy() const;
  // The stop button: stops a running clock for the player, or lets a stopped one go.
  void PressStop();
  // One frame of `dt` game seconds: at most one day passes (the surplus
  // carries over). True when one did.
  bool Tick(float dt);
  void AdvanceDay();

 private:
  Calendar calendar_;
};

}  // namespace hl
