#pragma once
// What opening and closing a dialog does to the clock, without the panel
// framework reaching up to the screen that owns the date. The main screen's
// system answers it; the shell provides it to the game.
namespace hl {

class PanelClock {
 public:
  virtual ~PanelClock() = default;
  // A dialog opened: the clock stops and the family time is stored.
  virtual void HoldForPanel() = 0;
  // The resume rule: the clock runs again unless something still holds it.
  virtual void ReflushPausedState() = 0;
};

}  // namespace hl
