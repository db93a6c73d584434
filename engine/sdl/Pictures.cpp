#include "engine/sdl/Pictures.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/sdl/GifDecoder.h"

namespace eng::sdl {

void SurfaceDeleter::operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }

SurfacePtr toRgba(SDL_Surface* s) {
  if (!s) return nullptr;
  return SurfacePtr(SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0));
}

namespace {

std::string lowerExt(const std::filesystem::path& file) {
  std::string ext = file.extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return ext;
}

}  // namespace

Picture readPicture(const std::filesystem::path& file, float svgScale, std::string& error) {
  Picture out;
  SurfacePtr natural(IMG_Load(file.string().c_str()));
  if (!natural) {
    error = IMG_GetError();
    return out;
  }
  out.width = natural->w;
  out.height = natural->h;
  if (lowerExt(file) == ".svg" && svgScale > 0 && svgScale != 1) {
    int w = std::max(1, static_cast<int>(std::lround(natural->w * svgScale)));
    int h = std::max(1, static_cast<int>(std::lround(natural->h * svgScale)));
    SDL_RWops* rw = SDL_RWFromFile(file.string().c_str(), "rb");
    if (rw) {
      SurfacePtr big(IMG_LoadSizedSVG_RW(rw, w, h));
      SDL_RWclose(rw);
      if (big) natural = std::move(big);
    }
  }
  out.pixels = toRgba(natural.get());
  if (!out.pixels) error = SDL_GetError();
  return out;
}

AnimationFrames readAnimation(const std::filesystem::path& file, std::string& error) {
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
    if (!decodeGif(bytes, gif, error)) return out;
    out.width = gif.width;
    out.height = gif.height;
    out.delaysMs = gif.delaysMs;
    for (auto& f : gif.frames) {
      SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, gif.width, gif.height, 32, SDL_PIXELFORMAT_RGBA32));
      if (!s) {
        error = SDL_GetError();
        out.frames.clear();
        return out;
      }
      for (int y = 0; y < gif.height; ++y)
        std::memcpy(static_cast<uint8_t*>(s->pixels) + y * s->pitch, f.data() + size_t(y) * size_t(gif.width),
                    size_t(gif.width) * 4);
      out.frames.push_back(std::move(s));
    }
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
    if (!frame) continue;
    SDL_SetSurfaceBlendMode(frame.get(), SDL_BLENDMODE_BLEND);
    SDL_BlitSurface(frame.get(), nullptr, canvas.get(), nullptr);
    SurfacePtr copy(SDL_DuplicateSurface(canvas.get()));
    if (!copy) continue;
    out.frames.push_back(std::move(copy));
    out.delaysMs.push_back(anim->delays[i] > 0 ? anim->delays[i] : 100);
  }
  IMG_FreeAnimation(anim);
  if (out.frames.empty()) error = "no frames";
  return out;
}

}  // namespace eng::sdl
