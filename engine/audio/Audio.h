#pragma once
// Audio backend interface; the window build plays through the sound device, and
// without one (or headless) everything is silent.
#include <filesystem>
#include <memory>
#include <string>

namespace eng {

struct AudioClip {
  int handle = -1;
  std::string path;
};
using AudioClipRef = std::shared_ptr<const AudioClip>;

class IAudio {
 public:
  virtual ~IAudio() = default;
  virtual AudioClipRef loadClip(const std::filesystem::path& file) = 0;
  // channel: 0 music, 1 and up effects. Volume 0..1.
  virtual void play(int channel, const AudioClipRef& clip, float volume, bool loop) = 0;
  virtual void stop(int channel) = 0;
  virtual bool isPlaying(int channel) const = 0;
};

// Silent backend that remembers what would play (tests assert on it).
class NullAudio : public IAudio {
 public:
  AudioClipRef loadClip(const std::filesystem::path& file) override;
  void play(int channel, const AudioClipRef& clip, float volume, bool loop) override;
  void stop(int channel) override;
  bool isPlaying(int channel) const override;
  int playCount(int channel) const { return channel >= 0 && channel < 8 ? plays_[channel] : 0; }
  bool looping(int channel) const { return channel >= 0 && channel < 8 && loop_[channel]; }
  float volume(int channel) const { return channel >= 0 && channel < 8 ? volume_[channel] : 0; }

 private:
  int plays_[8] = {};
  bool playing_[8] = {};
  bool loop_[8] = {};
  float volume_[8] = {};
};

// One playing voice, as the game's two audio sources (music and click).
class AudioSource {
 public:
  AudioSource(IAudio& audio, int channel) : audio_(&audio), channel_(channel) {}
  AudioClipRef clip;
  float volume = 1;
  bool loop = false;
  void play() {
    if (clip) audio_->play(channel_, clip, volume, loop);
  }
  void stop() { audio_->stop(channel_); }
  bool isPlaying() const { return audio_->isPlaying(channel_); }

 private:
  IAudio* audio_;
  int channel_;
};

}  // namespace eng
