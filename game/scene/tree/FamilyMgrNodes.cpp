// FamilyMgr's member-node side: the templates and node pictures, making and
// tearing down nodes, building the scene tree from the save.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/EventSystem.h"
#include "engine/world/Collider.h"
#include "engine/world/LineRenderer.h"
#include "engine/world/OrthoCamera.h"
#include "game/scene/tree/BezierCurve.h"
#include "game/scene/tree/Family.h"
#include "game/scene/tree/FamilyLinks.h"
#include "game/scene/tree/FamilyMgr.h"

namespace hl {

// Overwrites the entry in its slot, so the member keeps its place in the registry's order; an id
// that is not registered yet is added instead.
void FamilyRegistry::replace(int id, eng::Node* node) {
  auto it = index_.find(id);
  if (it == index_.end()) {
    add(id, node);
    return;
  }
  Entry& e = entries_[it->second];
  e.node = node;
  // The token has to change together with the pointer: DeleteChildFamily asks the token whether
  // the node is alive before it touches the raw pointer.
  e.token = node ? node->token() : std::weak_ptr<eng::NodeToken>();
}

void FamilyMgr::onCreate() {
  if (!leadingMould && !mateMould) LoadFamilyMould();
  if (eng::Engine* e = engine()) {
    iconbackground_light = {e->sprite("family/node_bg_boy"), e->sprite("family/node_bg_girl")};
    iconbackground_dark = e->sprite("family/node_bg_dark");
    iconbackground_liveing = {e->sprite("family/badge_boy"), e->sprite("family/badge_girl")};
    iconbackground_dead = e->sprite("family/badge_dead");
  }
  DeleteChildFamily();
}

void FamilyMgr::update(float) {
  // While a layout is open, dirty lines wait here; EndLayout flushes them when the outermost
  // layout closes.
  if (linesDirty_ && layoutDepth_ == 0) FlushLineRender();
  // Culling only serves the picture: a frame that is not drawn skips it.
  GameContext::current().engine().beforeDraw([alive = node()->token(), this] {
    // The callback runs later than this update, so it holds the node's token by value and checks
    // it before using `this`.
    if (auto tok = alive.lock(); tok && tok->alive) CullToView();
  });
}

// Hides members by their centre point and curves by their bounding box, against a view rectangle
// on the x/z plane. It changes visibility and leaves positions alone, so it can be repeated at
// will.
void FamilyMgr::CullToView() {
  eng::Engine& e = GameContext::current().engine();
  const eng::OrthoCamera& cam = e.camera();
  eng::Rect vp = cam.viewport();
  if (vp.h <= 0) return;
  // Half the view in world units, and a margin for labels and line widths. The
  // camera culls again whenever it moves or zooms, so the view is never stale.
  const eng::Vec2 half = cam.visibleHalfSize();
  const float halfZ = half.y, halfX = half.x, margin = 2.5f;
  // Member positions are local to the holder node, and its world position is added before the
  // test. That sum is right as long as the holder is neither rotated nor scaled.
  const eng::Vec3 base = FamilyRoot()->worldPosition();
  // With the camera at x = 5 and a half width of 8, the range kept is 5 - 8 - 2.5 = -5.5 to 15.5.
  const float x0 = cam.position.x - halfX - margin, x1 = cam.position.x + halfX + margin;
  const float z0 = cam.position.z - halfZ - margin, z1 = cam.position.z + halfZ + margin;
  auto outside = [&](eng::Vec3 p) { return p.x < x0 || p.x > x1 || p.z < z0 || p.z > z1; };
  // Down the member tree (spouses with their partners), without looking
  // components up node by node.
  Family* root = RootRoleObject ? RootRoleObject->getComponent<Family>() : nullptr;
  std::vector<Family*> stack;
  if (root) stack.push_back(root);
  while (!stack.empty()) {
    Family* f = stack.back();
    stack.pop_back();
    f->SetCulled(outside(f->node()->position + base));
    if (f->_RoleMateObject)
      if (auto* mate = f->_RoleMateObject->getComponent<Family>())
        mate->SetCulled(outside(f->_RoleMateObject->position + base));
    for (BezierCurve* curve : f->childCurves) {
      if (!curve || !curve->lineRenderer) continue;
      // An overlap test on the whole box, because a long curve can cross the view with both ends
      // outside it. The y of the bounds is compared with the plane's z.
      curve->lineRenderer->enabled = !(curve->boundsMax.x < x0 || curve->boundsMin.x > x1 ||
                                       curve->boundsMax.y < z0 || curve->boundsMin.y > z1);
    }
    // Children are visited even when their parent is outside, since they may be in view
    // themselves. The cast is unchecked, so _ChildFamily must hold Family objects.
    for (MemberNode* c : f->_ChildFamily) stack.push_back(static_cast<Family*>(c));
  }
}

// Loads both templates together. A missing one is logged and stays null, and the matching create
// method then returns null.
void FamilyMgr::LoadFamilyMould() {
  eng::Engine* e = engine();
  if (!e) e = &GameContext::current().engine();
  leadingMould = e->scenes().loadTemplate("familymould/LeadingMould");
  mateMould = e->scenes().loadTemplate("familymould/MateMould");
  if (!leadingMould) eng::logError("家族成员模板丢失: familymould/LeadingMould");
  if (!mateMould) eng::logError("配偶模板丢失: familymould/MateMould");
}

// Creates the holder on first use and again if the old one has died; the cached pointer counts
// only while its token is alive.
eng::Node* FamilyMgr::FamilyRoot() {
  // The nodes live under their own holder so that tearing the tree down leaves
  // the other services on this object alone.
  auto tok = familyRootToken_.lock();
  if (familyRoot_ && tok && tok->alive) return familyRoot_;
  eng::Node* owner = node();
  if (!owner) owner = &GameContext::current().engine().world();
  familyRoot_ = owner->createChild("FamilyTree");
  familyRootToken_ = familyRoot_->token();
  return familyRoot_;
}

namespace {
// The new node is neither named nor registered here: the caller does that, as
// SetFamilyRoleRootData does for the root.
eng::Node* makeNode(FamilyMgr& fm, const eng::Node* mould) {
  if (!mould) return nullptr;
  eng::Node* n = fm.FamilyRoot()->addChild(mould->clone());
  Family* f = n->getComponent<Family>();
  if (!f) f = n->addComponent<Family>();
  f->Create();
  return n;
}
}  // namespace

eng::Node* FamilyMgr::CreaterRoleLeadingObject() {
  if (!leadingMould) LoadFamilyMould();
  return makeNode(*this, leadingMould);
}

eng::Node* FamilyMgr::CreaterRoleMateObject() {
  if (!mateMould) LoadFamilyMould();
  return makeNode(*this, mateMould);
}

// Clears the tree but keeps the holder for the next build. A node can be both a child of the
// holder and registered, so both passes check destroyPending() to avoid destroying it twice.
void FamilyMgr::DeleteChildFamily() {
  auto tok = familyRootToken_.lock();
  if (familyRoot_ && tok && tok->alive) {
    for (const auto& child : familyRoot_->children())
      if (!child->destroyPending()) child->destroy();
  }
  // Nodes registered from elsewhere go too.
  for (const auto& e : _DicFamily) {
    auto t = e.token.lock();
    if (t && t->alive && e.node && !e.node->destroyPending()) e.node->destroy();
  }
  _DicFamily.clear();
  RootRoleObject = nullptr;
  // Pending lines and shifts belonged to the nodes just removed, so they are dropped with them.
  linesDirty_ = false;
  shiftsPending_ = false;
  if (eng::Node* n = node()) n->position = {0, 0, 0};
}

// A repeated call keeps the existing root and fills it again. The action runs only after the root
// was filled, not when the data or the template is missing.
void FamilyMgr::SetFamilyRoleRootData(const std::function<void()>& action) {
  if (!roleData || !roleData->familyData) return;
  BeginLayout();
  if (!RootRoleObject) {
    eng::Node* root = CreaterRoleLeadingObject();
    if (!root) {
      // The early exit must close the layout too; a depth left above zero would hold back every
      // later line flush.
      EndLayout();
      return;
    }
    root->position = {0, 0, 0};
    int id = roleData->familyData->RoleID;
    root->setName(std::to_string(id));
    AddDicFamilyData(id, root);
    RootRoleObject = root;
    family_links::HoseAddHomeRoleID(id, true);
  }
  if (Family* f = RootRoleObject->getComponent<Family>()) f->SetFamily(roleData, nullptr);
  EndLayout();
  if (action) action();
}

// Layouts nest: going from depth 2 to 1 does nothing more, and from 1 to 0 the postponed work
// runs. Shifts come before lines, so that the lines are drawn to the final positions.
void FamilyMgr::EndLayout() {
  if (layoutDepth_ > 0) --layoutDepth_;
  if (layoutDepth_ != 0) return;
  ApplyPendingShifts();
  if (linesDirty_) FlushLineRender();
}

eng::Node* FamilyMgr::PressedMemberNode() {
  eng::Engine& e = GameContext::current().engine();
  // One raycast serves all callers within a frame; a miss is remembered as well, as null.
  if (pressFrame_ == e.time().frameCount) return pressHit_;
  pressFrame_ = e.time().frameCount;
  pressHit_ = nullptr;
  if (!e.input().pointerDown()) return nullptr;
  // The layer "Default" is layer 0.
  if (eng::Collider* c = e.camera().raycast(e.input().pointerPosition(), 1u << 0)) pressHit_ = c->node();
  return pressHit_;
}

}  // namespace hl
