/*
 * Runs the audio backend without real sound hardware, by naming an SDL driver in the environment
 * before the backend is constructed. An unknown driver gives the silent mode, which still tracks
 * what plays; the dummy driver opens a device and goes through real loading and mixing. Log
 * captures start before the backend so that warnings from its constructor are counted too.
 */
#include "engine/sdl/SdlAudio.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"

using namespace eng;

namespace {

TEST(SdlAudio, WithoutADeviceItPlaysSilentAfterOneWarning) {
  const char* old = std::getenv("SDL_AUDIODRIVER");
  // The value is copied because setenv may invalidate the pointer from getenv; afterwards the
  // pointer serves just to tell whether the variable was set.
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
  if (old)
    setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  else
    unsetenv("SDL_AUDIODRIVER");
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
  // With a device open, a clip that failed to load doesn't count as playing, unlike in silent
  // mode.
  EXPECT_FALSE(audio.isPlaying(1));
  // Two loads and two plays of the missing file add up to one warning.
  EXPECT_EQ(log.count(LogLevel::Warning), 1);
}

// One second of a quiet square wave, 16-bit mono PCM.
std::filesystem::path writeWav(const std::filesystem::path& file) {
  const int rate = 22050, n = rate;
  std::ofstream out(file, std::ios::binary);
  // Numbers go out in the host's byte order, which matches WAV on a little-endian machine.
  auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  // The RIFF size is the data plus 36 header bytes: 22050 samples of 2 bytes make 44100, so 44136
  // is written.
  out.write("RIFF", 4), u32(36 + n * 2), out.write("WAVEfmt ", 8), u32(16), u16(1), u16(1), u32(rate),
      u32(rate * 2), u16(2), u16(16), out.write("data", 4), u32(n * 2);
  // The sign flips after 50 samples, so a period is 100 samples, about 220 Hz.
  for (int i = 0; i < n; ++i) u16(static_cast<uint16_t>((i / 50) % 2 ? 2000 : -2000));
  return file;
}

TEST(SdlAudio, MusicAndEffectsPlayOnTheirOwnChannels) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  // The process id keeps test runs going on at the same time out of each other's directory.
  auto dir = std::filesystem::temp_directory_path() / ("hl_audio_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  {
    sdl::SdlAudio audio;
    ASSERT_FALSE(audio.silent());
    auto clip = audio.loadClip(writeWav(dir / "tone.wav"));
    audio.play(0, clip, 0.5f, true);
    // The clip lasts a second and isn't looped, so the checks right after it find it still
    // playing.
    audio.play(2, clip, 1, false);
    EXPECT_TRUE(audio.isPlaying(0));
    EXPECT_TRUE(audio.isPlaying(2));
    EXPECT_FALSE(audio.isPlaying(1));
    audio.stop(2);
    EXPECT_FALSE(audio.isPlaying(2));
    EXPECT_TRUE(audio.isPlaying(0));
    audio.stop(0);
    EXPECT_FALSE(audio.isPlaying(0));
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
