/*
 * Turns the scene into draw commands, the world first and the canvas over it. World items are
 * collected and sorted before they are emitted, while canvas nodes are emitted during the tree
 * walk, which hands transform, rectangle and clip down to the children. Text from both sides ends
 * in emitText, which takes its lines from laidOut and its caches. Members carry state between the
 * steps: scale_ must be set before the canvas is walked, textNode_ before emitText is called, and
 * caretNode_ before the focused label is reached.
 */
#include "engine/render/SceneRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/world/LineRenderer.h"
#include "engine/world/OrthoCamera.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/TextMesh.h"
#include "engine/world/WorldTransform.h"

namespace eng {

namespace {

Color mul(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Which way text sits in its box: 0 start, 0.5 centre, 1 end.
void anchorFactors(TextAnchor a, float& fx, float& fy) {
  // Relies on the enumerators running in rows of three, from the upper left. Value 5 gives fx = 2
  // * 0.5 = 1 and fy = 1 * 0.5 = 0.5, the right edge at middle height; the integer division must
  // happen before the multiplication.
  int i = static_cast<int>(a);
  fx = (i % 3) * 0.5f;
  fy = (i / 3) * 0.5f;  // 0 upper (screen top), 1 lower
}

}  // namespace

float SceneRenderer::advance(char32_t c, int pixelSize, int face) {
  // The face takes the low 4 bits, the size the next 20 and the character the rest, so keys stay
  // distinct while the face is below 16 and the size below 2^20.
  uint64_t key = (static_cast<uint64_t>(c) << 24) ^ (static_cast<uint64_t>(pixelSize) << 4) ^ static_cast<uint64_t>(face);
  if (auto it = advances_.find(key); it != advances_.end()) return it->second;
  std::string s;
  appendUtf8(s, c);
  float w = engine_.graphics().textWidth(s, pixelSize, face);
  advances_.emplace(key, w);
  return w;
}

// The returned reference survives later insertions, since unordered_map does not move its
// elements, but it must not be kept beyond the current build().
const std::vector<LaidOutLine>& SceneRenderer::laidOut(std::string_view text, bool rich, Color color,
                                                       float wrapWidth, int pixelSize, int face,
                                                       OverlongWords overlong) {
  // The text, then its settings at a fixed width: no two keys can run together.
  struct Params {
    // Nine four-byte members leave no padding, so equal settings give equal bytes in the key.
    float r, g, b, a, wrap;
    int32_t px, face, rich, split;
  } s{color.r, color.g, color.b, color.a, wrapWidth, pixelSize, face, rich ? 1 : 0,
      overlong == OverlongWords::Split ? 1 : 0};
  std::string key(text);
  key.append(reinterpret_cast<const char*>(&s), sizeof s);
  if (auto it = layouts_.find(key); it != layouts_.end()) return it->second;
  std::vector<LaidOutLine> lines;
  if (auto it = lastLayouts_.find(key); it != lastLayouts_.end()) {
    // Moved, not copied: the emptied entry left in lastLayouts_ is not consulted again, because
    // layouts_ is searched first.
    lines = std::move(it->second);
  } else {
    IGraphics& g = engine_.graphics();
    // Single characters are measured through the advance cache, whole runs directly by the
    // backend.
    lines = layoutLines(
        text, rich, color, wrapWidth, [&](char32_t c) { return advance(c, pixelSize, face); },
        [&](std::string_view run) { return g.textWidth(run, pixelSize, face); }, overlong);
  }
  return layouts_.emplace(std::move(key), std::move(lines)).first->second;
}

// Appends to the list without clearing it, so commands already there stay behind the new ones.
void SceneRenderer::build(DrawList& out) {
  Rect vp = engine_.canvasViewport();
  out.viewport = vp;
  // Taken from the width alone and used for both axes: a viewport 720 pixels wide over 1080 canvas
  // units gives 0.667.
  scale_ = vp.w / engine_.canvasSize().x;
  // Nothing else evicts advances, so this caps the map; dropped widths are simply measured again.
  if (advances_.size() > 20000) advances_.clear();
  // The swap must precede the clear: last frame's layouts stay reachable and those of the frame
  // before are dropped. A label missing for one whole frame is laid out afresh.
  std::swap(layouts_, lastLayouts_);
  layouts_.clear();
  drawWorld(out);
  Node& canvas = engine_.canvas();
  // Reset before the walk, so a field that lost focus does not keep its caret.
  caretNode_ = nullptr;
  drawCanvasNode(canvas, Affine2{}, layout::rootParentRect(canvas), Clip{}, out);
}

// --- world

void SceneRenderer::drawWorld(DrawList& out) {
  struct Item {
    int order;
    size_t seq;
    WorldTransform xf;
    Component* comp;
    const Node* node;
  };
  std::vector<Item> items;
  struct Walk {
    static void run(const Node& n, const WorldTransform& xf, std::vector<Item>& items) {
      // An inactive node hides its whole subtree, whereas a disabled component hides just itself.
      if (!n.activeSelf()) return;
      for (auto& c : n.components()) {
        // Behaviours and colliders draw nothing: one cast tells them apart.
        if (!c->enabled || !dynamic_cast<const Graphic*>(c.get())) continue;
        int order = 0;
        if (auto* s = dynamic_cast<SpriteRenderer*>(c.get())) order = s->sortingOrder;
        else if (auto* t = dynamic_cast<TextMesh*>(c.get())) order = t->sortingOrder;
        else if (auto* l = dynamic_cast<LineRenderer*>(c.get())) order = l->sortingOrder;
        else continue;
        items.push_back({order, items.size(), xf, c.get(), &n});
      }
      for (auto& ch : n.children()) run(*ch, xf.child(*ch), items);
    }
  };
  Walk::run(engine_.world(), WorldTransform::ofRoot(engine_.world()), items);
  // The sort must be stable: items with equal order keep the tree order in which they were
  // collected.
  std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.order < b.order; });

