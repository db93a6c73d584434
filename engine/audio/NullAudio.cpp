/*
 * Records play and stop calls per channel without making a sound; channels outside 0 to 7 and null
 * clips are ignored, so a clip that failed to load does nothing when played.
 */
#include "engine/audio/Audio.h"

namespace eng {

AudioClipRef NullAudio::loadClip(const std::filesystem::path& file) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return nullptr;
  auto c = std::make_shared<AudioClip>();
  c->path = file.string();
  return c;
}

void NullAudio::play(int channel, const AudioClipRef& clip, float volume, bool loop) {
  if (channel < 0 || channel >= 8 || !clip) return;
  ++plays_[channel];
  playing_[channel] = true;
  loop_[channel] = loop;
  volume_[channel] = volume;
}

// Play count, loop flag and volume keep their last values.
void NullAudio::stop(int channel) {
  if (channel >= 0 && channel < 8) playing_[channel] = false;
}

bool NullAudio::isPlaying(int channel) const { return channel >= 0 && channel < 8 && playing_[channel]; }

}  // namespace eng
