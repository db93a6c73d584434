/*
 * Fills the current family with generated relatives for demonstration, working outwards from the
 * root and stopping at about n people or when nobody is left to expand. It needs a loaded save and
 * changes it: the grown tree is written to disk at the end.
 */
#include "game/family/DemoFamily.h"

#include <algorithm>
#include <deque>
#include <random>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "game/family/Family.h"
#include "game/family/FamilyMgr.h"
#include "game/save/PlayerPrefsMgr.h"

namespace hl {

void GrowDemoFamily(int n, unsigned seed) {
  FamilyMgr* fm = FamilyMgr::Instance();
  auto* prefs = PlayerPrefsMgr::Instance();
  if (!fm || !prefs || !prefs->roleSaveData) {
    eng::logWarning("demo family: no family to grow");
    return;
  }
  if (!fm->roleData) fm->roleData = prefs->roleSaveData->roleTreeNode;
  if (!fm->RootRoleObject) fm->SetFamilyRoleRootData();
  Family* root = fm->RootRoleObject ? fm->RootRoleObject->getComponent<Family>() : nullptr;
  if (!root) return;

  // The seed fixes the sequence of draws made here, so adding or reordering a roll changes every
  // later one.
  std::mt19937 rng(seed);
  auto roll = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng); };
  auto people = [&] { return static_cast<int>(fm->_DicFamily.size()); };

  // The founder is old enough to have great-grandchildren.
  if (auto& me = *root->treeNode1->familyData; me.RoleYear < 70) me.RoleYear = 70 + roll(0, 10);

  // Generation by generation: each member marries and has one to three children.
  std::deque<Family*> queue{root};
  // Brackets the growth as one layout batch; the loop has no return, so EndLayout is reached.
  fm->BeginLayout();
  while (!queue.empty() && people() < n) {
    Family* f = queue.front();
    queue.pop_front();
    FamilyData& me = *f->treeNode1->familyData;
    if (me.RoleYear < 20) continue;
    if (me.RoleMate == 0) f->ShowMateToWorld();
    // The root gets at least two children so that growth has somewhere to go; others may have
    // none.
    int children = f == root ? roll(2, 3) : roll(0, 3);
    for (int c = 0; c < children && people() < n; ++c) {
      f->ShowChildToWorld();
      // Relies on ShowChildToWorld having put the new child last.
      Family* child = dynamic_cast<Family*>(f->_ChildFamily.back());
      if (!child) continue;
      // Ages a generation apart so the portraits and badges vary.
      child->treeNode1->familyData->RoleYear = std::max(1, me.RoleYear - roll(22, 32));
      child->InitFamilyShowState();
      queue.push_back(child);
    }
  }
  fm->EndLayout();
  prefs->SaveTreeJsonToFile();
  eng::logInfo("demo family: " + std::to_string(people()) + " people");
}

}  // namespace hl