  OrthoCamera& cam = engine_.camera();
  float ppu = cam.pixelsPerUnit();
  // Only the part of the canvas the world shows through: nothing under the controls.
  Clip clip{true, cam.viewport().intersected(out.viewport)};
  for (const Item& it : items) {
    Vec3 wp = it.xf.position;
    Vec3 ws = it.xf.scale;
    if (auto* s = dynamic_cast<SpriteRenderer*>(it.comp)) {
      // Tested before the sprite is fetched, so a fully transparent one triggers no load.
      if (s->color.a <= 0) continue;
      if (!s->sprite && !s->spritePath.empty()) s->sprite = engine_.sprite(s->spritePath);
      Vec2 c = cam.worldToScreen(wp);
      // The world plane is x and z, so the height follows the z scale. Size 2 at scale -1.5 and
      // 100 pixels per unit gives 300; fabs keeps mirrored objects from getting a negative size.
      float w = s->size.x * std::fabs(ws.x) * ppu, h = s->size.y * std::fabs(ws.z) * ppu;
      DrawCmd cmd{DrawCmd::Kind::Quad, {}, {}, {}, clip.on, clip.rect};
      cmd.quad.sprite = s->sprite;
      cmd.quad.dst = {c.x - w * 0.5f, c.y - h * 0.5f, w, h};
      cmd.quad.color = s->color;
      // QuadCmd counts clockwise, hence the sign change.
      cmd.quad.rotationDeg = -it.xf.rotation;
      cmd.node = it.node;
      out.cmds.push_back(std::move(cmd));
    } else if (auto* t = dynamic_cast<TextMesh*>(it.comp)) {
      if (t->color.a <= 0 || t->text.empty()) continue;
      int px = static_cast<int>(std::lround(t->characterSize * std::fabs(ws.x) * ppu));
      if (px < 1) continue;
      Vec2 c = cam.worldToScreen(wp);
      textNode_ = it.node;
      // The empty box makes the anchor work around a point: centred text 80 px wide starts at c.x
      // - 40. The zeros turn off wrapping and the outline.
      emitText(t->text, t->richText, t->color, px, t->anchor, 1, {c.x, c.y, 0, 0}, 0, {}, 0, clip, out);
    } else if (auto* l = dynamic_cast<LineRenderer*>(it.comp)) {
      // Two points are also what the division by size() - 1 below needs.
      if (l->color.a <= 0 || l->points.size() < 2) continue;
      // The camera only scales and shifts the plane, so the kept shape maps
      // straight onto the screen.
      // Far out, a line's fine steps shrink below a pixel: fewer do, at least
      // eight of them, about three pixels each.
      const Vec3 span = l->points.back() - l->points.front();
      // An estimate from the straight distance between the ends, spread evenly over the steps.
      const float stepPx = Vec2{span.x, span.z}.length() / static_cast<float>(l->points.size() - 1) * ppu;
      const int most = std::max(1, static_cast<int>(l->points.size() - 1) / 8);
      // 64 steps across 32 pixels are 0.5 px each, so 3 / 0.5 = 6 steps are merged, below the
      // limit of 64 / 8 = 8. When the ends coincide stepPx is 0, and full detail is kept instead
      // of dividing by it.
      const int every = stepPx > 0 ? std::clamp(static_cast<int>(3.0f / stepPx), 1, most) : 1;
      const std::vector<Vec2>& shape = l->worldTriangles(every);
      const Vec2 origin = cam.worldToScreen({0, 0, 0});
      // Holds the scale and direction of both axes at once; this works only while the camera does
      // not rotate the plane.
      const Vec2 unit = cam.worldToScreen({1, 0, 1}) - origin;
      DrawCmd cmd{DrawCmd::Kind::Triangles, {}, {}, {}, clip.on, clip.rect};
      cmd.tris.vertices.reserve(shape.size());
      for (Vec2 v : shape) cmd.tris.vertices.push_back({{origin.x + v.x * unit.x, origin.y + v.y * unit.y}, l->color});
      cmd.node = it.node;
      if (!cmd.tris.vertices.empty()) out.cmds.push_back(std::move(cmd));
    }
  }
}

