/*
 * Runs one graphics backend in either of two shapes, a window with its renderer or a software
 * image, and sends each DrawList to the target that current() picks. Loaded sprites and animations
 * are cached by path and hold handles into one picture store, which all render targets share. Both
 * factories build in a fixed order: SDL, fonts, the screen target, then the SVG scale, which reads
 * that target's size. In window mode a second, software target is made on demand for image frames
 * and screenshots.
 */
#include "engine/sdl/SdlGraphics.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/sdl/FontCache.h"
#include "engine/sdl/FontLocator.h"
#include "engine/sdl/PictureStore.h"
#include "engine/sdl/QuietStderr.h"
#include "engine/sdl/RenderTarget.h"
#include "engine/sdl/SdlSystem.h"
#include "engine/sdl/WindowSize.h"

namespace eng::sdl {

namespace {

// A variable set to an empty string counts as unset.
bool envSet(const char* name) {
  const char* v = std::getenv(name);
  return v && *v;
}

const char* kHeadlessHint =
    " Run with --headless (add --frames N --screenshot FILE to see a frame), "
    "or start it under a display server, e.g. xvfb-run -a ./run";

SpriteRef spriteOf(int handle, int width, int height, const std::string& path) {
  auto sprite = std::make_shared<Sprite>();
  sprite->texture = handle;
  sprite->width = width;
  sprite->height = height;
  sprite->path = path;
  return sprite;
}

}  // namespace

SdlGraphics::SdlGraphics() : pictures_(std::make_unique<PictureStore>()) {}

// The targets own the renderers and refer to pictures_ and fonts_, so they go before both and
// before the window. system_ is destroyed after this body, so SDL is still up for the calls here.
// A factory that throws also ends here with a half-built object, hence the check on window_.
SdlGraphics::~SdlGraphics() {
  sprites_.clear();
  animations_.clear();
  image_.reset();
  screen_.reset();
  pictures_.reset();
  fonts_.reset();
  if (window_) SDL_DestroyWindow(window_);
}

void SdlGraphics::initFonts(const SdlGraphicsOptions& options) {
  fonts_ = std::make_unique<FontCache>(locateCjkFont(options.fontFile));
}

// Needs screen_ unless the options give a scale. Only the factories call it, so resizing the
// window later leaves the scale as it was.
void SdlGraphics::chooseSvgScale(const SdlGraphicsOptions& options) {
  if (options.svgScale > 0) {
    svgScale_ = options.svgScale;
    return;
  }
  // Pictures are drawn at most at their natural size in canvas units, so the
  // output's scale is as sharp as they get; below 1 a larger window would blur them.
  Vec2 out = screen_->outputSize();
  Vec2 ref = options.canvasSize;
  // The tighter side decides. An output of 1000x1920 on a 720x1280 canvas gives min(1.39, 1.5) =
  // 1.39, rounded up to 1.5; 450x800 gives 0.625, then 0.75, which is raised to 1. A canvas with a
  // zero side counts as a fit of 1.
  float fit = ref.x > 0 && ref.y > 0 ? std::min(out.x / ref.x, out.y / ref.y) : 1;
  svgScale_ = std::max(1.0f, std::ceil(fit * 4) / 4);  // quarter steps keep rounding out of the sizes
}

std::unique_ptr<SdlGraphics> SdlGraphics::createWindow(const SdlGraphicsOptions& options) {
  // With no display SDL quietly falls back to an invisible "offscreen" window,
  // so the missing display is caught here, by name.
  const char* forced = std::getenv("SDL_VIDEODRIVER");
  // A real driver named in SDL_VIDEODRIVER may need neither display variable, so it skips the
  // check below.
  bool forcedReal =
      forced && *forced && std::strcmp(forced, "offscreen") != 0 && std::strcmp(forced, "dummy") != 0;
  if (!forcedReal && !envSet("DISPLAY") && !envSet("WAYLAND_DISPLAY"))
    throw NoDisplayError(std::string("No display: neither DISPLAY nor WAYLAND_DISPLAY is set.") +
                         kHeadlessHint);
  // make_unique cannot reach the private constructor. From here on a throw destroys g and frees
  // what has been built so far.
  std::unique_ptr<SdlGraphics> g(new SdlGraphics());
  const char* display = std::getenv("DISPLAY");
  std::string where = display && *display ? std::string(" (DISPLAY=") + display + ")" : "";
  try {
    QuietStderr quiet;
    g->system_ = std::make_unique<SdlSystem>(SDL_INIT_VIDEO, true);
  } catch (const std::exception& e) {
    throw NoDisplayError("Cannot open the display" + where + ": " + e.what() + "." + kHeadlessHint);
  }
  // The display variables can be set while no server answers, or a windowless driver can be
  // forced, so the driver SDL really chose is checked as well.
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0)
    throw NoDisplayError("Cannot open the display" + where + ": SDL found only its \"" +
                         (driver ? driver : "none") + "\" video driver." + kHeadlessHint);
  g->initFonts(options);
  // SDL reads this hint when a texture is created, so it is set before the first one.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  int width = options.windowWidth, height = options.windowHeight;
  // One missing side replaces both. A failed query leaves an empty area, which yields the 450x800
  // fallback; a usable area of 1920x1040 with the default canvas gives 538x956.
  if (width <= 0 || height <= 0) {
    SDL_Rect usable{0, 0, 0, 0};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = {0, 0, 0, 0};
    Vec2 size = comfortableWindowSize({static_cast<float>(usable.w), static_cast<float>(usable.h)},
                                      options.canvasSize, {450, 800});
    width = static_cast<int>(size.x);
    height = static_cast<int>(size.y);
  }
  g->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!g->window_)
    throw NoDisplayError(std::string("Cannot open a window: ") + SDL_GetError() + "." + kHeadlessHint);
  g->setWindowIcon(options.iconFile);
  SDL_Renderer* r = SDL_CreateRenderer(g->window_, -1, SDL_RENDERER_ACCELERATED);
  if (!r) {
    logInfo(std::string("No hardware renderer (") + SDL_GetError() + "): drawing in software");
    r = SDL_CreateRenderer(g->window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!r) throw std::runtime_error(std::string("Cannot create a renderer: ") + SDL_GetError());
  // The target takes over the renderer; the null surface makes its image() null, which draw()
  // relies on to tell a window from an image.
  g->screen_ = std::make_unique<RenderTarget>(r, nullptr, *g->pictures_, *g->fonts_);
  g->chooseSvgScale(options);
  SDL_StartTextInput();
  return g;
}

