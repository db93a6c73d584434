/*
 * Empties SDL's event queue in one call, passing pointer, touch, wheel, text and key events to
 * Input and returning quit and resize as flags. The sizes are read once before the loop, so all
 * positions in a call share one scale.
 */
#include "engine/sdl/SdlInput.h"

#include <SDL.h>

#include "engine/sdl/SdlGraphics.h"

namespace eng::sdl {

PumpResult pumpSdlEvents(Input& input, const SdlGraphics& graphics) {
  PumpResult result;
  Vec2 out = graphics.outputSize();
  // A 450x800 window with a 900x1600 output has scale 2, so a click at (100, 50) becomes (200,
  // 100). Without a window, or with an empty one, the scale stays 1.
  Vec2 scale{1, 1};
  if (SDL_Window* w = graphics.window()) {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(w, &ww, &wh);
    if (ww > 0 && wh > 0) scale = {out.x / static_cast<float>(ww), out.y / static_cast<float>(wh)};
  }
  auto mouse = [&](int x, int y) {
    return Vec2{static_cast<float>(x) * scale.x, static_cast<float>(y) * scale.y};
  };
  // SDL gives finger positions as fractions of the window: (0.5, 0.25) on a 900x1600 output is
  // (450, 400).
  auto finger = [&](float x, float y) { return Vec2{x * out.x, y * out.y}; };
  // Finger ids are any 64-bit number; touch 0 is the mouse, so they map to 1 and up.
  auto fingerId = [](SDL_FingerID id) {
    // The unsigned cast keeps the remainder from going negative, and the result lies in 1 to
    // 2147483646, which fits an int: id 0 becomes 1 and id -1 becomes 16.
    return static_cast<int>(static_cast<uint64_t>(id) % 2147483646u) + 1;
  };
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        result.quit = true;
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED)
          result.resized = true;
        break;
      // Touches arrive twice: as fingers and as synthetic mouse events; the
      // synthetic ones are dropped.
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
          input.pointerPress(mouse(e.button.x, e.button.y));
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
          input.pointerRelease(mouse(e.button.x, e.button.y));
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which != SDL_TOUCH_MOUSEID) input.pointerMove(mouse(e.motion.x, e.motion.y));
        break;
      case SDL_MOUSEWHEEL: {
        float y = e.wheel.preciseY;
        // A flipped wheel reports the opposite sign; negating it gives both settings the same
        // direction.
        if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) y = -y;
        input.addWheel(y);
        break;
      }
      case SDL_FINGERDOWN:
        input.touchPress(fingerId(e.tfinger.fingerId), finger(e.tfinger.x, e.tfinger.y));
        break;
      case SDL_FINGERMOTION:
        input.touchMove(fingerId(e.tfinger.fingerId), finger(e.tfinger.x, e.tfinger.y));
        break;
      case SDL_FINGERUP:
        input.touchRelease(fingerId(e.tfinger.fingerId), finger(e.tfinger.x, e.tfinger.y));
        break;
      case SDL_TEXTINPUT:
        input.addText(e.text.text);
        break;
      case SDL_KEYDOWN:
        // Typed characters come through SDL_TEXTINPUT, so only editing keys are handled here. Held
        // Backspace and Enter repeat, while Escape and the back key act once per press.
        if (e.key.keysym.sym == SDLK_BACKSPACE)
          input.addBackspace();
        else if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER)
          input.pressEnter();
        else if ((e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) && !e.key.repeat)
          input.pressEscape();
        break;
      default:
        break;
    }
  }
  return result;
}

}  // namespace eng::sdl
