#pragma once
// One SDL renderer executing DrawLists: the window's, or a software renderer on
// an image. Textures are made per renderer from the shared pictures, lazily.
#include <cstdint>
#include <list>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/sdl/KeptPrefix.h"
#include "engine/sdl/PictureStore.h"

struct SDL_Renderer;
struct SDL_Rect;
struct SDL_Texture;

namespace eng::sdl {

class FontCache;

class RenderTarget {
 public:
  // Takes ownership of the renderer and (if given) of the surface it draws into.
  RenderTarget(SDL_Renderer* renderer, SurfacePtr image, PictureStore& pictures, FontCache& fonts);
  ~RenderTarget();
  RenderTarget(const RenderTarget&) = delete;
  RenderTarget& operator=(const RenderTarget&) = delete;

  SDL_Renderer* renderer() const { return renderer_; }
  SDL_Surface* image() const { return image_.get(); }  // null for a window
  Vec2 outputSize() const;
  void draw(const DrawList& list);

 private:
  struct TextKey {
    std::string text;
    int size, face, outline;
    uint32_t color, outlineColor;  // packed RGBA; glyphs are drawn in their colour
    bool operator==(const TextKey&) const = default;
  };
  struct TextKeyHash {
    size_t operator()(const TextKey& k) const;
  };
  struct TextEntry {
    TextKey key;
    SDL_Texture* fill = nullptr;
    SDL_Texture* outline = nullptr;
    int w = 0, h = 0, ow = 0, oh = 0;
  };

  SDL_Texture* texture(int handle);
  // An RGBA32 copy of a picture's pixels, read back from its texture once the
  // decoded copy is freed.
  SurfacePtr rgbaCopy(int handle);
  // The picture with the tint applied: a tinted copy on a software image (SDL's
  // software blitter is several times slower with a colour modulation), the
  // texture with a colour modulation on the window's renderer.
  SDL_Texture* tinted(int handle, Color tint);
  // Solid rectangle straight into the software image (SDL's blended fill is slow there).
  void fillImage(const SDL_Rect& r, Color c);
  // The software image's area the current clip leaves.
  SDL_Rect imageClip() const;
  const TextEntry* text(const TextCmd& t);
  void clearFrame(const DrawList& list);
  void setClip(const DrawCmd& cmd);
  void drawQuad(const QuadCmd& q);
  void drawSolid(const QuadCmd& q);
  void drawSliced(const QuadCmd& q, SDL_Texture* tex, float scale, int texW, int texH);
  void drawFilled(const QuadCmd& q, SDL_Texture* tex, int texW, int texH);
  void drawRadial(const QuadCmd& q, SDL_Texture* tex, Color vertexColor);
  void drawText(const TextCmd& t);
  void drawTriangles(const TrianglesCmd& t);

  SDL_Renderer* renderer_;
  SurfacePtr image_;
  PictureStore& pictures_;
  FontCache& fonts_;
  std::vector<SDL_Texture*> textures_;
  // Software image: textures are made lockable so tints can read them back.
  bool readableTextures_ = false;
  // Least recently used text at the back; the bound keeps memory flat while
  // counters and dates change every frame.
  std::list<TextEntry> texts_;
  std::unordered_map<TextKey, std::list<TextEntry>::iterator, TextKeyHash> textIndex_;
  struct TintKey {
    int handle;
    uint32_t rgba;
    bool operator==(const TintKey&) const = default;
  };
  struct TintKeyHash {
    size_t operator()(const TintKey& k) const {
      return std::hash<uint64_t>()((uint64_t(uint32_t(k.handle)) << 32) | k.rgba);
    }
  };
  struct TintEntry {
    TintKey key;
    SDL_Texture* tex;
  };
  std::list<TintEntry> tints_;
  std::unordered_map<TintKey, std::list<TintEntry>::iterator, TintKeyHash> tintIndex_;
  bool clipOn_ = false;
  Rect clip_;
  std::vector<Vec2> scratch_;  // a line's points, reused
  KeptPrefix kept_;  // software image: the unchanged start of the last frame
};

}  // namespace eng::sdl