// --- canvas

void SceneRenderer::drawCanvasNode(const Node& n, const Affine2& parentM, const Rect& parentLocal, Clip clip,
                                   DrawList& out) {
  if (!n.activeSelf()) return;
  Rect local = layout::localRectFromParent(n, parentLocal);
  Affine2 m = parentM * layout::localToParent(n, parentLocal);
  // Recorded before this node's components and children are drawn, so a label at or below the
  // field already finds itself marked.
  if (auto* field = n.getComponent<InputField>(); field && field->focused()) caretNode_ = n.find(field->textPath);
  for (auto& c : n.components()) {
    if (!c->enabled) continue;
    if (auto* img = dynamic_cast<Image*>(c.get())) drawImage(n, *img, m, local, clip, out);
    else if (auto* txt = dynamic_cast<Text*>(c.get())) drawText(n, *txt, m, local, clip, out);
  }
  // Set after the node's own components are drawn, so the scroll view's own background is not cut
  // by it. clip is a by-value copy, so siblings are unaffected, and nested scroll views narrow it
  // further.
  if (auto* sv = n.getComponent<ScrollView>(); sv && sv->enabled && sv->clip) {
    if (Node* v = sv->viewport()) {
      Rect b = layout::canvasBounds(*v);
      // Canvas y runs up, so the top edge is b.y + b.h.
      Vec2 tl = engine_.canvasToScreen({b.x, b.y + b.h});
      Rect r{tl.x, tl.y, b.w * scale_, b.h * scale_};
      clip.rect = clip.on ? clip.rect.intersected(r) : r;
      clip.on = true;
    }
  }
  for (auto& ch : n.children()) drawCanvasNode(*ch, m, local, clip, out);
}

