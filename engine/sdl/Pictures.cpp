/*
 * Turns picture files into RGBA32 surfaces, so the code that uses them deals with one pixel
 * layout. A still picture is loaded through SDL_image; an SVG with a readable size goes straight
 * to the wanted scale, while another SVG is first loaded to learn its size and then rasterised
 * again. Animations split on the file's first bytes: GIF data goes to the engine's own decoder,
 * and other formats to SDL_image, with each frame blended onto a running canvas. Failures leave
 * the pixels or frames empty and put a reason in the caller's error string.
 */
#include "engine/sdl/Pictures.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string_view>

#include "engine/sdl/GifDecoder.h"

namespace eng::sdl {

void SurfaceDeleter::operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }

// A null input gives null, so the result of a failed load can be passed straight in. The result is
// a new surface even when the source already has this format.
SurfacePtr toRgba(SDL_Surface* s) {
  if (!s) return nullptr;
  return SurfacePtr(SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0));
}

namespace {

std::string lowerExt(const std::filesystem::path& file) {
  std::string ext = file.extension().string();
  // The character passes through unsigned char because std::tolower is undefined for the negative
  // values a plain char can hold.
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return ext;
}

}  // namespace

bool isSvg(const std::filesystem::path& file) { return lowerExt(file) == ".svg"; }

namespace {

// The number of attribute `name` inside the tag, when it is plain or in px.
bool attributeNumber(std::string_view tag, std::string_view name, int& out) {
  // A hit counts only with whitespace before it and an equals sign and quote right after. In `<svg
  // stroke-width="2" width="64px">` the first "width" follows a dash and is skipped; the second
  // gives 64.
  for (size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
    bool wordStart = at > 0 && std::isspace(static_cast<unsigned char>(tag[at - 1]));
    size_t eq = at + name.size();
    if (!wordStart || eq + 1 >= tag.size() || tag[eq] != '=' || (tag[eq + 1] != '"' && tag[eq + 1] != '\'')) continue;
    // The value ends at the same kind of quote that opened it.
    size_t end = tag.find(tag[eq + 1], eq + 2);
    if (end == std::string_view::npos) return false;
    std::string value(tag.substr(eq + 2, end - eq - 2));
    if (value.size() > 2 && value.compare(value.size() - 2, 2, "px") == 0) value.resize(value.size() - 2);
    // Whole numbers only: how the rasteriser rounds a fraction is its own affair.
    char* stop = nullptr;
    long v = std::strtol(value.c_str(), &stop, 10);
    // The number must use up the whole value, so "100%" and "12.5" are refused. strtol saturates
    // on overflow, so a huge number fails the upper limit too.
    if (value.empty() || *stop != '\0' || v < 1 || v > 16384) return false;
    out = static_cast<int>(v);
    return true;
  }
  return false;
}

}  // namespace

bool svgNaturalSize(const std::filesystem::path& file, int& width, int& height) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  // Only the first 4096 bytes are searched; a root tag that ends beyond them counts as giving no
  // size.
  std::string head(4096, '\0');
  in.read(head.data(), static_cast<std::streamsize>(head.size()));
  head.resize(static_cast<size_t>(in.gcount()));
  size_t open = head.find("<svg");
  if (open == std::string::npos) return false;
  size_t close = head.find('>', open);
  if (close == std::string::npos) return false;
  std::string_view tag(head.data() + open, close - open);
  // A width may already be written when the height fails, so the outputs are meaningful only when
  // this returns true.
  return attributeNumber(tag, "width", width) && attributeNumber(tag, "height", height);
}

namespace {

SurfacePtr rasteriseSvg(const std::filesystem::path& file, int naturalW, int naturalH, float scale) {
  SDL_RWops* rw = SDL_RWFromFile(file.string().c_str(), "rb");
  if (!rw) return nullptr;
  // Each side keeps at least one pixel: 64 at scale 1.5 gives 96, while 10 at 0.01 rounds to 0 and
  // becomes 1.
  SurfacePtr s(IMG_LoadSizedSVG_RW(rw, std::max(1, static_cast<int>(std::lround(naturalW * scale))),
                                   std::max(1, static_cast<int>(std::lround(naturalH * scale)))));
  // The SVG loader leaves the stream open, so it is closed here whether or not loading worked.
  SDL_RWclose(rw);
  return s;
}

}  // namespace

