/*
 * Keeps one audio source for the music and one for the click sound, both made in onCreate, and
 * fetches each clip at its first play request. The sound settings are read on each play call, so a
 * changed setting has no effect here until the next one.
 */
#include "game/scene/services/AudioManager.h"

#include "engine/Engine.h"
#include "game/model/GameConfigSetting.h"
#include "game/scene/services/PlayerPrefsMgr.h"

namespace hl {

void AudioManager::onCreate() {
  audioback = std::make_unique<eng::AudioSource>(engine()->audio(), 0);
  audioEffect = std::make_unique<eng::AudioSource>(engine()->audio(), 1);
}

// Only 1 is on: a setting never written (0) or holding anything else is off.
void AudioManager::PlayBackgroundMusic() {
  if (!audioback) return;
  if (!backClip) backClip = engine()->clip("audio/bjaudio");
  PlayerPrefsMgr& prefs = PlayerPrefsMgr::Instance();
  if (prefs.ResertRoleSettingMusic() == 1) {
    audioback->clip = backClip;
    audioback->volume = GameConfigSetting::AudioBackgroundVolume;
    audioback->loop = GameConfigSetting::AudioBackgroundLoop;
    audioback->play();
  } else {
    // With the setting off, this call stops music that is already playing, so calling it again is
    // enough to apply a changed setting.
    audioback->stop();
  }
}

void AudioManager::StopBackgroundMusic() {
  if (audioback) audioback->stop();
}

void AudioManager::PlayEffectAudio() {
  if (!audioEffect) return;
  if (!effectClip) effectClip = engine()->clip("audio/effectaudio");
  PlayerPrefsMgr& prefs = PlayerPrefsMgr::Instance();
  if (prefs.ResertRoleSettingAudio() == 1) {
    audioEffect->clip = effectClip;
    audioEffect->volume = GameConfigSetting::AudioEffectVolume;
    audioEffect->loop = false;
    audioEffect->play();
  } else {
    audioEffect->stop();
  }
}

}  // namespace hl
