#pragma once
// The SDL graphics backend. Window mode: a resizable portrait window with a
// hardware renderer (software when there is none). Software mode: an RGBA image
// drawn by SDL's software renderer, the headless screenshot path; its PNGs are
// the same bytes run to run.
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include "engine/render/Graphics.h"

struct SDL_Window;
struct SDL_Surface;

namespace eng::sdl {

class SdlSystem;
class FontCache;
class RenderTarget;
struct PictureStore;

struct SdlGraphicsOptions {
  std::filesystem::path fontFile;  // empty: fontconfig, then the Debian path
  // SVGs are rasterised at this multiple of their size; 0: at the output's
  // pixels per canvas unit (at least 1), the size the canvas draws them at.
  float svgScale = 0;
  Vec2 canvasSize{720, 1280};  // the canvas's reference size, for that scale
  std::string title = "Hearthline";
  // 0: as large as the display comfortably allows at the canvas's proportions.
  int windowWidth = 0;
  int windowHeight = 0;
  std::filesystem::path iconFile;  // the window's icon (PNG or SVG); empty: none
};

// No display to open a window on; the message says what to do instead.
struct NoDisplayError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class SdlGraphics : public IGraphics {
 public:
  // Throw NoDisplayError (window) or std::runtime_error (fonts, SDL) with a
  // message fit for the player.
  static std::unique_ptr<SdlGraphics> createWindow(const SdlGraphicsOptions& options = {});
  static std::unique_ptr<SdlGraphics> createSoftware(Vec2 size, const SdlGraphicsOptions& options = {});
  ~SdlGraphics() override;

  Vec2 outputSize() const override;
  SpriteRef loadSprite(const std::filesystem::path& file) override;
  AnimationRef loadAnimation(const std::filesystem::path& file) override;
  float textWidth(std::string_view utf8, int pixelSize, int face) override;
  float lineHeight(int pixelSize, int face) override;
  void draw(const DrawList& list) override;
  void present() override;
  bool saveScreenshot(const std::filesystem::path& file) override;

  bool windowed() const { return window_ != nullptr; }
  SDL_Window* window() const { return window_; }
  const std::filesystem::path& fontFile() const;
  // While an image frame is open, outputSize() and draw() go to a software image
  // of `size` instead of the window, so a windowed run saves the very picture a
  // headless run of that size would (software mode: the image is the output).
  void beginImageFrame(Vec2 size);
  void endImageFrame();
  // The software image last drawn (null before any).
  SDL_Surface* image() const;

 private:
  void setWindowIcon(const std::filesystem::path& file);
  SdlGraphics();
  void initFonts(const SdlGraphicsOptions& options);
  void chooseSvgScale(const SdlGraphicsOptions& options);
  RenderTarget& current() const;
  std::unique_ptr<RenderTarget> makeSoftware(Vec2 size);

  std::unique_ptr<SdlSystem> system_;
  SDL_Window* window_ = nullptr;
  float svgScale_ = 1;
  std::unique_ptr<FontCache> fonts_;
  std::unique_ptr<PictureStore> pictures_;
  std::unique_ptr<RenderTarget> screen_;  // window, or the image in software mode
  std::unique_ptr<RenderTarget> image_;   // window mode: screenshots
  bool imageFrame_ = false;
  bool imageFresh_ = false;  // the image holds the latest drawn frame
  DrawList last_;
  std::unordered_map<std::string, SpriteRef> sprites_;
  std::unordered_map<std::string, AnimationRef> animations_;
};

}  // namespace eng::sdl
