/*
 * Stands in for a graphics backend by reading sizes out of files and keeping no pixels. loadSprite
 * reads a whole file and tries the PNG, GIF and SVG header readers in turn, with a square default
 * size when none of them recognises it. loadAnimation builds on loadSprite, so both draw their
 * handles from the same counter. Text width comes from character counts, which makes layout
 * repeatable on a machine without fonts.
 */
#include <cstdint>
#include <fstream>
#include <regex>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/render/Graphics.h"
#include "engine/ui/LineBreaker.h"

namespace eng {

namespace {

// Width and height from a PNG's IHDR chunk.
bool pngSize(const std::string& bytes, int& w, int& h) {
  static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  // The length test comes first because the height is read up to byte 23.
  if (bytes.size() < 24 || bytes.compare(0, 8, std::string(reinterpret_cast<const char*>(sig), 8)) != 0 ||
      bytes.compare(12, 4, "IHDR") != 0)
    return false;
  // PNG numbers are big-endian: bytes 00 00 02 D0 give 720. The cast to unsigned char stops bytes
  // from 0x80 up being sign-extended into the higher bits.
  auto be = [&](size_t o) {
    return (static_cast<uint32_t>(static_cast<unsigned char>(bytes[o])) << 24) |
           (static_cast<uint32_t>(static_cast<unsigned char>(bytes[o + 1])) << 16) |
           (static_cast<uint32_t>(static_cast<unsigned char>(bytes[o + 2])) << 8) |
           static_cast<uint32_t>(static_cast<unsigned char>(bytes[o + 3]));
  };
  // w and h are written even when the result is false, so a caller must not use them after a
  // failure.
  w = static_cast<int>(be(16));
  h = static_cast<int>(be(20));
  return w > 0 && h > 0;
}

// Logical screen size of a GIF.
bool gifSize(const std::string& bytes, int& w, int& h) {
  // Ten bytes cover the six-byte signature and two 16-bit sizes.
  if (bytes.size() < 10 || (bytes.compare(0, 6, "GIF87a") != 0 && bytes.compare(0, 6, "GIF89a") != 0)) return false;
  // GIF numbers are little-endian: D0 02 gives 720.
  auto le = [&](size_t o) {
    return static_cast<int>(static_cast<unsigned char>(bytes[o]) | (static_cast<unsigned char>(bytes[o + 1]) << 8));
  };
  w = le(6);
  h = le(8);
  return w > 0 && h > 0;
}

// width/height attributes of the root <svg> element, else its viewBox.
bool svgSize(const std::string& text, int& w, int& h) {
  size_t at = text.find("<svg");
  if (at == std::string::npos) return false;
  size_t end = text.find('>', at);
  // Cutting the text down to the root tag keeps width and height attributes of inner elements out
  // of the search.
  std::string tag = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
  // Built once: compiling a pattern costs more than reading the picture.
  static const std::regex widthRe("[\\s]width\\s*=\\s*[\"']\\s*([0-9.]+)");
  // The whitespace demanded before the name keeps attributes such as line-height from matching;
  // likewise stroke-width above.
  static const std::regex heightRe("[\\s]height\\s*=\\s*[\"']\\s*([0-9.]+)");
  // The first two viewBox numbers are the origin, which may be negative and is skipped; the
  // captures are width and height.
  static const std::regex vb(
      "viewBox\\s*=\\s*[\"']\\s*[-0-9.]+[\\s,]+[-0-9.]+[\\s,]+([0-9.]+)[\\s,]+([0-9.]+)");
  auto attr = [&](const std::regex& re, float& out) {
    std::smatch m;
    if (!std::regex_search(tag, m, re)) return false;
    out = std::stof(m[1].str());
    return true;
  };
  float fw = 0, fh = 0;
  // Both attributes must be present and positive, otherwise the pair is taken from the viewBox.
  // Sizes round to the nearest pixel: 23.6 becomes 24.
  if (attr(widthRe, fw) && attr(heightRe, fh) && fw > 0 && fh > 0) {
    w = static_cast<int>(fw + 0.5f);
    h = static_cast<int>(fh + 0.5f);
    return true;
  }
  std::smatch m;
  if (std::regex_search(tag, m, vb)) {
    w = static_cast<int>(std::stof(m[1].str()) + 0.5f);
    h = static_cast<int>(std::stof(m[2].str()) + 0.5f);
    return w > 0 && h > 0;
  }
  return false;
}

}  // namespace

SpriteRef NullGraphics::loadSprite(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return nullptr;
  std::ostringstream ss;
  ss << in.rdbuf();
  std::string bytes = ss.str();
  int w = 64, h = 64;
  // A reader that failed may have left its own values behind, hence the reset to 64.
  if (!pngSize(bytes, w, h) && !gifSize(bytes, w, h) && !svgSize(bytes, w, h)) w = h = 64;
  auto s = std::make_shared<Sprite>();
  // Handles count up from 1 and are not shared: loading one file twice gives two sprites with
  // different textures.
  s->texture = nextTexture_++;
  s->width = w;
  s->height = h;
  s->path = file.string();
  return s;
}

AnimationRef NullGraphics::loadAnimation(const std::filesystem::path& file) {
  SpriteRef first = loadSprite(file);
  if (!first) return nullptr;
  auto a = std::make_shared<Animation>();
  // One frame stands for the whole animation, with one delay to match, so frames and delaysMs stay
  // the same length.
  a->frames.push_back(first);
  a->delaysMs.push_back(100);
  a->path = file.string();
  return a;
}

float NullGraphics::textWidth(std::string_view utf8, int pixelSize, int) {
  float w = 0;
  // The face is ignored. Two narrow characters and a wide one at 20 px measure (0.55 + 0.55 + 1) *
  // 20 = 42.
  for (char32_t c : decodeUtf8(utf8)) w += isWideChar(c) ? 1.0f : 0.55f;
  return w * static_cast<float>(pixelSize);
}

bool NullGraphics::saveScreenshot(const std::filesystem::path& file) {
  logError("Cannot save screenshot " + file.string() + ": the headless backend without drawing has no pixels");
  return false;
}

}  // namespace eng
