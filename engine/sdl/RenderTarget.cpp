/*
 * Draws a DrawList through an SDL renderer, either into a software image it holds or, when image_
 * is null, to the renderer's own output. draw restores or clears the frame, then sends the
 * commands, under their clips, to the quad, text or triangle path, which take textures from caches
 * of pictures, tinted copies and rendered text. With an image, unrotated plain rectangles and
 * one-colour triangles are written straight into its pixels, so SDL's queued draws have to be
 * flushed first to keep the order. clipOn_ and clip_ mirror SDL's clip, so code that changes it
 * has to put it back.
 */
#include "engine/sdl/RenderTarget.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include "engine/sdl/FontCache.h"
#include "engine/sdl/ImageFill.h"

namespace eng::sdl {

namespace {

// Both caches are lists ordered by use: a hit moves its entry to the back, and a full list gives
// up its front entry, the one unused for longest.
constexpr size_t kMaxTexts = 1024;
constexpr size_t kMaxTints = 256;

// Rounds to the nearest step and clamps: 0.5 gives 127.5, which becomes 128, and 1.2 gives 255.
Uint8 to8(float v) { return static_cast<Uint8>(std::clamp(std::lround(v * 255.0f), 0L, 255L)); }
SDL_Color toSdl(Color c) { return {to8(c.r), to8(c.g), to8(c.b), to8(c.a)}; }
// Cache keys use the colour after rounding to bytes, so two colours that would draw alike share
// one texture.
uint32_t packed(Color c) {
  return uint32_t(to8(c.r)) << 24 | uint32_t(to8(c.g)) << 16 | uint32_t(to8(c.b)) << 8 | to8(c.a);
}
// Alpha counts too: white at half opacity is not white here and still needs a tint.
bool isWhite(Color c) { return packed(c) == 0xFFFFFFFFu; }
// x / 255, rounded, for x in 0..255*255.
inline uint32_t div255(uint32_t x) { return (x + 128 + ((x + 128) >> 8)) >> 8; }

// Rotates `p` about `c`, clockwise on a y-down screen.
SDL_FPoint rotate(SDL_FPoint p, SDL_FPoint c, float deg) {
  // With y pointing down, 90 degrees takes a point right of the centre (dx 1, dy 0) to one below
  // it (dx 0, dy 1).
  if (deg == 0) return p;
  float r = deg * std::numbers::pi_v<float> / 180.0f;
  float s = std::sin(r), k = std::cos(r);
  float dx = p.x - c.x, dy = p.y - c.y;
  return {c.x + dx * k - dy * s, c.y + dx * s + dy * k};
}

// The pivot is a share of the quad, so 0.5, 0.5 is its centre. It is taken from the whole quad
// even when only part is filled.
SDL_FPoint pivotOf(const QuadCmd& q) {
  return {q.dst.x + q.pivot.x * q.dst.w, q.dst.y + q.pivot.y * q.dst.h};
}

// Whole-pixel clip rectangle. SDL treats an empty clip rectangle as "no
// clipping", so a zero-area clip becomes one that hides everything.
SDL_Rect clipRectOf(const Rect& c) {
  SDL_Rect r{static_cast<int>(std::lround(c.x)), static_cast<int>(std::lround(c.y)),
             std::max(0, static_cast<int>(std::lround(c.w))), std::max(0, static_cast<int>(std::lround(c.h)))};
  if (r.w == 0 || r.h == 0) r = {-2, -2, 1, 1};
  return r;
}

// Share of the unit square a linear fill shows: u0, v0, u1, v1 (v down).
void linearFill(const QuadCmd& q, float& u0, float& v0, float& u1, float& v1) {
  // A horizontal fill of 0.25 gives u 0 to 0.25, or 0.75 to 1 when the origin is 1. A vertical one
  // gives v 0.75 to 1, the bottom quarter, or 0 to 0.25 with origin 1.
  float f = std::clamp(q.fillAmount, 0.0f, 1.0f);
  u0 = 0, v0 = 0, u1 = 1, v1 = 1;
  if (q.fillMethod == FillMethod::Horizontal) {
    if (q.fillOrigin == 1)
      u0 = 1 - f;
    else
      u1 = f;
  } else {
    if (q.fillOrigin == 1)
      v1 = f;  // from the top
    else
      v0 = 1 - f;  // from the bottom
  }
}

}  // namespace

// Mixes the running hash into each step so the fields' order matters. Different keys may still
// collide; comparing the keys themselves tells them apart.
size_t RenderTarget::TextKeyHash::operator()(const TextKey& k) const {
  size_t h = std::hash<std::string>()(k.text);
  h ^= std::hash<int>()(k.size * 31 + k.face * 7 + k.outline * 1009) + 0x9e3779b9 + (h << 6) + (h >> 2);
  h ^= std::hash<uint64_t>()(uint64_t(k.color) << 32 | k.outlineColor) + 0x9e3779b9 + (h << 6) + (h >> 2);
  return h;
}

RenderTarget::RenderTarget(SDL_Renderer* renderer, SurfacePtr image, PictureStore& pictures, FontCache& fonts)
    : renderer_(renderer), image_(std::move(image)), pictures_(pictures), fonts_(fonts) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  // Lockable textures read back only when the renderer keeps our pixel format
  // as it is (a converted one would hand back a stale buffer).
  SDL_RendererInfo info;
  if (image_ && SDL_GetRendererInfo(renderer_, &info) == 0)
    for (Uint32 i = 0; i < info.num_texture_formats; ++i)
      if (info.texture_formats[i] == SDL_PIXELFORMAT_RGBA32) readableTextures_ = true;
}

