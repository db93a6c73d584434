#pragma once
// IAudio over SDL_mixer. Channel 0 streams music (Mix_Music); channels 1 and up
// play effects (Mix_Chunk). Without a sound device it plays silent after one
// warning, keeping the same bookkeeping as the null backend.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/Audio.h"

typedef struct _Mix_Music Mix_Music;
struct Mix_Chunk;

namespace eng::sdl {

class SdlSystem;

class SdlAudio : public IAudio {
 public:
  SdlAudio();
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  bool silent() const { return !open_; }
  AudioClipRef loadClip(const std::filesystem::path& file) override;
  void play(int channel, const AudioClipRef& clip, float volume, bool loop) override;
  void stop(int channel) override;
  bool isPlaying(int channel) const override;

 private:
  struct Clip {
    std::string path;
    Mix_Music* music = nullptr;
    Mix_Chunk* chunk = nullptr;
    bool failed = false;
  };
  static constexpr int kChannels = 8;

  std::unique_ptr<SdlSystem> system_;
  bool open_ = false;
  NullAudio silence_;
  std::vector<Clip> clips_;
  std::unordered_map<std::string, AudioClipRef> byPath_;
};

}  // namespace eng::sdl
