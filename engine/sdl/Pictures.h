#pragma once
// Reading pictures into RGBA32 surfaces: PNG/JPG as they are, SVG rasterised at
// a scale of its natural size (crisp when the canvas is drawn larger), GIF
// animations coalesced onto full-canvas frames.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

struct SDL_Surface;

namespace eng::sdl {

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const;
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

struct Picture {
  SurfacePtr pixels;
  int width = 0;   // natural size in sprite pixels
  int height = 0;  // (an SVG's pixels may be `svgScale` times larger)
};

struct AnimationFrames {
  std::vector<SurfacePtr> frames;  // each the size of the whole canvas (one per delay)
  std::vector<int> delaysMs;
  int width = 0, height = 0;
};

// Empty `pixels` and the reason in `error` when the file cannot be read. An SVG
// is rasterised once, at `svgScale` times its natural size.
Picture readPicture(const std::filesystem::path& file, float svgScale, std::string& error);
// An SVG's natural size from its root element's width and height (plain or px
// numbers), without rasterising it; false when the file does not say.
bool svgNaturalSize(const std::filesystem::path& file, int& width, int& height);
bool isSvg(const std::filesystem::path& file);
// Without pixels only the size and the delays are kept (what to know before
// the animation is drawn).
AnimationFrames readAnimation(const std::filesystem::path& file, std::string& error, bool withPixels = true);

// Converts to RGBA32 (null on failure); the source is left alone.
SurfacePtr toRgba(SDL_Surface* s);

}  // namespace eng::sdl
