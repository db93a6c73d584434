#pragma once
// Shared bits of the SDL backend tests: a temporary folder, pixel reads of the
// software image and a tiny GIF writer (so fixtures need no image tools).
#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace sdltest {

struct Rgba {
  uint8_t r, g, b, a;
  bool operator==(const Rgba&) const = default;
};

inline Rgba pixel(SDL_Surface* s, int x, int y) {
  const uint8_t* p = static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * 4;
  Uint32 v;
  std::memcpy(&v, p, 4);
  Rgba c;
  SDL_GetRGBA(v, s->format, &c.r, &c.g, &c.b, &c.a);
  return c;
}

inline std::filesystem::path tempDir(const std::string& name) {
  auto dir = std::filesystem::temp_directory_path() / ("hl_sdl_" + name + "_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  return dir;
}

// A GIF frame: rectangle on the canvas, one palette index per pixel; index 3 is
// transparent.
struct GifFrame {
  int left, top, w, h;
  std::vector<uint8_t> indices;
  int disposal = 1;  // 1 keep, 2 clear to transparent, 3 restore the previous picture
};

// Four colours: 0 red, 1 green, 2 blue, 3 transparent. The LZW stream resets
// after every two codes, so the code width never grows past 3 bits.
inline std::vector<uint8_t> writeGif(int w, int h, const std::vector<GifFrame>& frames) {
  std::vector<uint8_t> out;
  auto u16 = [&](int v) {
    out.push_back(uint8_t(v & 255));
    out.push_back(uint8_t(v >> 8));
  };
  for (char c : std::string("GIF89a")) out.push_back(uint8_t(c));
  u16(w), u16(h);
  out.push_back(0xF1);  // global table of 4 colours
  out.push_back(0), out.push_back(0);
  const uint8_t pal[12] = {255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0};
  out.insert(out.end(), pal, pal + 12);
  // Loop forever.
  const uint8_t loop[] = {0x21, 0xFF, 0x0B, 'N', 'E', 'T', 'S', 'C', 'A', 'P',
                          'E',  '2',  '.',  '0', 3,   1,   0,   0,   0};
  out.insert(out.end(), loop, loop + sizeof loop);
  for (const GifFrame& f : frames) {
    // Graphic control: disposal, transparent index 3, 100 ms.
    const uint8_t gce[] = {0x21, 0xF9, 4, uint8_t((f.disposal << 2) | 1), 10, 0, 3, 0};
    out.insert(out.end(), gce, gce + sizeof gce);
    out.push_back(0x2C);
    u16(f.left), u16(f.top), u16(f.w), u16(f.h);
    out.push_back(0);
    out.push_back(2);  // minimum code size
    std::vector<uint8_t> bytes;
    uint32_t acc = 0;
    int bits = 0;
    auto code = [&](int c) {
      acc |= uint32_t(c) << bits;
      bits += 3;
      while (bits >= 8) {
        bytes.push_back(uint8_t(acc & 255));
        acc >>= 8;
        bits -= 8;
      }
    };
    for (size_t i = 0; i < f.indices.size(); ++i) {
      if (i % 2 == 0) code(4);
      code(f.indices[i]);
    }
    code(5);
    if (bits > 0) bytes.push_back(uint8_t(acc & 255));
    for (size_t i = 0; i < bytes.size(); i += 255) {
      size_t n = std::min<size_t>(255, bytes.size() - i);
      out.push_back(uint8_t(n));
      out.insert(out.end(), bytes.begin() + long(i), bytes.begin() + long(i + n));
    }
    out.push_back(0);
  }
  out.push_back(0x3B);
  return out;
}

}  // namespace sdltest
