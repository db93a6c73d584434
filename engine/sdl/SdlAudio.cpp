/*
 * Opens the mixer in the constructor and plays clips by handle. loadClip() only registers a path;
 * play() decodes the file the first time a channel needs it and keeps the result in clips_ until
 * destruction. play() and stop() also go to silence_, so that isPlaying() can answer from it when
 * no device opened.
 */
#include "engine/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/sdl/QuietStderr.h"
#include "engine/sdl/SdlSystem.h"

namespace eng::sdl {

SdlAudio::SdlAudio() {
  std::string why;
  try {
    // The sound libraries under SDL print their own complaints while SDL probes for
    // a device; SDL reports the reason anyway, so the player gets one line.
    QuietStderr quiet;
    system_ = std::make_unique<SdlSystem>(SDL_INIT_AUDIO);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0) {
      open_ = true;
      Mix_AllocateChannels(kChannels);
    } else {
      why = Mix_GetError();
    }
  } catch (const std::exception& e) {
    why = e.what();
  }
  if (!open_) logWarning("No sound device: playing silent (" + why + ")");
}

SdlAudio::~SdlAudio() {
  if (open_) {
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
  }
  // Playback is halted before the clips are freed, and the mixer closes only after that. system_
  // is a member, so SDL's audio goes down last, once this body is done.
  for (Clip& c : clips_) {
    if (c.music) Mix_FreeMusic(c.music);
    if (c.chunk) Mix_FreeChunk(c.chunk);
  }
  if (open_) Mix_CloseAudio();
}

AudioClipRef SdlAudio::loadClip(const std::filesystem::path& file) {
  std::string key = file.string();
  if (auto it = byPath_.find(key); it != byPath_.end()) return it->second;
  auto ref = std::make_shared<AudioClip>();
  // The handle is an index into clips_, which only grows, so handles stay valid. The key is the
  // path as spelled: two spellings of one file make two clips.
  ref->handle = static_cast<int>(clips_.size());
  ref->path = key;
  clips_.push_back({key});
  byPath_[key] = ref;
  return ref;
}

void SdlAudio::play(int channel, const AudioClipRef& clip, float volume, bool loop) {
  silence_.play(channel, clip, volume, loop);
  if (!open_ || !clip || clip->handle < 0 || static_cast<size_t>(clip->handle) >= clips_.size()) return;
  if (channel < 0 || channel >= kChannels) return;
  Clip& c = clips_[static_cast<size_t>(clip->handle)];
  if (c.failed) return;
  std::error_code ec;
  // A decoded clip skips this check, so its file may vanish later. A failed clip stays failed,
  // which limits it to one warning.
  if (!c.music && !c.chunk && !std::filesystem::is_regular_file(c.path, ec)) {
    c.failed = true;
    logWarning("Cannot play \"" + c.path + "\": no such file");
    return;
  }
  int vol = static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
  // Decoded on first use, as music or as an effect depending on the channel.
  if (channel == 0) {
    if (!c.music && !(c.music = Mix_LoadMUS(c.path.c_str()))) {
      c.failed = true;
      logWarning("Cannot play \"" + c.path + "\": " + Mix_GetError());
      return;
    }
    Mix_VolumeMusic(vol);
    // The two calls count differently: music takes the number of plays (1 is once), effects below
    // take the number of repeats (0 is once). -1 loops forever in both.
    Mix_PlayMusic(c.music, loop ? -1 : 1);
  } else {
    if (!c.chunk && !(c.chunk = Mix_LoadWAV(c.path.c_str()))) {
      c.failed = true;
      logWarning("Cannot play \"" + c.path + "\": " + Mix_GetError());
      return;
    }
    Mix_Volume(channel, vol);
    Mix_PlayChannel(channel, c.chunk, loop ? -1 : 0);
  }
}

void SdlAudio::stop(int channel) {
  silence_.stop(channel);
  if (!open_) return;
  if (channel == 0)
    Mix_HaltMusic();
  else if (channel > 0 && channel < kChannels)
    Mix_HaltChannel(channel);
}

bool SdlAudio::isPlaying(int channel) const {
  if (!open_) return silence_.isPlaying(channel);
  if (channel == 0) return Mix_PlayingMusic() != 0;
  return channel > 0 && channel < kChannels && Mix_Playing(channel) != 0;
}

}  // namespace eng::sdl
