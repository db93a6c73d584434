#pragma once
// Game years played through the game's own screens, one frame at a time: the
// clock ticks a day a frame, the dialogs open and the automatic player taps
// their buttons. The same seed and choices give the same family as the years
// played on the rules alone (rules::PickAnswer picks for both).
#include "game/shell/AutoPlayer.h"

namespace eng {
class Engine;
}

namespace hl {

struct FramePlayResult {
  int frames = 0;
  bool gameOver = false;  // the game-over dialog was reached: nobody of the family is left
  bool stuck = false;     // the clock stayed stopped with nothing to tap
};

// Steps `engine` until the calendar stands `years` years on from today and
// that day's events are over, or the family ends.
FramePlayResult PlayFrames(eng::Engine& engine, AutoPlayer& player, int years);

}  // namespace hl
