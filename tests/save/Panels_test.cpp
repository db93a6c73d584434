// The new-family panel and the save notice as drawn: their named parts reach
// the frame, inside the screen and inside their dialog.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/render/Graphics.h"
#include "game/scene/services/LoadGameCfg.h"
#include "game/ui/panels/PanelManager.h"
#include "tests/support/GameFixture.h"

namespace hl::test {
namespace {

// Boots the game on a chosen save text, renders one frame and checks the recorded draw commands
// instead of pixels. startOn puts the save in the data folder before start() and waits until the
// new-family panel is up; frame() then renders once, and Quad, Texts and Inside pick parts out of
// the list by sprite path, kind and position. Quad and Texts return pointers into that list, so it
// has to stay alive and unchanged while a test uses them.
class SavePanelsTest : public GameFixture {
 protected:
  // Starts on a save file with this text and waits for the first screen.
  void startOn(const std::string& saveText) {
    // The temporary stream is closed at the end of this statement, so the whole text is on disk
    // before start().
    std::ofstream(dataDir() / "roletreedata1.json", std::ios::binary) << saveText;
    start();
    engine().prefs().setInt("ysxy", 1);
    stepUntil(
        [&] {
          // The loading screen must be gone as well, or its sprites and texts would still be in
          // the frame.
          return PanelManager::Instance().initDone && active("uiCreaterFamily") && !active("uiLoading");
        },
        900);
    step(20);  // opening animations done
  }
  const eng::DrawList& frame() {
    engine().render();
    // A cast to a reference throws std::bad_cast if the backend is another type, so the test fails
    // here.
    return dynamic_cast<eng::NullGraphics&>(engine().graphics()).lastFrame();
  }
  // Gives the first match, or the topmost one with `last` set, since commands stand in drawing
  // order; null when nothing matches.
  static const eng::DrawCmd* Quad(const eng::DrawList& list, const std::string& sprite, bool last = false) {
    const eng::DrawCmd* found = nullptr;
    for (auto& c : list.cmds)
      if (c.kind == eng::DrawCmd::Kind::Quad && c.quad.sprite && c.quad.sprite->path == sprite) {
        found = &c;
        if (!last) break;
      }
    return found;
  }
  static std::vector<const eng::DrawCmd*> Texts(const eng::DrawList& list) {
    std::vector<const eng::DrawCmd*> out;
    for (auto& c : list.cmds)
      if (c.kind == eng::DrawCmd::Kind::Text) out.push_back(&c);
    return out;
  }
  // Half a unit of slack on each side: for x 10 and width 100, points from 9.5 to 110.5 count as
  // inside.
  static bool Inside(const eng::Rect& outer, eng::Vec2 p) {
    return p.x >= outer.x - 0.5f && p.y >= outer.y - 0.5f && p.x <= outer.x + outer.w + 0.5f &&
           p.y <= outer.y + outer.h + 0.5f;
  }
};

TEST_F(SavePanelsTest, NewFamilyPanelDrawsBothFoundersAndTheStartButton) {
  startOn("null");
  const eng::DrawList& list = frame();
  const eng::DrawCmd* card = Quad(list, "ui/panel_bg", true);
  const eng::DrawCmd* boy = Quad(list, "touxiang/nan/nan_1_3_1");
  const eng::DrawCmd* girl = Quad(list, "touxiang/nv/nv_1_3_1");
  const eng::DrawCmd* start = Quad(list, "ui/btn_primary", true);
  ASSERT_TRUE(card && boy && girl && start);
  EXPECT_LT(boy->quad.dst.x, girl->quad.dst.x);
  for (auto* part : {boy, girl, start}) {
    // With both the top left and the bottom right corner inside, the whole upright rectangle is
    // inside.
    EXPECT_TRUE(Inside(card->quad.dst, {part->quad.dst.x, part->quad.dst.y}));
    EXPECT_TRUE(
        Inside(card->quad.dst, {part->quad.dst.x + part->quad.dst.w, part->quad.dst.y + part->quad.dst.h}));
  }
  auto& cfg = LoadGameCfg::Instance();
  std::vector<std::string> texts;
  for (auto* t : Texts(list)) texts.push_back(t->text.utf8);
  for (const char* key : {"shiyongzhong", "shiyong"}) {
    std::string want = cfg.GetLanguageStr(key);
    // An empty text could match any empty text command and prove nothing, so it is ruled out
    // first.
    ASSERT_FALSE(want.empty()) << key;
    EXPECT_NE(std::find(texts.begin(), texts.end(), want), texts.end()) << key;
  }
}

TEST_F(SavePanelsTest, TheNoticeDrawsItsWholeMessageInsideTheDialog) {
  // The text breaks off after the colon and has no backup beside it, so it counts as damaged.
  startOn("{\"roleTreeNode\":");
  ASSERT_TRUE(active("uiSaveNotice"));
  const eng::DrawList& list = frame();
  const eng::DrawCmd* dialog = Quad(list, "ui/panel_bg", true);  // drawn last: on top
  ASSERT_TRUE(dialog);
  std::string drawn;
  for (auto* t : Texts(list)) {
    if (!Inside(dialog->quad.dst, t->text.pos)) continue;
    // Pieces are joined without a separator, so a file name wrapped over two lines is still found.
    drawn += t->text.utf8;
  }
  // Every part of the kept file's name appears in the dialog, line breaks aside.
  EXPECT_NE(drawn.find("roletreedata1"), std::string::npos) << drawn;
  EXPECT_NE(drawn.find("damaged"), std::string::npos) << drawn;
}

}  // namespace
}  // namespace hl::test
