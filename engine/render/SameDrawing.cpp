/*
 * Compares draw commands field by field, using just the payload that belongs to their kind, and
 * builds the list comparison on that. Numbers must match exactly, with no tolerance.
 */
#include "engine/render/SameDrawing.h"

#include <algorithm>

namespace eng {

namespace {

// Sprites are compared by backend handle, not by object or path; -1 lets two solid rectangles
// match.
int textureOf(const SpriteRef& s) { return s ? s->texture : -1; }

bool sameQuad(const QuadCmd& a, const QuadCmd& b) {
  return textureOf(a.sprite) == textureOf(b.sprite) && a.dst == b.dst && a.color == b.color &&
         a.rotationDeg == b.rotationDeg && a.pivot == b.pivot && std::equal(a.border, a.border + 4, b.border) &&
         a.borderScale == b.borderScale && a.fillAmount == b.fillAmount && a.fillMethod == b.fillMethod &&
         a.fillOrigin == b.fillOrigin;
}

bool sameText(const TextCmd& a, const TextCmd& b) {
  return a.utf8 == b.utf8 && a.pos == b.pos && a.pixelSize == b.pixelSize && a.face == b.face &&
         a.color == b.color && a.outlineColor == b.outlineColor && a.outlinePx == b.outlinePx;
}

bool sameTriangles(const TrianglesCmd& a, const TrianglesCmd& b) {
  // Given both ends, std::equal also returns false for different vertex counts.
  return std::equal(a.vertices.begin(), a.vertices.end(), b.vertices.begin(), b.vertices.end(),
                    [](const Vertex& p, const Vertex& q) { return p.pos == q.pos && p.color == q.color; });
}

}  // namespace

bool drawsSame(const DrawCmd& a, const DrawCmd& b) {
  // The clip rectangle counts only when clipping is on, so a leftover value does not matter.
  if (a.kind != b.kind || a.clipped != b.clipped || (a.clipped && !(a.clip == b.clip))) return false;
  switch (a.kind) {
    case DrawCmd::Kind::Quad:
      return sameQuad(a.quad, b.quad);
    case DrawCmd::Kind::Text:
      return sameText(a.text, b.text);
    case DrawCmd::Kind::Triangles:
      return sameTriangles(a.tris, b.tris);
  }
  return false;
}

size_t sameLeadingCommands(const DrawList& a, const DrawList& b) {
  if (!(a.clearColor == b.clearColor) || !(a.viewport == b.viewport)) return 0;
  const size_t n = std::min(a.cmds.size(), b.cmds.size());
  // Stops at the first difference: if commands 0 to 2 match and 3 does not, the result is 3,
  // whatever follows.
  size_t i = 0;
  while (i < n && drawsSame(a.cmds[i], b.cmds[i])) ++i;
  return i;
}

}  // namespace eng
