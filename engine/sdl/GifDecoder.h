#pragma once
// Our own GIF reader. SDL_image's animation loader takes the first frame's size
// for the whole picture and ignores frame offsets, which garbles any GIF whose
// first frame is smaller than its canvas; here every frame is composed onto the
// full canvas with its offset, transparency and disposal.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace eng::sdl {

struct GifImage {
  int width = 0, height = 0;
  std::vector<std::vector<uint32_t>> frames;  // RGBA bytes in memory order, width*height each
  std::vector<int> delaysMs;
};

// Each composed frame as it is made (RGBA bytes in memory order, width*height).
using GifFrameSink = std::function<void(const std::vector<uint32_t>& frame)>;

// False with a reason when the bytes are not a readable GIF. With a sink the
// frames go to it one by one instead of into `out.frames`.
bool decodeGif(const std::vector<uint8_t>& bytes, GifImage& out, std::string& error,
               const GifFrameSink& sink = nullptr);
// The size and the frames' delays only: the image data is skipped, not decoded.
bool describeGif(const std::vector<uint8_t>& bytes, GifImage& out, std::string& error);

}  // namespace eng::sdl
