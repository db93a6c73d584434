#include "engine/sdl/RenderTarget.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/sdl/FontCache.h"

namespace eng::sdl {

namespace {

constexpr size_t kMaxTexts = 1024;

Uint8 to8(float v) { return static_cast<Uint8>(std::clamp(std::lround(v * 255.0f), 0L, 255L)); }
SDL_Color toSdl(Color c) { return {to8(c.r), to8(c.g), to8(c.b), to8(c.a)}; }

void tint(SDL_Texture* tex, Color c) {
  SDL_SetTextureColorMod(tex, to8(c.r), to8(c.g), to8(c.b));
  SDL_SetTextureAlphaMod(tex, to8(c.a));
}

// Rotates `p` about `c`, clockwise on a y-down screen.
SDL_FPoint rotate(SDL_FPoint p, SDL_FPoint c, float deg) {
  if (deg == 0) return p;
  float r = deg * std::numbers::pi_v<float> / 180.0f;
  float s = std::sin(r), k = std::cos(r);
  float dx = p.x - c.x, dy = p.y - c.y;
  return {c.x + dx * k - dy * s, c.y + dx * s + dy * k};
}

SDL_FPoint pivotOf(const QuadCmd& q) { return {q.dst.x + q.pivot.x * q.dst.w, q.dst.y + q.pivot.y * q.dst.h}; }

// Share of the unit square a linear fill shows: u0, v0, u1, v1 (v down).
void linearFill(const QuadCmd& q, float& u0, float& v0, float& u1, float& v1) {
  float f = std::clamp(q.fillAmount, 0.0f, 1.0f);
  u0 = 0, v0 = 0, u1 = 1, v1 = 1;
  if (q.fillMethod == FillMethod::Horizontal) {
    if (q.fillOrigin == 1) u0 = 1 - f;
    else u1 = f;
  } else {
    if (q.fillOrigin == 1) v1 = f;  // from the top
    else v0 = 1 - f;                // from the bottom
  }
}

}  // namespace

size_t RenderTarget::TextKeyHash::operator()(const TextKey& k) const {
  size_t h = std::hash<std::string>()(k.text);
  h ^= std::hash<int>()(k.size * 31 + k.face * 7 + k.outline * 1009) + 0x9e3779b9 + (h << 6) + (h >> 2);
  return h;
}

RenderTarget::RenderTarget(SDL_Renderer* renderer, SurfacePtr image, PictureStore& pictures, FontCache& fonts)
    : renderer_(renderer), image_(std::move(image)), pictures_(pictures), fonts_(fonts) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

RenderTarget::~RenderTarget() {
  for (auto& t : texts_) {
    if (t.fill) SDL_DestroyTexture(t.fill);
    if (t.outline) SDL_DestroyTexture(t.outline);
  }
  for (SDL_Texture* t : textures_)
    if (t) SDL_DestroyTexture(t);
  SDL_DestroyRenderer(renderer_);
}

Vec2 RenderTarget::outputSize() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

SDL_Texture* RenderTarget::texture(int handle) {
  if (handle < 0 || static_cast<size_t>(handle) >= pictures_.entries.size()) return nullptr;
  if (textures_.size() <= static_cast<size_t>(handle)) textures_.resize(pictures_.entries.size(), nullptr);
  SDL_Texture*& tex = textures_[static_cast<size_t>(handle)];
  if (!tex && pictures_.entries[static_cast<size_t>(handle)].pixels) {
    tex = SDL_CreateTextureFromSurface(renderer_, pictures_.entries[static_cast<size_t>(handle)].pixels.get());
    if (tex) {
      SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    }
  }
  return tex;
}

void RenderTarget::draw(const DrawList& list) {
  SDL_RenderSetClipRect(renderer_, nullptr);
  clipOn_ = false;
  // Letterbox bars first, then the canvas area in the clear colour.
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_Color c = toSdl(list.clearColor);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
  if (list.viewport.w > 0 && list.viewport.h > 0) {
    SDL_Rect vp{static_cast<int>(std::lround(list.viewport.x)), static_cast<int>(std::lround(list.viewport.y)),
                static_cast<int>(std::lround(list.viewport.w)), static_cast<int>(std::lround(list.viewport.h))};
    SDL_RenderFillRect(renderer_, &vp);
  } else {
    SDL_RenderClear(renderer_);
  }
  for (const DrawCmd& cmd : list.cmds) {
    setClip(cmd);
    switch (cmd.kind) {
      case DrawCmd::Kind::Quad: drawQuad(cmd.quad); break;
      case DrawCmd::Kind::Text: drawText(cmd.text); break;
      case DrawCmd::Kind::Triangles: drawTriangles(cmd.tris); break;
    }
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  clipOn_ = false;
}

void RenderTarget::setClip(const DrawCmd& cmd) {
  if (!cmd.clipped) {
    if (clipOn_) SDL_RenderSetClipRect(renderer_, nullptr);
    clipOn_ = false;
    return;
  }
  if (clipOn_ && clip_ == cmd.clip) return;
  SDL_Rect r{static_cast<int>(std::lround(cmd.clip.x)), static_cast<int>(std::lround(cmd.clip.y)),
             std::max(0, static_cast<int>(std::lround(cmd.clip.w))), std::max(0, static_cast<int>(std::lround(cmd.clip.h)))};
  // SDL treats an empty clip rectangle as "no clipping"; a zero-area clip hides all.
  if (r.w == 0 || r.h == 0) r = {-2, -2, 1, 1};
  SDL_RenderSetClipRect(renderer_, &r);
  clipOn_ = true;
  clip_ = cmd.clip;
}

void RenderTarget::drawQuad(const QuadCmd& q) {
  if (q.fillAmount <= 0 || q.color.a <= 0 || q.dst.w == 0 || q.dst.h == 0) return;
  if (!q.sprite) return drawSolid(q);
  SDL_Texture* tex = texture(q.sprite->texture);
  if (!tex) return drawSolid(q);
  int texW = 0, texH = 0;
  SDL_QueryTexture(tex, nullptr, nullptr, &texW, &texH);
  float scale = pictures_.entries[static_cast<size_t>(q.sprite->texture)].scale;
  tint(tex, q.color);
  bool sliced = q.border[0] > 0 || q.border[1] > 0 || q.border[2] > 0 || q.border[3] > 0;
  if (sliced) return drawSliced(q, tex, scale, texW, texH);
  if (q.fillAmount < 1 && q.fillMethod == FillMethod::Radial360) return drawRadial(q, tex);
  drawFilled(q, tex, texW, texH);
}

void RenderTarget::drawSolid(const QuadCmd& q) {
  if (q.fillAmount < 1 && q.fillMethod == FillMethod::Radial360) return drawRadial(q, nullptr);
  float u0, v0, u1, v1;
  linearFill(q, u0, v0, u1, v1);
  SDL_FRect r{q.dst.x + u0 * q.dst.w, q.dst.y + v0 * q.dst.h, (u1 - u0) * q.dst.w, (v1 - v0) * q.dst.h};
  SDL_Color c = toSdl(q.color);
  if (q.rotationDeg == 0) {
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(renderer_, &r);
    return;
  }
  SDL_FPoint p = pivotOf(q);
  SDL_FPoint corners[4] = {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
  SDL_Vertex v[4];
  for (int i = 0; i < 4; ++i) v[i] = {rotate(corners[i], p, q.rotationDeg), c, {0, 0}};
  const int idx[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer_, nullptr, v, 4, idx, 6);
}

void RenderTarget::drawFilled(const QuadCmd& q, SDL_Texture* tex, int texW, int texH) {
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
  if (q.fillAmount < 1) linearFill(q, u0, v0, u1, v1);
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
  SDL_FPoint center{p.x - dst.x, p.y - dst.y};
  SDL_RenderCopyExF(renderer_, tex, &src, &dst, q.rotationDeg, &center, SDL_FLIP_NONE);
}

void RenderTarget::drawSliced(const QuadCmd& q, SDL_Texture* tex, float scale, int texW, int texH) {
  // Source edges in texture pixels, destination edges in output pixels.
  float sl = q.border[0] * scale, st = q.border[1] * scale, sr = q.border[2] * scale, sb = q.border[3] * scale;
  float dl = q.border[0] * q.borderScale, dt = q.border[1] * q.borderScale;
  float dr = q.border[2] * q.borderScale, db = q.border[3] * q.borderScale;
  float fw = std::abs(q.dst.w), fh = std::abs(q.dst.h);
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
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      SDL_Rect src{static_cast<int>(std::lround(sx[col])), static_cast<int>(std::lround(sy[row])), 0, 0};
      src.w = static_cast<int>(std::lround(sx[col + 1])) - src.x;
      src.h = static_cast<int>(std::lround(sy[row + 1])) - src.y;
      SDL_FRect dst{dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]};
      if (src.w <= 0 || src.h <= 0 || dst.w <= 0 || dst.h <= 0) continue;
      if (q.rotationDeg == 0) {
        SDL_RenderCopyF(renderer_, tex, &src, &dst);
      } else {
        SDL_FPoint center{p.x - dst.x, p.y - dst.y};
        SDL_RenderCopyExF(renderer_, tex, &src, &dst, q.rotationDeg, &center, SDL_FLIP_NONE);
      }
    }
  }
}

