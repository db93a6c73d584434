/*
 * Starts SDL for the first owner and quits it with the last, while each owner starts and stops its
 * own subsystems and SDL_ttf.
 */
#include "engine/sdl/SdlSystem.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <stdexcept>
#include <string>

namespace eng::sdl {

namespace {
int owners = 0;
}

SdlSystem::SdlSystem(uint32_t subsystems, bool withTtf) : subsystems_(subsystems), ttf_(withTtf) {
  if (owners == 0 && SDL_Init(0) != 0) throw std::runtime_error(std::string("SDL_Init: ") + SDL_GetError());
  ++owners;
  if (subsystems_ != 0 && SDL_InitSubSystem(subsystems_) != 0) {
    // The reason is copied before the clean-up calls can change it. A throwing constructor gets no
    // destructor call, so its steps are undone here.
    std::string why = SDL_GetError();
    if (--owners == 0) SDL_Quit();
    throw std::runtime_error(why);
  }
  if (ttf_ && TTF_Init() != 0) {
    std::string why = TTF_GetError();
    if (subsystems_) SDL_QuitSubSystem(subsystems_);
    if (--owners == 0) SDL_Quit();
    throw std::runtime_error("TTF_Init: " + why);
  }
}

SdlSystem::~SdlSystem() {
  if (ttf_) TTF_Quit();
  if (subsystems_) SDL_QuitSubSystem(subsystems_);
  if (--owners == 0) SDL_Quit();
}

}  // namespace eng::sdl