// Textures belong to the renderer, so they go before it. The image is a member and is freed only
// after this body, so the renderer never outlives the surface it draws into.
RenderTarget::~RenderTarget() {
  for (auto& t : texts_) {
    if (t.fill) SDL_DestroyTexture(t.fill);
    if (t.outline) SDL_DestroyTexture(t.outline);
  }
  for (auto& t : tints_) SDL_DestroyTexture(t.tex);
  for (SDL_Texture* t : textures_)
    if (t) SDL_DestroyTexture(t);
  SDL_DestroyRenderer(renderer_);
}

Vec2 RenderTarget::outputSize() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

// Uploads a picture to this renderer on first use and keeps the texture for the target's life. An
// unknown handle or a failed upload gives null, and a failure is not stored, so the next draw
// tries again.
SDL_Texture* RenderTarget::texture(int handle) {
  if (handle < 0 || static_cast<size_t>(handle) >= pictures_.entries.size()) return nullptr;
  // Pictures can be added after this target was made, so the table catches up with the store
  // whenever a newer handle arrives.
  if (textures_.size() <= static_cast<size_t>(handle)) textures_.resize(pictures_.entries.size(), nullptr);
  SDL_Texture*& tex = textures_[static_cast<size_t>(handle)];
  if (tex) return tex;
  SDL_Surface* px = pictures_.pixels(handle);
  if (!px) return nullptr;
  // SDL locks only streaming textures, and rgbaCopy needs the lock to read the pixels back after
  // the decoded copy is released.
  if (readableTextures_) {
    tex = SDL_CreateTexture(renderer_, px->format->format, SDL_TEXTUREACCESS_STREAMING, px->w, px->h);
    if (tex && SDL_UpdateTexture(tex, nullptr, px->pixels, px->pitch) != 0) {
      SDL_DestroyTexture(tex);
      tex = nullptr;
    }
  } else {
    tex = SDL_CreateTextureFromSurface(renderer_, px);
  }
  if (!tex) return nullptr;
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
  // The texture is the copy now (a window's may live on the graphics card),
  // unless software tints still need the pixels and cannot read them back.
  if (!image_ || readableTextures_) pictures_.release(handle);
  return tex;
}