void SdlGraphics::setWindowIcon(const std::filesystem::path& file) {
  if (file.empty()) return;
  // Desktops show window icons at up to 128 pixels; an SVG is drawn at that size.
  SDL_RWops* rw = SDL_RWFromFile(file.string().c_str(), "rb");
  SDL_Surface* icon = nullptr;
  // Neither loader closes the stream (the 0 tells IMG_Load_RW not to), so it is closed once below.
  // If the file did not open, icon stays null and the warning covers that case too.
  if (rw) icon = file.extension() == ".svg" ? IMG_LoadSizedSVG_RW(rw, 128, 128) : IMG_Load_RW(rw, 0);
  if (rw) SDL_RWclose(rw);
  if (!icon) {
    logWarning("The window icon " + file.string() + " cannot be read: " + SDL_GetError());
    return;
  }
  // SDL copies the pixels, so the surface can be freed at once.
  SDL_SetWindowIcon(window_, icon);
  SDL_FreeSurface(icon);
}

// Starts no SDL subsystem, so no display is needed. window_ stays null, which is how windowed()
// tells the two modes apart.
std::unique_ptr<SdlGraphics> SdlGraphics::createSoftware(Vec2 size, const SdlGraphicsOptions& options) {
  std::unique_ptr<SdlGraphics> g(new SdlGraphics());
  g->system_ = std::make_unique<SdlSystem>(0, true);
  g->initFonts(options);
  g->screen_ = g->makeSoftware(size);
  g->chooseSvgScale(options);
  return g;
}

std::unique_ptr<RenderTarget> SdlGraphics::makeSoftware(Vec2 size) {
  // Fractions are cut off and each side is at least 1, so a size of 0x0 gives a 1x1 image.
  int w = std::max(1, static_cast<int>(size.x)), h = std::max(1, static_cast<int>(size.y));
  // ARGB8888 is the software renderer's own format: its fast blitters only
  // cover that one.
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!surface) throw std::runtime_error(std::string("Cannot create an image: ") + SDL_GetError());
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface.get());
  if (!r) throw std::runtime_error(std::string("Cannot create a software renderer: ") + SDL_GetError());
  // The renderer keeps a raw pointer to the surface, so one target owns both. Moving the
  // SurfacePtr leaves the surface at its address.
  return std::make_unique<RenderTarget>(r, std::move(surface), *pictures_, *fonts_);
}

RenderTarget& SdlGraphics::current() const { return imageFrame_ && image_ ? *image_ : *screen_; }

const std::filesystem::path& SdlGraphics::fontFile() const { return fonts_->file(); }

Vec2 SdlGraphics::outputSize() const { return current().outputSize(); }

