/*
 * Walks a GIF block by block and draws each image onto one canvas that lasts through the whole
 * file, handing out a copy or a view of it after each frame. Decoding and describing share the
 * same walk; describing steps over the compressed data and collects just the delays. Graphic
 * control settings are held until the next image uses them, and the disposal step runs after a
 * frame is handed out, to prepare the canvas for the one that follows.
 */
#include "engine/sdl/GifDecoder.h"

#include <algorithm>
#include <cstring>

namespace eng::sdl {

namespace {

// Reading past the end gives 0 and clears ok, which is not set again, so a caller can read several
// fields and test ok once afterwards.
struct Reader {
  const std::vector<uint8_t>& b;
  size_t pos = 0;
  bool ok = true;
  uint8_t u8() {
    if (pos >= b.size()) {
      ok = false;
      return 0;
    }
    return b[pos++];
  }
  int u16() {
    int lo = u8();
    return lo | (u8() << 8);
  }
  // Each sub-block is a length byte and that many bytes; this stops just past the zero length that
  // ends the run.
  void skipSubBlocks() {
    while (ok) {
      uint8_t n = u8();
      if (n == 0) break;
      pos += n;
      if (pos > b.size()) ok = false;
    }
  }
};

uint32_t rgba(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  uint8_t px[4] = {r, g, b, a};
  uint32_t v;
  // Copying bytes keeps R, G, B, A in memory order whatever the machine's endianness.
  std::memcpy(&v, px, 4);
  return v;
}

// LZW-decodes one image's data sub-blocks into palette indices.
bool lzw(Reader& r, int minCode, size_t count, std::vector<uint8_t>& out) {
  std::vector<uint8_t> data;
  // The sub-blocks are joined first because a code's bits may straddle two of them.
  while (r.ok) {
    uint8_t n = r.u8();
    if (n == 0) break;
    if (r.pos + n > r.b.size()) return r.ok = false;
    data.insert(data.end(), r.b.begin() + long(r.pos), r.b.begin() + long(r.pos + n));
    r.pos += n;
  }
  if (!r.ok || minCode < 1 || minCode > 11) return false;
  const int clear = 1 << minCode, end = clear + 1;
  std::vector<uint16_t> prefix(4096);
  std::vector<uint8_t> suffix(4096), first(4096);
  std::vector<uint8_t> stack;
  for (int i = 0; i < clear; ++i)
    prefix[size_t(i)] = 0xFFFF, suffix[size_t(i)] = uint8_t(i), first[size_t(i)] = uint8_t(i);
  // Codes start one bit wider than minCode to make room for clear and end: minCode 2 gives clear
  // 4, end 5, first free code 6 and width 3. A prev of -1 means there is no string to extend yet.
  int width = minCode + 1, next = end + 1, prev = -1;
  size_t bitPos = 0;
  out.clear();
  out.reserve(count);
  while (out.size() < count) {
    if (bitPos + size_t(width) > data.size() * 8) break;
    int code = 0;
    // Bits are taken lowest first: at width 3 the byte 0x8C gives 4 from bits 0 to 2, then 1 from
    // bits 3 to 5.
    for (int i = 0; i < width; ++i, ++bitPos) code |= ((data[bitPos >> 3] >> (bitPos & 7)) & 1) << i;
    if (code == clear) {
      width = minCode + 1, next = end + 1, prev = -1;
      continue;
    }
    if (code == end) break;
    int cur = code;
    stack.clear();
    if (code >= next) {
      // The one code allowed before its entry exists is next itself. It stands for prev's string
      // plus that string's first index, which is pushed first because the stack is read backwards.
      if (prev < 0 || code > next) return false;
      stack.push_back(first[size_t(prev)]);
      cur = prev;
    }
    while (cur >= 0 && cur != 0xFFFF) {
      stack.push_back(suffix[size_t(cur)]);
      if (cur < clear) break;
      cur = prefix[size_t(cur)];
    }
    for (auto it = stack.rbegin(); it != stack.rend() && out.size() < count; ++it) out.push_back(*it);
    // The new entry is prev's string plus the first index of the current one. At 4096 entries the
    // table stops growing until a clear code.
    if (prev >= 0 && next < 4096) {
      prefix[size_t(next)] = uint16_t(prev);
      first[size_t(next)] = first[size_t(prev)];
      suffix[size_t(next)] = code < next ? first[size_t(code)] : first[size_t(prev)];
      ++next;
      // From minCode 2, filling entry 7 makes next 8, so the following code is read with 4 bits.
      if (next == (1 << width) && width < 12) ++width;
    }
    prev = code;
  }
  out.resize(count, 0);  // short data: the rest stays at index 0, as browsers do
  return true;
}

}  // namespace

namespace {

bool readGif(const std::vector<uint8_t>& bytes, GifImage& out, std::string& error, const GifFrameSink& sink,
             bool pixels) {
  Reader r{bytes};
  if (bytes.size() < 13 || std::memcmp(bytes.data(), "GIF8", 4) != 0) {
    error = "not a GIF";
    return false;
  }
  r.pos = 6;
  out = {};
  out.width = r.u16();
  out.height = r.u16();
  uint8_t flags = r.u8();
  r.u8();  // background index: the canvas starts transparent either way
  r.u8();
  if (out.width <= 0 || out.height <= 0 || out.width > 8192 || out.height > 8192) {
    error = "bad GIF size";
    return false;
  }
  std::vector<uint32_t> global;
  auto readPalette = [&](int bits, std::vector<uint32_t>& pal) {
    pal.resize(size_t(1) << (bits + 1));
    for (auto& c : pal) {
      uint8_t cr = r.u8(), cg = r.u8(), cb = r.u8();
      c = rgba(cr, cg, cb, 255);
    }
  };
  if (flags & 0x80) readPalette(flags & 7, global);

  const size_t area = size_t(out.width) * size_t(out.height);
  std::vector<uint32_t> canvas(area, 0), saved;
  int disposal = 0, transparent = -1, delay = 0;
  std::vector<uint8_t> indices;
  while (r.ok) {
    uint8_t block = r.u8();
    if (!r.ok || block == 0x3B) break;
    if (block == 0x21) {
      uint8_t label = r.u8();
      if (label == 0xF9) {
        uint8_t n = r.u8();
        size_t startPos = r.pos;
        uint8_t gf = r.u8();
        // Stored in hundredths of a second: 5 becomes 50 ms.
        delay = r.u16() * 10;
        uint8_t ti = r.u8();
        disposal = (gf >> 2) & 7;
        transparent = (gf & 1) ? ti : -1;
        // Going by the block's stated length keeps the reader in step even when it differs from
        // the four bytes read here.
        r.pos = startPos + n;
        r.skipSubBlocks();
      } else {
        r.skipSubBlocks();
      }
      continue;
    }
    if (block != 0x2C) {
      error = "unexpected GIF block";
      break;
    }
    int left = r.u16(), top = r.u16(), w = r.u16(), h = r.u16();
    uint8_t f = r.u8();
    std::vector<uint32_t> local;
    if (f & 0x80) readPalette(f & 7, local);
    const std::vector<uint32_t>& pal = local.empty() ? global : local;
    int minCode = r.u8();
    if (!pixels) {
      r.skipSubBlocks();
      if (!r.ok) {
        error = "damaged GIF image data";
        break;
      }
      out.delaysMs.push_back(delay > 0 ? delay : 100);
      disposal = 0, transparent = -1, delay = 0;
      continue;
    }
    if (!r.ok || !lzw(r, minCode, size_t(w) * size_t(h), indices)) {
      error = "damaged GIF image data";
      break;
    }
    // Must be copied before this frame is drawn, as the canvas goes back to it afterwards.
    if (disposal == 3) saved = canvas;
    // Interlaced rows come in four passes.
    std::vector<int> rows(size_t(std::max(h, 0)));
    // rows[i] is the picture row of the i-th decoded row. For a height of 10 the order is 0, 8, 4,
    // 2, 6, 1, 3, 5, 7, 9.
    if (f & 0x40) {
      size_t i = 0;
      for (int pass = 0; pass < 4; ++pass) {
        static const int start[4] = {0, 4, 2, 1}, step[4] = {8, 8, 4, 2};
        for (int y = start[pass]; y < h; y += step[pass]) rows[i++] = y;
      }
    } else {
      for (int y = 0; y < h; ++y) rows[size_t(y)] = y;
    }
    for (int i = 0; i < h; ++i) {
      int cy = top + rows[size_t(i)];
      if (cy < 0 || cy >= out.height) continue;
      for (int x = 0; x < w; ++x) {
        int cx = left + x;
        if (cx < 0 || cx >= out.width) continue;
        uint8_t idx = indices[size_t(i) * size_t(w) + size_t(x)];
        // A skipped pixel keeps what the canvas already held. A transparent of -1 matches no
        // index.
        if (idx == transparent || idx >= pal.size()) continue;
        canvas[size_t(cy) * size_t(out.width) + size_t(cx)] = pal[idx];
      }
    }
    if (sink)
      sink(canvas);
    else
      out.frames.push_back(canvas);
    out.delaysMs.push_back(delay > 0 ? delay : 100);
    // What the next frame starts from.
    if (disposal == 2) {
      for (int y = std::max(top, 0); y < std::min(top + h, out.height); ++y)
        for (int x = std::max(left, 0); x < std::min(left + w, out.width); ++x)
          canvas[size_t(y) * size_t(out.width) + size_t(x)] = 0;
    } else if (disposal == 3 && !saved.empty()) {
      canvas = saved;
    }
    // The control settings apply to one image only.
    disposal = 0, transparent = -1, delay = 0;
  }
  // Damage after the first frame keeps the frames already read: the result is true, with error
  // set.
  if (out.delaysMs.empty()) {
    if (error.empty()) error = "GIF without frames";
    return false;
  }
  return true;
}

}  // namespace

bool decodeGif(const std::vector<uint8_t>& bytes, GifImage& out, std::string& error, const GifFrameSink& sink) {
  return readGif(bytes, out, error, sink, true);
}

bool describeGif(const std::vector<uint8_t>& bytes, GifImage& out, std::string& error) {
  return readGif(bytes, out, error, nullptr, false);
}

}  // namespace eng::sdl