Picture readPicture(const std::filesystem::path& file, float svgScale, std::string& error) {
  Picture out;
  const bool scaled = isSvg(file) && svgScale > 0 && svgScale != 1;
  SurfacePtr pixels;
  // Straight at the drawn size when the file gives its size: rasterising at the
  // natural size only to learn it would double the work.
  if (scaled && svgNaturalSize(file, out.width, out.height))
    pixels = rasteriseSvg(file, out.width, out.height, svgScale);
  // Also reached when direct rasterising failed; the size is then taken from the loaded picture
  // instead.
  if (!pixels) {
    SurfacePtr natural(IMG_Load(file.string().c_str()));
    if (!natural) {
      error = IMG_GetError();
      return out;
    }
    out.width = natural->w;
    out.height = natural->h;
    if (scaled) pixels = rasteriseSvg(file, natural->w, natural->h, svgScale);
    // If the scaled pass fails, the natural-size pixels stand in. Width and height are natural
    // either way.
    if (!pixels) pixels = std::move(natural);
  }
  out.pixels = toRgba(pixels.get());
  if (!out.pixels) error = SDL_GetError();
  return out;
}

AnimationFrames readAnimation(const std::filesystem::path& file, std::string& error, bool withPixels) {
  AnimationFrames out;
  std::vector<uint8_t> bytes;
  {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
      error = "cannot open the file";
      return out;
    }
    bytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  if (bytes.size() >= 4 && std::memcmp(bytes.data(), "GIF8", 4) == 0) {
    GifImage gif;
    bool made = true;
    // Each frame straight into its surface: one copy of the pictures, not two.
    auto toSurface = [&](const std::vector<uint32_t>& f) {
      // After one failed allocation the remaining frames are skipped, and the flag later empties
      // the list, so a partial animation is not returned.
      if (!made) return;
      SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, gif.width, gif.height, 32, SDL_PIXELFORMAT_RGBA32));
      if (!s) {
        made = false;
        error = SDL_GetError();
        return;
      }
      // Rows are copied one at a time because the surface's pitch may exceed width times 4.
      for (int y = 0; y < gif.height; ++y)
        std::memcpy(static_cast<uint8_t*>(s->pixels) + y * s->pitch, f.data() + size_t(y) * size_t(gif.width),
                    size_t(gif.width) * 4);
      out.frames.push_back(std::move(s));
    };
    const bool read = withPixels ? decodeGif(bytes, gif, error, toSurface) : describeGif(bytes, gif, error);
    if (!read || !made) {
      out.frames.clear();
      return out;
    }
    out.width = gif.width;
    out.height = gif.height;
    out.delaysMs = gif.delaysMs;
    return out;
  }
  // Other animated formats: SDL_image's frames, laid over each other.
  IMG_Animation* anim = IMG_LoadAnimation(file.string().c_str());
  if (!anim) {
    error = IMG_GetError();
    return out;
  }
  out.width = anim->w;
  out.height = anim->h;
  // A GIF frame only carries what changed; frames are laid over the picture so
  // far, so every frame we keep is the whole picture at that moment.
  SurfacePtr canvas(SDL_CreateRGBSurfaceWithFormat(0, anim->w, anim->h, 32, SDL_PIXELFORMAT_RGBA32));
  if (!canvas) {
    error = SDL_GetError();
    IMG_FreeAnimation(anim);
    return out;
  }
  SDL_FillRect(canvas.get(), nullptr, 0);
  for (int i = 0; i < anim->count; ++i) {
    SurfacePtr frame = toRgba(anim->frames[i]);
    // A frame that is skipped here or at the copy below adds no delay either, which keeps frames
    // and delays in step.
    if (!frame) continue;
    // With blending, this frame's transparent pixels keep what earlier frames drew; a plain copy
    // would erase it.
    SDL_SetSurfaceBlendMode(frame.get(), SDL_BLENDMODE_BLEND);
    SDL_BlitSurface(frame.get(), nullptr, canvas.get(), nullptr);
    if (withPixels) {
      SurfacePtr copy(SDL_DuplicateSurface(canvas.get()));
      if (!copy) continue;
      out.frames.push_back(std::move(copy));
    }
    out.delaysMs.push_back(anim->delays[i] > 0 ? anim->delays[i] : 100);
  }
  IMG_FreeAnimation(anim);
  if (out.delaysMs.empty()) error = "no frames";
  return out;
}

}  // namespace eng::sdl