void RenderTarget::drawRadial(const QuadCmd& q, SDL_Texture* tex) {
  // A fan from the centre sweeping clockwise from the origin side (0 top, 1 right,
  // 2 bottom, 3 left), with a vertex at each corner it passes.
  const float pi = std::numbers::pi_v<float>;
  float f = std::clamp(q.fillAmount, 0.0f, 1.0f);
  float hw = q.dst.w / 2, hh = q.dst.h / 2;
  SDL_FPoint c{q.dst.x + hw, q.dst.y + hh};
  float start = (q.fillOrigin % 4) * pi / 2;
  float end = start + 2 * pi * f;
  float corner = std::atan2(std::abs(hw), std::abs(hh));
  std::vector<float> angles{start};
  for (int turn = 0; turn < 2; ++turn)
    for (float a : {corner, pi - corner, pi + corner, 2 * pi - corner}) {
      float t = a + turn * 2 * pi;
      if (t > start && t < end) angles.push_back(t);
    }
  angles.push_back(end);
  std::sort(angles.begin(), angles.end());
  auto edge = [&](float a) {
    float dx = std::sin(a), dy = -std::cos(a);
    float t = std::numeric_limits<float>::max();
    if (std::abs(dx) > 1e-6f) t = std::min(t, std::abs(hw / dx));
    if (std::abs(dy) > 1e-6f) t = std::min(t, std::abs(hh / dy));
    return SDL_FPoint{c.x + dx * t, c.y + dy * t};
  };
  SDL_Color col = tex ? SDL_Color{255, 255, 255, 255} : toSdl(q.color);
  if (tex) {
    col = toSdl(q.color);
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
  }
  SDL_FPoint pivot = pivotOf(q);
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

const RenderTarget::TextEntry* RenderTarget::text(const TextCmd& t) {
  TextKey key{t.utf8, t.pixelSize, t.face, std::max(0, t.outlinePx)};
  if (auto it = textIndex_.find(key); it != textIndex_.end()) {
    texts_.splice(texts_.end(), texts_, it->second);
    return &*it->second;
  }
  TextEntry e;
  e.key = key;
  // White glyphs, tinted per draw: one texture serves every colour.
  const SDL_Color white{255, 255, 255, 255};
  auto make = [&](TTF_Font* font, int& w, int& h) -> SDL_Texture* {
    SDL_Surface* s = TTF_RenderUTF8_Blended(font, key.text.c_str(), white);
    if (!s) return nullptr;
    SDL_Texture* tex = SDL_CreateTextureFromSurface(renderer_, s);
    w = s->w, h = s->h;
    SDL_FreeSurface(s);
    if (tex) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    return tex;
  };
  e.fill = make(fonts_.font(key.size, key.face), e.w, e.h);
  if (key.outline > 0) e.outline = make(fonts_.font(key.size, key.face, key.outline), e.ow, e.oh);
  if (texts_.size() >= kMaxTexts) {
    TextEntry& old = texts_.front();
    if (old.fill) SDL_DestroyTexture(old.fill);
    if (old.outline) SDL_DestroyTexture(old.outline);
    textIndex_.erase(old.key);
    texts_.pop_front();
  }
  texts_.push_back(std::move(e));
  auto it = std::prev(texts_.end());
  textIndex_.emplace(it->key, it);
  return &*it;
}

void RenderTarget::drawText(const TextCmd& t) {
  if (t.utf8.empty() || (t.color.a <= 0 && (t.outlinePx <= 0 || t.outlineColor.a <= 0))) return;
  const TextEntry* e = text(t);
  if (!e || !e->fill) return;
  // The glyph surface sits centred in the line box; whole pixels keep it crisp.
  float box = fonts_.lineHeight(t.pixelSize, t.face);
  int x = static_cast<int>(std::lround(t.pos.x));
  int y = static_cast<int>(std::lround(t.pos.y + (box - static_cast<float>(e->h)) / 2));
  if (e->outline && t.outlineColor.a > 0) {
    tint(e->outline, t.outlineColor);
    SDL_Rect o{x - e->key.outline, y - e->key.outline, e->ow, e->oh};
    SDL_RenderCopy(renderer_, e->outline, nullptr, &o);
  }
  tint(e->fill, t.color);
  SDL_Rect r{x, y, e->w, e->h};
  SDL_RenderCopy(renderer_, e->fill, nullptr, &r);
}

void RenderTarget::drawTriangles(const TrianglesCmd& t) {
  if (t.vertices.size() < 3) return;
  std::vector<SDL_Vertex> v;
  v.reserve(t.vertices.size());
  for (const Vertex& p : t.vertices) v.push_back({{p.pos.x, p.pos.y}, toSdl(p.color), {0, 0}});
  int n = static_cast<int>(v.size() / 3 * 3);
  SDL_RenderGeometry(renderer_, nullptr, v.data(), n, nullptr, 0);
}

}  // namespace eng::sdl
