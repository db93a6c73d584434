// A software image that keeps the unchanged start of the last frame must end
// every frame with the very pixels a fresh image drawing the whole list gets.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "engine/sdl/SdlGraphics.h"

using namespace eng;

namespace {

DrawCmd quad(Rect dst, Color c) {
  DrawCmd cmd{DrawCmd::Kind::Quad, {}, {}, {}, false, {}};
  cmd.quad.dst = dst;
  cmd.quad.color = c;
  return cmd;
}

// Forty translucent squares overlapping on a diagonal and a line of text: the
// order of the draws shows in every blended pixel.
DrawList screen() {
  DrawList list;
  list.clearColor = {0.96f, 0.93f, 0.88f, 1};
  list.viewport = {0, 0, 360, 640};
  for (int i = 0; i < 40; ++i)
    list.cmds.push_back(quad({5.0f * i, 8.0f * i, 120, 120}, {0.1f * (i % 10), 0.5f, 0.9f, 0.4f}));
  DrawCmd t{DrawCmd::Kind::Text, {}, {}, {}, false, {}};
  t.text.utf8 = "一九九〇年 9.9.1990";
  t.text.pos = {20, 500};
  t.text.pixelSize = 30;
  t.text.color = {0.2f, 0.1f, 0.1f, 1};
  list.cmds.push_back(t);
  return list;
}

bool samePixels(SDL_Surface* a, SDL_Surface* b) {
  return a->h == b->h && a->pitch == b->pitch &&
         std::memcmp(a->pixels, b->pixels, static_cast<size_t>(a->pitch) * a->h) == 0;
}

TEST(KeptPrefix, EveryFrameEndsAsIfDrawnWhole) {
  struct Step {
    const char* what;
    std::function<void(DrawList&)> change;
  };
  const Step steps[] = {
      {"the first frame", [](DrawList&) {}},
      {"the same again", [](DrawList&) {}},
      {"the last square recoloured", [](DrawList& l) { l.cmds[39].quad.color.r = 1; }},
      {"the same again, from the kept start", [](DrawList& l) { l.cmds[39].quad.color.r = 1; }},
      {"the square just before the kept start recoloured",
       [](DrawList& l) {
         l.cmds[38].quad.color.g = 0;
         l.cmds[39].quad.color.r = 1;
       }},
      {"the first square moved", [](DrawList& l) { l.cmds[0].quad.dst.x += 3; }},
      {"the text gone", [](DrawList& l) { l.cmds.pop_back(); }},
      {"a square more on top", [](DrawList& l) { l.cmds.push_back(quad({50, 50, 200, 200}, {1, 0, 0, 0.5f})); }},
      {"a middle square clipped", [](DrawList& l) {
         l.cmds[20].clipped = true;
         l.cmds[20].clip = {100, 160, 40, 40};
       }},
      {"another clear colour", [](DrawList& l) { l.clearColor = {0.2f, 0.2f, 0.2f, 1}; }},
      {"nothing drawn", [](DrawList& l) { l.cmds.clear(); }},
      {"the first frame once more", [](DrawList&) {}},
  };
  auto kept = sdl::SdlGraphics::createSoftware({360, 640});
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    DrawList list = screen();
    s.change(list);
    kept->draw(list);
    auto fresh = sdl::SdlGraphics::createSoftware({360, 640});
    fresh->draw(list);
    EXPECT_TRUE(samePixels(kept->image(), fresh->image()));
  }
}

}  // namespace