// Gives the caller its own copy to change. texture() runs first because it may decode, upload and
// then release the pixels; what is still held is converted directly, and otherwise the pixels come
// out of the locked texture.
SurfacePtr RenderTarget::rgbaCopy(int handle) {
  SDL_Texture* tex = texture(handle);
  if (!tex) return nullptr;
  if (SDL_Surface* held = pictures_.entries[static_cast<size_t>(handle)].pixels.get()) return toRgba(held);
  Uint32 format = 0;
  int w = 0, h = 0, pitch = 0;
  void* data = nullptr;
  if (SDL_QueryTexture(tex, &format, nullptr, &w, &h) != 0 || SDL_LockTexture(tex, nullptr, &data, &pitch) != 0)
    return nullptr;
  SurfacePtr copy(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
  if (copy &&
      SDL_ConvertPixels(w, h, format, data, pitch, SDL_PIXELFORMAT_RGBA32, copy->pixels, copy->pitch) != 0)
    copy.reset();
  SDL_UnlockTexture(tex);
  return copy;
}

// Gives a texture that draws in the tint. For a window that is the shared base with its modulation
// set, so it has to be asked for again before each draw; for an image it is a cached copy with the
// tint multiplied into its pixels. If that copy cannot be made, the untinted base is drawn
// instead.
SDL_Texture* RenderTarget::tinted(int handle, Color tint) {
  SDL_Texture* base = texture(handle);
  if (!base) return nullptr;
  if (!image_) {
    SDL_Color c = toSdl(tint);
    SDL_SetTextureColorMod(base, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(base, c.a);
    return base;
  }
  SDL_SetTextureColorMod(base, 255, 255, 255);
  SDL_SetTextureAlphaMod(base, 255);
  if (isWhite(tint)) return base;
  TintKey key{handle, packed(tint)};
  if (auto it = tintIndex_.find(key); it != tintIndex_.end()) {
    // Splicing moves the list node without invalidating iterators, so the one stored in tintIndex_
    // stays good.
    tints_.splice(tints_.end(), tints_, it->second);
    return it->second->tex;
  }
  SurfacePtr copy = rgbaCopy(handle);
  if (!copy) return base;
  SDL_Color c = toSdl(tint);
  const uint32_t m[4] = {c.r, c.g, c.b, c.a};  // RGBA32 is R, G, B, A in memory
  // Each byte is scaled by its own channel, alpha included: 200 under a tint byte of 128 is 25600
  // / 255, which rounds to 100.
  for (int y = 0; y < copy->h; ++y) {
    uint8_t* p = static_cast<uint8_t*>(copy->pixels) + y * copy->pitch;
    for (int x = 0; x < copy->w * 4; x += 4)
      for (int k = 0; k < 4; ++k) p[x + k] = static_cast<uint8_t>(div255(p[x + k] * m[k]));
  }
  SDL_Texture* tex = SDL_CreateTextureFromSurface(renderer_, copy.get());
  if (!tex) return base;
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
  // The index entry is erased through the front entry's key, so this has to happen before
  // pop_front destroys that key.
  if (tints_.size() >= kMaxTints) {
    SDL_DestroyTexture(tints_.front().tex);
    tintIndex_.erase(tints_.front().key);
    tints_.pop_front();
  }
  tints_.push_back({key, tex});
  tintIndex_.emplace(key, std::prev(tints_.end()));
  return tex;
}

// The clip that direct pixel writes must respect, since they bypass SDL's own. It needs image_ to
// be set. Cutting it to the image keeps writes inside the buffer, and the off-screen clip that
// hides everything leaves no area at all.
SDL_Rect RenderTarget::imageClip() const {
  SDL_Surface* s = image_.get();
  SDL_Rect bounds{0, 0, s->w, s->h};
  if (clipOn_) {
    SDL_RenderGetClipRect(renderer_, &bounds);
    SDL_Rect all{0, 0, s->w, s->h};
    SDL_IntersectRect(&bounds, &all, &bounds);
  }
  return bounds;
}

// SolidFill::row does no clipping, so the rectangle is cut down here; one that is wholly hidden
// returns before paying for a flush.
void RenderTarget::fillImage(const SDL_Rect& rect, Color color) {
  SDL_Rect bounds = imageClip();
  SDL_Rect r = rect;
  if (!SDL_IntersectRect(&r, &bounds, &r)) return;
  SDL_RenderFlush(renderer_);  // queued draws land first
  SolidFill fill(image_.get(), color);
  for (int y = r.y; y < r.y + r.h; ++y) fill.row(y, r.x, r.x + r.w);
}

void RenderTarget::clearFrame(const DrawList& list) {
  // Letterbox bars, then the canvas area in the clear colour (opaque, so no blending).
  SDL_Color c = toSdl(list.clearColor);
  Vec2 out = outputSize();
  SDL_Rect vp{static_cast<int>(std::lround(list.viewport.x)), static_cast<int>(std::lround(list.viewport.y)),
              static_cast<int>(std::lround(list.viewport.w)), static_cast<int>(std::lround(list.viewport.h))};
  // A viewport without area counts as no bars, and the whole output takes the clear colour. An 800
  // high output with a viewport at y 40, 720 high, gets a black bar of 40 above and below.
  bool bars = vp.w > 0 && vp.h > 0 && (vp.x > 0 || vp.y > 0 || vp.w < out.x || vp.h < out.y);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  if (bars) {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
    SDL_RenderFillRect(renderer_, &vp);
  } else {
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
    SDL_RenderClear(renderer_);
  }
  // Translucent rectangles drawn later through SDL rely on this mode being back.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void RenderTarget::draw(const DrawList& list) {
  SDL_RenderSetClipRect(renderer_, nullptr);
  clipOn_ = false;
  std::optional<size_t> held;
  if (image_) {
    // restore copies straight into the image, so draws still queued would otherwise land on top of
    // the copy.
    SDL_RenderFlush(renderer_);
    held = kept_.restore(list, image_.get());
  }
  // A restored image already contains the clear, and clearing now would wipe it out.
  if (!held) clearFrame(list);
  // Starts at the first command the image does not hold. It runs one step past the last command so
  // that an image of the complete frame can be kept too: with 30 commands, that happens at i = 30.
  for (size_t i = held.value_or(0); i <= list.cmds.size(); ++i) {
    if (image_ && kept_.keepsAfter(i)) {
      SDL_RenderFlush(renderer_);
      kept_.keep(image_.get(), i);
    }
    if (i == list.cmds.size()) break;
    const DrawCmd& cmd = list.cmds[i];
    setClip(cmd);
    switch (cmd.kind) {
      case DrawCmd::Kind::Quad:
        drawQuad(cmd.quad);
        break;
      case DrawCmd::Kind::Text:
        drawText(cmd.text);
        break;
      case DrawCmd::Kind::Triangles:
        drawTriangles(cmd.tris);
        break;
    }
  }
  if (image_) kept_.remember(list);
  SDL_RenderSetClipRect(renderer_, nullptr);
  clipOn_ = false;
}

// Changes SDL's clip only when it differs from the one in force, as neighbouring commands often
// share it. clip_ means something only while clipOn_ is true.
void RenderTarget::setClip(const DrawCmd& cmd) {
  if (!cmd.clipped) {
    if (clipOn_) SDL_RenderSetClipRect(renderer_, nullptr);
    clipOn_ = false;
    return;
  }
  if (clipOn_ && clip_ == cmd.clip) return;
  SDL_Rect r = clipRectOf(cmd.clip);
  SDL_RenderSetClipRect(renderer_, &r);
  clipOn_ = true;
  // Stored unrounded; drawSliced puts it through clipRectOf again and so gets the same whole-pixel
  // rectangle.
  clip_ = cmd.clip;
}

// Picks the path for a quad. A sprite whose texture cannot be had is drawn as a plain rectangle in
// its colour, and a radial fill that is complete goes the ordinary way. The radial test comes
// before the border test, so a partial radial fill is drawn without slicing.
void RenderTarget::drawQuad(const QuadCmd& q) {
  if (q.fillAmount <= 0 || q.color.a <= 0 || q.dst.w == 0 || q.dst.h == 0) return;
  if (!q.sprite) return drawSolid(q);
  bool radial = q.fillAmount < 1 && q.fillMethod == FillMethod::Radial360;
  if (radial) {
    // Geometry takes the tint from its vertices.
    SDL_Texture* plain = tinted(q.sprite->texture, {1, 1, 1, 1});
    if (!plain) return drawSolid(q);
    return drawRadial(q, plain, q.color);
  }
  SDL_Texture* tex = tinted(q.sprite->texture, q.color);
  if (!tex) return drawSolid(q);
  int texW = 0, texH = 0;
  SDL_QueryTexture(tex, nullptr, nullptr, &texW, &texH);
  float scale = pictures_.entries[static_cast<size_t>(q.sprite->texture)].scale;
  bool sliced = q.border[0] > 0 || q.border[1] > 0 || q.border[2] > 0 || q.border[3] > 0;
  if (sliced) return drawSliced(q, tex, scale, texW, texH);
  drawFilled(q, tex, texW, texH);
}

void RenderTarget::drawSolid(const QuadCmd& q) {
  if (q.fillAmount < 1 && q.fillMethod == FillMethod::Radial360) return drawRadial(q, nullptr, q.color);
  float u0, v0, u1, v1;
  linearFill(q, u0, v0, u1, v1);
  SDL_FRect r{q.dst.x + u0 * q.dst.w, q.dst.y + v0 * q.dst.h, (u1 - u0) * q.dst.w, (v1 - v0) * q.dst.h};
  SDL_Color c = toSdl(q.color);
  if (q.rotationDeg == 0) {
    if (image_) {
      // Edges at whole pixels, as SDL rounds them.
      int x0 = static_cast<int>(std::lround(r.x)), y0 = static_cast<int>(std::lround(r.y));
      // Both edges are rounded rather than the width, so touching rectangles leave no gap: x 10.4
      // with width 5.2 covers pixels 10 to 15, and a neighbour starting at 15.6 begins at 16.
      int x1 = static_cast<int>(std::lround(r.x + r.w)), y1 = static_cast<int>(std::lround(r.y + r.h));
      // A negative width or height swaps the edges, so the smaller one becomes the origin.
      SDL_Rect ir{std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0), std::abs(y1 - y0)};
      return fillImage(ir, q.color);
    }
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(renderer_, &r);
    return;
  }
  SDL_FPoint p = pivotOf(q);
  SDL_FPoint corners[4] = {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
  SDL_Vertex v[4];
  for (int i = 0; i < 4; ++i) v[i] = {rotate(corners[i], p, q.rotationDeg), c, {0, 0}};
  // Two triangles sharing the diagonal from corner 0 to corner 2.
  const int idx[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer_, nullptr, v, 4, idx, 6);
}

void RenderTarget::drawFilled(const QuadCmd& q, SDL_Texture* tex, int texW, int texH) {
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
  if (q.fillAmount < 1) linearFill(q, u0, v0, u1, v1);
  // Source and destination are cut by the same share, so the picture is uncovered rather than
  // squeezed: a quarter fill from the left shows texture columns 0 to 24 of 100 in the first 50 of
  // 200 output pixels.
  SDL_Rect src{static_cast<int>(std::lround(u0 * texW)), static_cast<int>(std::lround(v0 * texH)), 0, 0};
  src.w = static_cast<int>(std::lround(u1 * texW)) - src.x;
  src.h = static_cast<int>(std::lround(v1 * texH)) - src.y;
  if (src.w <= 0 || src.h <= 0) return;
  SDL_FRect dst{q.dst.x + u0 * q.dst.w, q.dst.y + v0 * q.dst.h, (u1 - u0) * q.dst.w, (v1 - v0) * q.dst.h};
  if (q.rotationDeg == 0) {
    SDL_RenderCopyF(renderer_, tex, &src, &dst);
    return;
  }
  SDL_FPoint p = pivotOf(q);
  // SDL takes the centre relative to the destination rectangle, which here may be only the filled
  // part; the subtraction keeps the turn about the whole quad's pivot.
  SDL_FPoint center{p.x - dst.x, p.y - dst.y};
  SDL_RenderCopyExF(renderer_, tex, &src, &dst, q.rotationDeg, &center, SDL_FLIP_NONE);
}

// Cuts the picture into nine cells by its borders. Corners keep their border size, edge cells
// stretch along one axis and the middle along both.
void RenderTarget::drawSliced(const QuadCmd& q, SDL_Texture* tex, float scale, int texW, int texH) {
  // Source edges in texture pixels, destination edges in output pixels.
  float sl = q.border[0] * scale, st = q.border[1] * scale, sr = q.border[2] * scale,
        sb = q.border[3] * scale;
  float dl = q.border[0] * q.borderScale, dt = q.border[1] * q.borderScale;
  float dr = q.border[2] * q.borderScale, db = q.border[3] * q.borderScale;
  float fw = std::abs(q.dst.w), fh = std::abs(q.dst.h);
  // Borders too wide for the quad shrink in proportion until they just meet: 30 and 30 in a width
  // of 40 become 20 and 20, leaving a middle of width 0 that is skipped. Height is handled on its
  // own below.
  if (dl + dr > fw && dl + dr > 0) {
    float k = fw / (dl + dr);
    dl *= k, dr *= k;
  }
  if (dt + db > fh && dt + db > 0) {
    float k = fh / (dt + db);
    dt *= k, db *= k;
  }
  // Whole-pixel edges so neighbouring cells meet without seams.
  auto rnd = [](float v) { return static_cast<float>(std::lround(v)); };
  const float sx[4] = {0, sl, texW - sr, static_cast<float>(texW)};
  const float sy[4] = {0, st, texH - sb, static_cast<float>(texH)};
  const float dx[4] = {rnd(q.dst.x), rnd(q.dst.x + dl), rnd(q.dst.x + q.dst.w - dr), rnd(q.dst.x + q.dst.w)};
  const float dy[4] = {rnd(q.dst.y), rnd(q.dst.y + dt), rnd(q.dst.y + q.dst.h - db), rnd(q.dst.y + q.dst.h)};
  SDL_FPoint p = pivotOf(q);
  // A partly filled bar keeps its rounded ends: the whole picture is drawn,
  // clipped to the filled share (within any clip already in force).
  const bool partial = q.fillAmount < 1;
  if (partial) {
    float u0, v0, u1, v1;
    linearFill(q, u0, v0, u1, v1);
    SDL_Rect fill{static_cast<int>(std::lround(q.dst.x + u0 * q.dst.w)),
                  static_cast<int>(std::lround(q.dst.y + v0 * q.dst.h)), 0, 0};
    fill.w = static_cast<int>(std::lround(q.dst.x + u1 * q.dst.w)) - fill.x;
    fill.h = static_cast<int>(std::lround(q.dst.y + v1 * q.dst.h)) - fill.y;
    if (clipOn_) {
      SDL_Rect outer = clipRectOf(clip_);
      SDL_Rect both;
      // Returning here is fine for the clip state, as SDL's clip has not been touched yet.
      if (!SDL_IntersectRect(&fill, &outer, &both)) return;
      fill = both;
    }
    if (fill.w <= 0 || fill.h <= 0) return;
    SDL_RenderSetClipRect(renderer_, &fill);
  }
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      SDL_Rect src{static_cast<int>(std::lround(sx[col])), static_cast<int>(std::lround(sy[row])), 0, 0};
      src.w = static_cast<int>(std::lround(sx[col + 1])) - src.x;
      src.h = static_cast<int>(std::lround(sy[row + 1])) - src.y;
      SDL_FRect dst{dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]};
      // A side without a border gives a cell of no width or height, which has nothing to draw.
      if (src.w <= 0 || src.h <= 0 || dst.w <= 0 || dst.h <= 0) continue;
      if (q.rotationDeg == 0) {
        SDL_RenderCopyF(renderer_, tex, &src, &dst);
      } else {
        // Every cell turns about the one shared pivot, so the nine stay together as a single
        // picture.
        SDL_FPoint center{p.x - dst.x, p.y - dst.y};
        SDL_RenderCopyExF(renderer_, tex, &src, &dst, q.rotationDeg, &center, SDL_FLIP_NONE);
      }
    }
  }
  // setClip skips a clip equal to clip_, so leaving the fill's rectangle in place would cut the
  // next command that has the same clip.
  if (partial) {
    // Back to the command's own clip.
    if (clipOn_) {
      SDL_Rect r = clipRectOf(clip_);
      SDL_RenderSetClipRect(renderer_, &r);
    } else {
      SDL_RenderSetClipRect(renderer_, nullptr);
    }
  }
}

