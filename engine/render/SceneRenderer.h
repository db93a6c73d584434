#pragma once
// Fills a DrawList from the scene: the world through the camera (sorted by
// sortingOrder, then tree order), then the canvas in tree order, letterboxed.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/RectLayout.h"

namespace eng {

class Engine;
class Node;
class Text;
class Image;
enum class TextAnchor;

class SceneRenderer {
 public:
  explicit SceneRenderer(Engine& engine) : engine_(engine) {}
  void build(DrawList& out);

 private:
  struct Clip {
    bool on = false;
    Rect rect;  // output pixels
  };
  void drawWorld(DrawList& out);
  void drawCanvasNode(const Node& n, const Affine2& parentM, const Rect& parentLocal, Clip clip, DrawList& out);
  void drawImage(const Node& n, Image& img, const Affine2& m, const Rect& local, const Clip& clip, DrawList& out);
  void drawText(const Node& n, const Text& t, const Affine2& m, const Rect& local, const Clip& clip, DrawList& out);
  // Text block inside a screen rect (or around a point when the rect is empty).
  void emitText(std::string_view text, bool rich, Color color, int pixelSize, TextAnchor anchor, float lineSpacing,
                Rect box, float wrapWidth, Color outlineColor, int outlinePx, const Clip& clip, DrawList& out,
                bool caret = false, OverlongWords overlong = OverlongWords::Keep);
  // The size a wrapped label is drawn at: its own, or smaller until no word is
  // wider than the box and its lines fit the box's height. `overlong` says
  // whether a word must still be split at the smallest size.
  int fittedPixelSize(const Text& t, int px, Rect box, float wrap, OverlongWords& overlong);
  float advance(char32_t c, int pixelSize, int face);
  // Lines of a label, laid out once while it stays on screen unchanged.
  const std::vector<LaidOutLine>& laidOut(std::string_view text, bool rich, Color color, float wrapWidth,
                                          int pixelSize, int face, OverlongWords overlong = OverlongWords::Keep);

  Engine& engine_;
  float scale_ = 1;  // canvas units -> output pixels
  const Node* caretNode_ = nullptr;  // label of the focused input field
  const Node* textNode_ = nullptr;   // the node whose text is being laid out
  std::unordered_map<uint64_t, float> advances_;
  // Layouts used this frame and the last; older ones are dropped.
  std::unordered_map<std::string, std::vector<LaidOutLine>> layouts_, lastLayouts_;
};

}  // namespace eng