void SdlGraphics::beginImageFrame(Vec2 size) {
  if (!windowed()) return;
  // The image is reused while the size stays the same. The clamp matches the one in makeSoftware,
  // so asking for 0x0 again finds the 1x1 image.
  if (!image_ || image_->outputSize() != Vec2{std::max(1.0f, size.x), std::max(1.0f, size.y)})
    image_ = makeSoftware(size);
  imageFrame_ = true;
}

void SdlGraphics::endImageFrame() { imageFrame_ = false; }

SDL_Surface* SdlGraphics::image() const {
  if (!windowed()) return screen_->image();
  return image_ ? image_->image() : nullptr;
}

// An SVG whose natural size can be read is only registered here; anything else is decoded now,
// since its size is not known otherwise. Failures are not cached, so the next call tries the file
// again.
SpriteRef SdlGraphics::loadSprite(const std::filesystem::path& file) {
  std::string key = file.string();
  if (auto it = sprites_.find(key); it != sprites_.end()) return it->second;
  int w = 0, h = 0;
  SpriteRef sprite;
  if (isSvg(file) && svgNaturalSize(file, w, h)) {
    // Decoded when first drawn: a headless run that draws nothing decodes nothing.
    sprite = spriteOf(pictures_->addFile(file, svgScale_), w, h, key);
  } else {
    std::string error;
    Picture pic = readPicture(file, svgScale_, error);
    if (!pic.pixels) {
      logWarning("Cannot read picture \"" + key + "\": " + error);
      return nullptr;
    }
    // Pixels per unit of natural width: a picture 200 wide decoded to 300 pixels has scale 1.5.
    float scale = pic.width > 0 ? static_cast<float>(pic.pixels->w) / static_cast<float>(pic.width) : 1.0f;
    sprite = spriteOf(pictures_->add(std::move(pic.pixels), scale), pic.width, pic.height, key);
  }
  sprites_[key] = sprite;
  return sprite;
}

AnimationRef SdlGraphics::loadAnimation(const std::filesystem::path& file) {
  std::string key = file.string();
  if (auto it = animations_.find(key); it != animations_.end()) return it->second;
  std::string error;
  // The frames are decoded when the animation is first drawn.
  AnimationFrames frames = readAnimation(file, error, false);
  if (frames.delaysMs.empty()) {
    logWarning("Cannot read animation \"" + key + "\": " + error);
    return nullptr;
  }
  auto anim = std::make_shared<Animation>();
  anim->path = key;
  anim->delaysMs = frames.delaysMs;
  const int count = static_cast<int>(frames.delaysMs.size());
  // The file's handles are consecutive: with first = 10 and three delays, the frames get 10, 11
  // and 12.
  const int first = pictures_->addAnimationFile(file, count);
  for (int i = 0; i < count; ++i) anim->frames.push_back(spriteOf(first + i, frames.width, frames.height, key));
  animations_[key] = anim;
  return anim;
}

float SdlGraphics::textWidth(std::string_view utf8, int pixelSize, int face) {
  return fonts_->textWidth(utf8, pixelSize, face);
}

float SdlGraphics::lineHeight(int pixelSize, int face) { return fonts_->lineHeight(pixelSize, face); }

void SdlGraphics::draw(const DrawList& list) {
  current().draw(list);
  // SDL batches its drawing commands; without the flush the surface could be read before they have
  // reached it.
  if (current().image()) SDL_RenderFlush(current().renderer());
  // In window mode, drawing to the window makes an earlier image stale, so the next screenshot has
  // to redraw it.
  imageFresh_ = !windowed() || imageFrame_;
  // Kept for saveScreenshot; image frames are left out so that they do not replace the window's
  // own last frame.
  if (!imageFrame_) last_ = list;
}

void SdlGraphics::present() {
  if (windowed() && !imageFrame_) SDL_RenderPresent(screen_->renderer());
}

bool SdlGraphics::saveScreenshot(const std::filesystem::path& file) {
  if (windowed() && !imageFresh_) {
    // No image frame was drawn: draw the window's last frame in software at the
    // window's size, the same path a headless run takes.
    image_ = makeSoftware(screen_->outputSize());
    image_->draw(last_);
    SDL_RenderFlush(image_->renderer());
    imageFresh_ = true;
  }
  SDL_Surface* s = image();
  if (!s) {
    logError("Cannot save screenshot \"" + file.string() + "\": nothing drawn yet");
    return false;
  }
  // An error in creating the directory is not reported here; it shows up when the PNG cannot be
  // written.
  std::error_code ec;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  if (IMG_SavePNG(s, file.string().c_str()) != 0) {
    logError("Cannot save screenshot \"" + file.string() + "\": " + IMG_GetError());
    return false;
  }
  return true;
}

}  // namespace eng::sdl