void RenderTarget::drawRadial(const QuadCmd& q, SDL_Texture* tex, Color vertexColor) {
  // A fan from the centre sweeping clockwise from the origin side (0 top, 1 right,
  // 2 bottom, 3 left), with a vertex at each corner it passes.
  const float pi = std::numbers::pi_v<float>;
  float f = std::clamp(q.fillAmount, 0.0f, 1.0f);
  float hw = q.dst.w / 2, hh = q.dst.h / 2;
  SDL_FPoint c{q.dst.x + hw, q.dst.y + hh};
  float start = (q.fillOrigin % 4) * pi / 2;
  float end = start + 2 * pi * f;
  // Angles run clockwise from straight up, so the top right corner lies at atan2(half width, half
  // height): 45 degrees for a square, more for a wide quad.
  float corner = std::atan2(std::abs(hw), std::abs(hh));
  std::vector<float> angles{start};
  // The sweep may run past a full turn, so corners are tried twice. Starting at the left (270
  // degrees) with half filled ends at 450, and the top right corner of a square is met at 405.
  // Without a vertex there, the triangle would cut the corner off.
  for (int turn = 0; turn < 2; ++turn)
    for (float a : {corner, pi - corner, pi + corner, 2 * pi - corner}) {
      float t = a + turn * 2 * pi;
      if (t > start && t < end) angles.push_back(t);
    }
  angles.push_back(end);
  std::sort(angles.begin(), angles.end());
  // Where a ray from the centre meets the quad's border: the shorter of the stretches to the side
  // edge and to the top or bottom. A direction almost parallel to an edge skips that edge, which
  // avoids dividing by nearly zero.
  auto edge = [&](float a) {
    float dx = std::sin(a), dy = -std::cos(a);
    float t = std::numeric_limits<float>::max();
    if (std::abs(dx) > 1e-6f) t = std::min(t, std::abs(hw / dx));
    if (std::abs(dy) > 1e-6f) t = std::min(t, std::abs(hh / dy));
    return SDL_FPoint{c.x + dx * t, c.y + dy * t};
  };
  SDL_Color col = toSdl(vertexColor);
  SDL_FPoint pivot = pivotOf(q);
  // Texture coordinates come from the point before rotation, so the picture turns together with
  // the shape.
  auto vert = [&](SDL_FPoint p) {
    SDL_FPoint uv{(p.x - q.dst.x) / q.dst.w, (p.y - q.dst.y) / q.dst.h};
    return SDL_Vertex{rotate(p, pivot, q.rotationDeg), col, uv};
  };
  std::vector<SDL_Vertex> v;
  v.reserve(angles.size() * 3);
  for (size_t i = 0; i + 1 < angles.size(); ++i) {
    if (angles[i + 1] - angles[i] < 1e-6f) continue;
    v.push_back(vert(c));
    v.push_back(vert(edge(angles[i])));
    v.push_back(vert(edge(angles[i + 1])));
  }
  if (!v.empty()) SDL_RenderGeometry(renderer_, tex, v.data(), static_cast<int>(v.size()), nullptr, 0);
}

