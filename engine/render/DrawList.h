#pragma once
// What one frame draws, in output pixels (origin top-left, y down), back to front.
// The engine fills it from the scene; a graphics backend executes it.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace eng {

class Node;

enum class FillMethod { Horizontal, Vertical, Radial360 };

struct QuadCmd {
  SpriteRef sprite;        // null: a solid rectangle in `color`
  Rect dst;                // output pixels, before rotation
  Color color;             // tint and alpha
  float rotationDeg = 0;   // clockwise on screen, about `pivot`
  Vec2 pivot{0.5f, 0.5f};  // 0..1 within dst
  // Nine-slice borders in sprite pixels (left, top, right, bottom); 0 = stretched.
  float border[4] = {0, 0, 0, 0};
  float borderScale = 1;   // sprite pixels -> output pixels for the borders
  float fillAmount = 1;    // 0..1: share of the picture shown
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin = 0;      // Horizontal: 0 left, 1 right; Vertical: 0 bottom, 1 top; Radial: 0 top
};

struct TextCmd {
  std::string utf8;   // one line of one colour run
  Vec2 pos;           // top-left of the run's line box, output pixels
  int pixelSize = 24; // font size in output pixels
  int face = 2;       // font face index (2 Simplified, 3 Traditional)
  Color color;
  Color outlineColor{0, 0, 0, 0};
  int outlinePx = 0;  // 0: no outline
};

struct Vertex {
  Vec2 pos;
  Color color;
};

// Triangles (thick lines of the tree), three vertices each.
struct TrianglesCmd {
  std::vector<Vertex> vertices;
};

struct DrawCmd {
  enum class Kind { Quad, Text, Triangles } kind;
  QuadCmd quad;
  TextCmd text;
  TrianglesCmd tris;
  bool clipped = false;  // scroll views clip their content
  Rect clip;
  const Node* node = nullptr;  // what drew it, so tests can tell a panel's parts were drawn
};

struct DrawList {
  Color clearColor{0.96f, 0.93f, 0.88f, 1};
  Rect viewport;  // the letterboxed canvas area in output pixels
  std::vector<DrawCmd> cmds;
  void clear() { cmds.clear(); }
};

}  // namespace eng
