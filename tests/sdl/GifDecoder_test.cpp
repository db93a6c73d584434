/*
 * Builds small GIFs in memory and checks how they are composed into whole canvases, what is read
 * without decoding, and how damaged bytes are handled. Pixels are compared as 32-bit values whose
 * bytes in memory run red, green, blue, alpha. The palette comes from the test support writer,
 * where index 0 shows as red, 1 as green and 3 as transparent.
 */
#include "engine/sdl/GifDecoder.h"

#include <gtest/gtest.h>

#include "tests/sdl/SdlTestSupport.h"

using eng::sdl::decodeGif;
using eng::sdl::GifImage;

namespace {

// Frames are stored row by row over the full canvas width, so on a 4-wide canvas the pixel (2,2)
// is entry 10.
uint32_t px(const GifImage& g, size_t frame, int x, int y) {
  return g.frames[frame][size_t(y * g.width + x)];
}
uint32_t rgba(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  uint8_t p[4] = {r, g, b, a};
  uint32_t v;
  // Copying the bytes keeps their order in memory, so the value matches a decoded pixel on a host
  // of either endianness.
  std::memcpy(&v, p, 4);
  return v;
}
const uint32_t kRed = rgba(255, 0, 0, 255), kGreen = rgba(0, 255, 0, 255), kNone = 0;

// Three 2x2 frames at (1,1) of a 4x4 canvas over a full green first frame; the
// third frame is fully transparent, so it shows what the second one's disposal left.
GifImage decodeWithDisposal(int disposal) {
  sdltest::GifFrame base{0, 0, 4, 4, std::vector<uint8_t>(16, 1)};
  sdltest::GifFrame red{1, 1, 2, 2, std::vector<uint8_t>(4, 0), disposal};
  sdltest::GifFrame clear{0, 0, 4, 4, std::vector<uint8_t>(16, 3)};
  GifImage g;
  std::string error;
  EXPECT_TRUE(decodeGif(sdltest::writeGif(4, 4, {base, red, clear}), g, error)) << error;
  return g;
}

TEST(GifDecoder, DisposalDecidesWhatTheNextFrameStartsFrom) {
  struct Case {
    int disposal;
    // Disposal 1 leaves the red square, 2 clears its area to transparent, and 3 puts back the
    // green that was there before it.
    uint32_t after;
  } cases[] = {{1, kRed}, {2, kNone}, {3, kGreen}};
  for (auto c : cases) {
    GifImage g = decodeWithDisposal(c.disposal);
    ASSERT_EQ(g.frames.size(), 3u);
    EXPECT_EQ(px(g, 1, 1, 1), kRed) << "disposal " << c.disposal;
    EXPECT_EQ(px(g, 1, 0, 0), kGreen);
    // The red square covers (1,1) to (2,2), so this pixel shows the disposal, while (3,3) lies
    // outside and stays green.
    EXPECT_EQ(px(g, 2, 2, 2), c.after) << "disposal " << c.disposal;
    EXPECT_EQ(px(g, 2, 3, 3), kGreen);
  }
}

// What an animation needs before it is drawn, without decoding a pixel.
TEST(GifDecoder, DescribeGivesTheSizeAndDelaysWithoutFrames) {
  sdltest::GifFrame base{0, 0, 4, 4, std::vector<uint8_t>(16, 1)};
  auto bytes = sdltest::writeGif(4, 4, {base, base, base});
  GifImage full, info;
  std::string error;
  ASSERT_TRUE(decodeGif(bytes, full, error)) << error;
  ASSERT_TRUE(describeGif(bytes, info, error)) << error;
  EXPECT_EQ(info.width, 4);
  EXPECT_EQ(info.height, 4);
  EXPECT_EQ(info.delaysMs, full.delaysMs);
  EXPECT_TRUE(info.frames.empty());
}

TEST(GifDecoder, DamagedBytesNeverCrashAndSayWhy) {
  sdltest::GifFrame f{0, 0, 6, 5, std::vector<uint8_t>(30, 2)};
  auto bytes = sdltest::writeGif(6, 5, {f, f});
  for (size_t n = 0; n < bytes.size(); ++n) {
    std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + long(n));
    GifImage g;
    std::string error;
    // A cut file may still decode, so a reason is demanded just when the call fails. Frames handed
    // back in either case must be whole, 6 x 5 = 30 pixels.
    if (!decodeGif(cut, g, error)) {
      EXPECT_FALSE(error.empty()) << "cut at " << n;
    }
    for (auto& fr : g.frames) EXPECT_EQ(fr.size(), 30u);
    GifImage d;
    std::string describeError;
    if (!describeGif(cut, d, describeError)) {
      EXPECT_FALSE(describeError.empty()) << "cut at " << n;
    }
  }
  // The first 13 bytes are the signature and the screen descriptor, so starting here leaves the
  // canvas size intact.
  for (size_t i = 13; i < bytes.size(); ++i) {
    auto flipped = bytes;
    flipped[i] ^= 0xA5;
    GifImage g;
    std::string error;
    // The result is ignored because a changed byte may still give a valid picture; the call just
    // has to return.
    decodeGif(flipped, g, error);
  }
  GifImage g;
  std::string error;
  EXPECT_FALSE(decodeGif({'P', 'N', 'G', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, g, error));
  EXPECT_EQ(error, "not a GIF");
}

}  // namespace