// Gives the rendered text from the cache, making it on a miss. The pointer is good until the entry
// is evicted, which a later call may do. A failed rendering is cached as well, with a null fill,
// so it is not repeated while the entry lasts.
const RenderTarget::TextEntry* RenderTarget::text(const TextCmd& t) {
  // A fully transparent outline counts as none, and its colour is then left out of the key, so
  // such texts share the entry of the plain text.
  int outline = t.outlineColor.a > 0 ? std::max(0, t.outlinePx) : 0;
  TextKey key{t.utf8, t.pixelSize, t.face, outline, packed(t.color), outline ? packed(t.outlineColor) : 0u};
  if (auto it = textIndex_.find(key); it != textIndex_.end()) {
    texts_.splice(texts_.end(), texts_, it->second);
    return &*it->second;
  }
  TextEntry e;
  e.key = key;
  // Glyphs in their own colour: a colour modulation would take SDL's slow blitter.
  auto make = [&](TTF_Font* font, Color color, int& w, int& h) -> SDL_Texture* {
    SDL_Surface* s = TTF_RenderUTF8_Blended(font, key.text.c_str(), toSdl(color));
    if (!s) return nullptr;
    SDL_Texture* tex = SDL_CreateTextureFromSurface(renderer_, s);
    w = s->w, h = s->h;
    SDL_FreeSurface(s);
    if (tex) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    return tex;
  };
  e.fill = make(fonts_.font(key.size, key.face), t.color, e.w, e.h);
  if (key.outline > 0)
    e.outline = make(fonts_.font(key.size, key.face, key.outline), t.outlineColor, e.ow, e.oh);
  if (texts_.size() >= kMaxTexts) {
    TextEntry& old = texts_.front();
    if (old.fill) SDL_DestroyTexture(old.fill);
    if (old.outline) SDL_DestroyTexture(old.outline);
    textIndex_.erase(old.key);
    texts_.pop_front();
  }
  texts_.push_back(std::move(e));
  auto it = std::prev(texts_.end());
  // The local entry has been moved from, so the key is read from the list's own copy.
  textIndex_.emplace(it->key, it);
  return &*it;
}