void SceneRenderer::drawImage(const Node& n, Image& img, const Affine2& m, const Rect& localIn, const Clip& clip,
                              DrawList& out) {
  if (!img.sprite && !img.spritePath.empty()) img.sprite = engine_.sprite(img.spritePath);
  SpriteRef sprite = img.sprite;
  Color color = img.color;
  // A button on the same node changes how its image looks. Disabled wins over pressed, and a
  // pressed sprite replaces the tint; if that sprite is null, the normal picture stays untinted.
  // The Image itself is not altered.
  if (auto* b = n.getComponent<Button>(); b && b->enabled) {
    if (!b->interactable) {
      color = mul(color, b->disabledTint);
    } else if (b->pressed()) {
      if (!b->pressedSprite.empty()) {
        if (SpriteRef ps = engine_.sprite(b->pressedSprite)) sprite = ps;
      } else {
        color = mul(color, b->pressedTint);
      }
    }
  }
  // Checked after tinting, because a tint can bring alpha down to zero.
  if (color.a <= 0 || img.fillAmount <= 0) return;
  Rect local = localIn;
  // Also protects the divisions by w and h below.
  if (local.w <= 0 || local.h <= 0) return;
  if (img.preserveAspect && sprite && sprite->width > 0 && sprite->height > 0) {
    float aspect = static_cast<float>(sprite->width) / static_cast<float>(sprite->height);
    float w = local.w, h = local.h;
    // A 200x100 sprite has aspect 2. In a 300x100 box, 3 > 2, so w becomes 200 and the picture
    // moves in by 50 on each side.
    if (w / h > aspect) w = h * aspect;
    else h = w / aspect;
    local = {local.x + (local.w - w) * 0.5f, local.y + (local.h - h) * 0.5f, w, h};
  }
  Vec2 axis = m.axisScale();
  Vec2 origin = engine_.canvasToScreen(m.apply({0, 0}));
  DrawCmd cmd{DrawCmd::Kind::Quad, {}, {}, {}, clip.on, clip.rect};
  QuadCmd& q = cmd.quad;
  q.sprite = sprite;
  q.dst.w = local.w * axis.x * scale_;
  q.dst.h = local.h * axis.y * scale_;
  // The local origin is the node's pivot; on screen y runs down.
  float px = -local.x / local.w, py = 1 - (-local.y / local.h);
  // Places the rectangle so that its pivot lands on origin. With local.x = -50 and w = 200, px is
  // 0.25, and a quarter of the width lies left of the pivot; rotation then turns about that same
  // point.
  q.dst.x = origin.x - px * q.dst.w;
  q.dst.y = origin.y - py * q.dst.h;
  q.pivot = {px, py};
  q.rotationDeg = -m.rotationDeg();
  q.color = color;
  if (img.type == ImageType::Sliced)
    for (int k = 0; k < 4; ++k) q.border[k] = img.border[k];
  // The smaller axis scale keeps border corners undistorted when a node is stretched one way.
  q.borderScale = scale_ * std::min(axis.x, axis.y);
  // Needs just the upper bound, as amounts of zero or less have already returned.
  q.fillAmount = std::min(1.0f, img.fillAmount);
  q.fillMethod = img.fillMethod;
  q.fillOrigin = img.fillOrigin;
  cmd.node = &n;
  out.cmds.push_back(std::move(cmd));
}

void SceneRenderer::drawText(const Node& n, const Text& t, const Affine2& m, const Rect& local, const Clip& clip,
                             DrawList& out) {
  // The caret blinks twice a second on real time.
  bool caret = &n == caretNode_ && static_cast<long long>(engine_.time().realTime * 2) % 2 == 0;
  // An empty label still goes on when it has to show the caret.
  if (t.color.a <= 0 || (t.text.empty() && !caret)) return;
  Vec2 axis = m.axisScale();
  int px = static_cast<int>(std::lround(static_cast<float>(t.fontSize) * axis.y * scale_));
  if (px < 1) return;
  Vec2 tl = engine_.canvasToScreen(m.apply({local.x, local.y + local.h}));
  Rect box{tl.x, tl.y, local.w * axis.x * scale_, local.h * axis.y * scale_};
  // Zero means no wrapping, so a wrapped label in a box without width gets 1 instead.
  float wrap = t.horizontalOverflow == HorizontalOverflow::Wrap ? std::max(1.0f, box.w) : 0;
  Color oc = t.outline.color;
  // The outline fades along with its text.
  oc.a *= t.color.a;
  // An enabled outline is at least one pixel wide, however small its setting.
  int opx = t.outline.enabled ? std::max(1, static_cast<int>(std::lround(t.outline.width))) : 0;
  textNode_ = &n;
  OverlongWords overlong = OverlongWords::Keep;
  if (wrap > 0 && t.shrinkToFit) px = fittedPixelSize(t, px, box, wrap, overlong);
  emitText(t.text, t.richText, t.color, px, t.alignment, t.lineSpacing, box, wrap, oc, opx, clip, out, caret, overlong);
}

