#include "game/shell/DemoFamily.h"

#include <algorithm>
#include <deque>
#include <random>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Slider.h"
#include "engine/world/OrthoCamera.h"
#include "game/scene/tree/Family.h"
#include "game/scene/tree/FamilyMgr.h"
#include "game/scene/tree/ZoomCamera.h"
#include "game/scene/services/PlayerPrefsMgr.h"

namespace hl {

void FrameDemoFamily() {
  FamilyMgr& fm = FamilyMgr::Instance();
  ZoomCamera& cam = ZoomCamera::Instance();
  if (!fm.RootRoleObject) return;
  // Widest view, through the slider when the main screen has one.
  if (eng::Node* s = GameContext::current().engine().canvas().find("uiMain/zoom/uiScrollMaxOrMin"))
    if (auto* slider = s->getComponent<eng::Slider>()) slider->setValue(0);
  cam.ResettingCameraFieldOfView(0);
  // The root stands over the middle of its children: put it at the top middle,
  // a quarter of the view below the top, with its descendants below it.
  cam.ResettingCameraInitialPoint();
  float halfHeight = GameContext::current().engine().camera().visibleHalfSize().y;
  cam.UpdataDragPoint(0, 0, -halfHeight / 2);
}

void GrowDemoFamily(int n, unsigned seed) {
  FamilyMgr& fm = FamilyMgr::Instance();
  PlayerPrefsMgr& prefs = PlayerPrefsMgr::Instance();
  if (!prefs.roleSaveData) {
    eng::logWarning("demo family: no family to grow");
    return;
  }
  if (!fm.roleData) fm.roleData = prefs.roleSaveData->roleTreeNode;
  if (!fm.RootRoleObject) fm.SetFamilyRoleRootData();
  Family* root = fm.RootRoleObject ? fm.RootRoleObject->getComponent<Family>() : nullptr;
  if (!root) return;

  std::mt19937 rng(seed);
  auto roll = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng); };
  auto people = [&] { return static_cast<int>(fm._DicFamily.size()); };

  // The founder is old enough to have great-great-grandchildren.
  if (auto& me = *root->treeNode1->familyData; me.RoleYear < 100) me.RoleYear = 100;

  // Generation by generation each adult marries and has children; further
  // rounds give the couples more children until the family is big enough.
  // The family file is written once at the end, not once per birth and marriage.
  const bool deferred = fm.deferSaveWrites;
  fm.deferSaveWrites = true;
  fm.BeginLayout();
  for (int round = 0; round < 400 && people() < n; ++round) {
    std::vector<Family*> order;
    std::deque<Family*> queue{root};
    while (!queue.empty()) {
      Family* f = queue.front();
      queue.pop_front();
      order.push_back(f);
      for (MemberNode* c : f->_ChildFamily)
        if (auto* cf = dynamic_cast<Family*>(c)) queue.push_back(cf);
    }
    for (Family* f : order) {
      if (people() >= n) break;
      FamilyData& me = *f->treeNode1->familyData;
      if (me.RoleYear < 20 || me.RoleDead == 1) continue;
      if (me.RoleMate == 0) f->ShowMateToWorld();
      // The first round gives every couple children; later ones top up small
      // families first, so the tree grows deeper before it grows wider.
      const size_t cap = 2 + static_cast<size_t>(round / 3);
      int children =
          round == 0 ? (f == root ? 3 : roll(1, 2)) : (f->_ChildFamily.size() < cap ? roll(0, 1) : 0);
      for (int c = 0; c < children && people() < n; ++c) {
        f->ShowChildToWorld();
        Family* child = dynamic_cast<Family*>(f->_ChildFamily.back());
        if (!child) continue;
        // Ages a generation apart so the portraits and badges vary.
        child->treeNode1->familyData->RoleYear = std::max(1, me.RoleYear - roll(20, 26));
        child->InitFamilyShowState();
      }
    }
  }
  fm.EndLayout();
  fm.deferSaveWrites = deferred;
  if (!deferred) fm.saveWritePending = false;
  prefs.SaveTreeJsonToFile();
  FrameDemoFamily();
  eng::logInfo("demo family: " + std::to_string(people()) + " people");
}

}  // namespace hl