void RenderTarget::drawText(const TextCmd& t) {
  // Text with a transparent fill still goes on when its outline would show.
  if (t.utf8.empty() || (t.color.a <= 0 && (t.outlinePx <= 0 || t.outlineColor.a <= 0))) return;
  const TextEntry* e = text(t);
  if (!e || !e->fill) return;
  // The glyph surface sits centred in the line box; whole pixels keep it crisp.
  float box = fonts_.lineHeight(t.pixelSize, t.face);
  int x = static_cast<int>(std::lround(t.pos.x));
  // A surface taller than the line box moves up by half the difference: 30 in a box of 24 starts 3
  // pixels above the position.
  int y = static_cast<int>(std::lround(t.pos.y + (box - static_cast<float>(e->h)) / 2));
  if (e->outline) {
    // The outlined glyphs extend by the outline's width on each side, so they start that much
    // further left and up, and are drawn first so the fill lies over them.
    SDL_Rect o{x - e->key.outline, y - e->key.outline, e->ow, e->oh};
    SDL_RenderCopy(renderer_, e->outline, nullptr, &o);
  }
  SDL_Rect r{x, y, e->w, e->h};
  SDL_RenderCopy(renderer_, e->fill, nullptr, &r);
}

void RenderTarget::drawTriangles(const TrianglesCmd& t) {
  if (t.vertices.size() < 3) return;
  const Color c = t.vertices.front().color;
  // The direct fill takes a single colour; triangles with differing vertex colours need SDL to
  // blend between them.
  const bool oneColour = std::all_of(t.vertices.begin(), t.vertices.end(),
                                     [&](const Vertex& v) { return v.color == c; });
  if (image_ && oneColour) {
    // The tree's lines: filled straight into the image.
    SDL_RenderFlush(renderer_);
    // Clearing keeps the capacity, so later fills seldom allocate.
    scratch_.clear();
    for (const Vertex& p : t.vertices) scratch_.push_back(p.pos);
    fillTriangles(image_.get(), imageClip(), scratch_, c);
    return;
  }
  std::vector<SDL_Vertex> v;
  v.reserve(t.vertices.size());
  for (const Vertex& p : t.vertices) v.push_back({{p.pos.x, p.pos.y}, toSdl(p.color), {0, 0}});
  // SDL refuses a vertex count that is not a multiple of three, so leftovers are dropped: 8
  // vertices draw as 6.
  int n = static_cast<int>(v.size() / 3 * 3);
  SDL_RenderGeometry(renderer_, nullptr, v.data(), n, nullptr, 0);
}

}  // namespace eng::sdl