int SceneRenderer::fittedPixelSize(const Text& t, int px, Rect box, float wrap, OverlongWords& overlong) {
  IGraphics& g = engine_.graphics();
  const int face = engine_.fontFace();
  const int minPx = std::max(1, static_cast<int>(std::lround(static_cast<float>(px) * Text::kMinShrink)));
  // Tries a size with words kept whole, so that laidOut reports those wider than the box. Each
  // trial layout lands in the cache and is reused on later frames.
  auto fits = [&](int size) {
    const std::vector<LaidOutLine>& lines = laidOut(t.text, t.richText, t.color, wrap, size, face);
    for (const LaidOutLine& l : lines)
      if (l.overlong) return false;
    // A single line may stand taller than a tight box; only wrapped lines that
    // run out of it call for a smaller size.
    if (lines.size() < 2 || box.h <= 0) return true;
    float lh = g.lineHeight(size, face);
    // The last line adds its height without extra spacing. Three lines of 26 px at spacing 1 need
    // 78, which still fits a box of 77.6 thanks to the half-pixel allowance.
    return lh * t.lineSpacing * static_cast<float>(lines.size() - 1) + lh <= box.h + 0.5f;
  };
  int size = px;
  if (!fits(px)) {
    // The largest size that fits, or the smallest allowed.
    int lo = minPx, hi = px - 1;
    // Remains the answer when no size in the range fits.
    size = minPx;
    while (lo <= hi) {
      int mid = (lo + hi) / 2;
      // Bisection assumes that sizes below a fitting one fit too. From 20 to 29 with 25 the
      // largest that fits, it tries 24 (yes), 27 (no), 25 (yes) and 26 (no), and returns 25.
      if (fits(mid)) {
        size = mid;
        lo = mid + 1;
      } else {
        hi = mid - 1;
      }
    }
  }
  bool anyOverlong = false;
  // Read from the cache, since this size was normally just tried. Splitting is chosen for words
  // that are too wide, not for lines that are too tall.
  for (const LaidOutLine& l : laidOut(t.text, t.richText, t.color, wrap, size, face)) anyOverlong |= l.overlong;
  overlong = anyOverlong ? OverlongWords::Split : OverlongWords::Keep;
  return size;
}

void SceneRenderer::emitText(std::string_view text, bool rich, Color color, int px, TextAnchor anchor,
                             float lineSpacing, Rect box, float wrapWidth, Color outlineColor, int outlinePx,
                             const Clip& clip, DrawList& out, bool caret, OverlongWords overlong) {
  IGraphics& g = engine_.graphics();
  int face = engine_.fontFace();
  const std::vector<LaidOutLine>& lines = laidOut(text, rich, color, wrapWidth, px, face, overlong);
  float lh = g.lineHeight(px, face);
  float step = lh * lineSpacing;
  float total = lines.empty() ? 0 : step * static_cast<float>(lines.size() - 1) + lh;
  float fx, fy;
  anchorFactors(anchor, fx, fy);
  // When the block is taller than the box the difference is negative: centred text then spills
  // equally above and below, upper-anchored text only below.
  float y = box.y + (box.h - total) * fy;
  if (caret) {
    // After the last character, or where the first would go.
    float lineW = lines.empty() ? 0 : lines.back().width;
    float cy = lines.empty() ? box.y + (box.h - lh) * fy : y + step * static_cast<float>(lines.size() - 1);
    DrawCmd cmd{DrawCmd::Kind::Text, {}, {}, {}, clip.on, clip.rect};
    cmd.text.utf8 = "|";
    // The caret's own width is not part of lineW, so the text does not shift as it blinks.
    cmd.text.pos = {box.x + (box.w - lineW) * fx + lineW, cy};
    cmd.text.pixelSize = px;
    cmd.text.face = face;
    cmd.text.color = color;
    cmd.node = textNode_;
    out.cmds.push_back(std::move(cmd));
  }
  for (const LaidOutLine& line : lines) {
    // Each line is aligned by its own width, so centred lines of different lengths start at
    // different x.
    float x = box.x + (box.w - line.width) * fx;
    for (const LaidOutRun& run : line.runs) {
      // Tested per run because rich text can give runs colours of their own.
      if (run.color.a <= 0 || run.utf8.empty()) continue;
      DrawCmd cmd{DrawCmd::Kind::Text, {}, {}, {}, clip.on, clip.rect};
      TextCmd& tc = cmd.text;
      tc.utf8 = run.utf8;
      tc.pos = {x + run.x, y};
      tc.pixelSize = px;
      tc.face = face;
      tc.color = run.color;
      tc.outlineColor = outlineColor;
      tc.outlinePx = outlinePx;
      cmd.node = textNode_;
      out.cmds.push_back(std::move(cmd));
    }
    // Advances even when a line emitted nothing, so blank lines keep their height.
    y += step;
  }
}

}  // namespace eng
