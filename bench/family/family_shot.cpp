// Draws the demo family headless and saves the picture:
//   family_shot <people> <out.png> [zoom 0..100] [frames]
#include <cstdio>
#include <cstdlib>

#include "FamilyRun.h"
#include "game/shell/DemoFamily.h"
#include "game/scene/tree/Family.h"
#include "game/scene/tree/FamilyMgr.h"
#include "game/scene/tree/ZoomCamera.h"

int main(int argc, char** argv) {
  // Arguments are positional, so setting the frame count means giving the zoom too; text that is
  // not a number reads as 0.
  int people = argc > 1 ? std::atoi(argv[1]) : 40;
  const char* out = argc > 2 ? argv[2] : "tree.png";
  float zoom = argc > 3 ? static_cast<float>(std::atof(argv[3])) : 100;
  int frames = argc > 4 ? std::atoi(argv[4]) : 60;
  // Must come before any use of the family: its constructor starts the game and steps it until the
  // main screen runs.
  family_bench::FamilyRun run;
  hl::GrowDemoFamily(people);
  if (std::getenv("SHOT_DUMP"))
    for (const auto& e : hl::FamilyMgr::Instance()._DicFamily) {
      auto* f = e.node->getComponent<hl::Family>();
      // Stays null for a node with no parent or one that is not a Family, and then prints as
      // parent=0.
      auto* p = f->parentNodeObject ? dynamic_cast<hl::Family*>(f->parentNodeObject) : nullptr;
      std::printf("%d %s parent=%d x=%.2f z=%.2f kids=%zu\n", e.id, f->IsMateNode() ? "mate" : "member",
                  p ? p->RoleID() : 0, e.node->position.x, e.node->position.z, f->_ChildFamily.size());
    }
  // The zoom argument is used only in this branch.
  if (std::getenv("SHOT_CAM")) {
    hl::ZoomCamera& cam = hl::ZoomCamera::Instance();
    cam.ResettingCameraFieldOfView(zoom);
    cam.ResettingCameraInitialPoint();
    if (const char* dz = std::getenv("SHOT_DZ")) cam.UpdataDragPoint(0, 0, static_cast<float>(std::atof(dz)));
    if (const char* dx = std::getenv("SHOT_DX")) cam.UpdataDragPoint(static_cast<float>(std::atof(dx)), 0, 0);
  }
  // Only the last frame is drawn: with 60, i = 59 renders and the 59 before it just advance the
  // game by 1/30 s each.
  for (int i = 0; i < frames; ++i) run.frame(i + 1 == frames);
  if (!run.engine->graphics().saveScreenshot(out)) {
    std::fprintf(stderr, "could not save %s\n", out);
    return 1;
  }
  return 0;
}
