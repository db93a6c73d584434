#pragma once
// Boots to the main screen and reads what a dialog drew: the draw commands of a
// named part, and the text runs that leave a part's rect.
#include <string>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "tests/support/GameFixture.h"

namespace hl::test {

class DialogFixture : public GameFixture {
 protected:
  void SetUp() override { startToMain(); }

  const eng::DrawList& frame() {
    engine().render();
    return dynamic_cast<eng::NullGraphics&>(engine().graphics()).lastFrame();
  }
  static bool Under(const eng::Node* n, const eng::Node* root) {
    for (; n; n = n->parent())
      if (n == root) return true;
    return false;
  }
  // Draw commands made by `path` or anything below it.
  std::vector<const eng::DrawCmd*> drawnBy(const std::string& path) {
    std::vector<const eng::DrawCmd*> out;
    const eng::Node* root = node(path);
    if (!root) return out;
    for (const auto& c : frame().cmds)
      if (Under(c.node, root)) out.push_back(&c);
    return out;
  }
  bool drawn(const std::string& path) { return !drawnBy(path).empty(); }
  // Output-pixel rect of the picture a node itself draws (a card's background).
  eng::Rect drawnRect(const std::string& path) {
    const eng::Node* n = node(path);
    for (const auto& c : frame().cmds)
      if (c.node == n && c.kind == eng::DrawCmd::Kind::Quad) return c.quad.dst;
    ADD_FAILURE() << path << " draws no picture";
    return {};
  }
  // Text runs drawn below `part` that run outside `bounds` (a tolerance of 1 px).
  std::vector<std::string> textOutside(const std::string& part, const eng::Rect& bounds) {
    std::vector<std::string> out;
    for (const eng::DrawCmd* c : drawnBy(part)) {
      if (c->kind != eng::DrawCmd::Kind::Text) continue;
      const eng::TextCmd& t = c->text;
      float w = engine().graphics().textWidth(t.utf8, t.pixelSize, t.face);
      float h = engine().graphics().lineHeight(t.pixelSize, t.face);
      if (t.pos.x < bounds.x - 1 || t.pos.y < bounds.y - 1 || t.pos.x + w > bounds.x + bounds.w + 1 ||
          t.pos.y + h > bounds.y + bounds.h + 1)
        out.push_back(t.utf8);
    }
    return out;
  }
  std::vector<std::string> texts(const std::string& part) {
    std::vector<std::string> out;
    for (const eng::DrawCmd* c : drawnBy(part))
      if (c->kind == eng::DrawCmd::Kind::Text) out.push_back(c->text.utf8);
    return out;
  }
  std::string joinedText(const std::string& part) {
    std::string s;
    for (auto& t : texts(part)) s += t;
    return s;
  }
};

}  // namespace hl::test
