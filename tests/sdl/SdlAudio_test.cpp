#include "engine/sdl/SdlAudio.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Log.h"

using namespace eng;

namespace {

TEST(SdlAudio, WithoutADeviceItPlaysSilentAfterOneWarning) {
  const char* old = std::getenv("SDL_AUDIODRIVER");
  std::string saved = old ? old : "";
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  LogCapture log;
  {
    sdl::SdlAudio audio;
    EXPECT_TRUE(audio.silent());
    auto clip = audio.loadClip("/nowhere/music.ogg");
    audio.play(0, clip, 0.5f, true);
    audio.play(1, clip, 1, false);
    EXPECT_TRUE(audio.isPlaying(0)) << "the silent backend keeps the game's view of what plays";
    audio.stop(0);
    EXPECT_FALSE(audio.isPlaying(0));
  }
  EXPECT_EQ(log.count(LogLevel::Warning), 1);
  EXPECT_TRUE(log.contains(LogLevel::Warning, "No sound device"));
  if (old) setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  else unsetenv("SDL_AUDIODRIVER");
}

TEST(SdlAudio, DummyDeviceOpensAndReportsAMissingFileOnce) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  LogCapture log;
  sdl::SdlAudio audio;
  EXPECT_FALSE(audio.silent());
  auto clip = audio.loadClip("/nowhere/click.wav");
  EXPECT_EQ(audio.loadClip("/nowhere/click.wav"), clip);
  audio.play(1, clip, 1, false);
  audio.play(1, clip, 1, false);
  EXPECT_FALSE(audio.isPlaying(1));
  EXPECT_EQ(log.count(LogLevel::Warning), 1);
}

}  // namespace
