#pragma once
// Keeps SDL and SDL_ttf initialised while any backend lives. SDL counts its own
// subsystems; we count the owners so the last one calls SDL_Quit.
#include <cstdint>

namespace eng::sdl {

class SdlSystem {
 public:
  // subsystems: SDL_INIT_* flags (0 is enough for software drawing).
  // Throws std::runtime_error with SDL's reason when a subsystem fails.
  explicit SdlSystem(uint32_t subsystems, bool withTtf = false);
  ~SdlSystem();
  SdlSystem(const SdlSystem&) = delete;
  SdlSystem& operator=(const SdlSystem&) = delete;

 private:
  uint32_t subsystems_;
  bool ttf_;
};

}  // namespace eng::sdl
