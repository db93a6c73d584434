#pragma once
#include <memory>

#include "engine/audio/Audio.h"
#include "game/scene/GameContext.h"

namespace hl {

// Background music and the click sound, honouring the two sound settings.
class AudioManager : public Singleton<AudioManager> {
 public:
  const char* typeName() const override { return "AudioManager"; }

  std::unique_ptr<eng::AudioSource> audioback;
  std::unique_ptr<eng::AudioSource> audioEffect;
  eng::AudioClipRef backClip;
  eng::AudioClipRef effectClip;

  void onCreate() override;
  void PlayBackgroundMusic();
  void StopBackgroundMusic();
  void PlayEffectAudio();
};

}  // namespace hl
