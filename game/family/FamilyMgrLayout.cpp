// FamilyMgr's side of the tree layout: pushing subtrees aside, re-centring the
// path to the root, and the lines between parents and children.
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/world/LineRenderer.h"
#include "game/family/BezierCurve.h"
#include "game/family/Family.h"
#include "game/family/FamilyMgr.h"

namespace hl {

namespace {

Family* familyOf(eng::Node* n) { return n ? n->getComponent<Family>() : nullptr; }
Family* familyOf(MemberNode* m) { return dynamic_cast<Family*>(m); }

// Returns 0 when any link to the record is missing.
int memberId(const MemberNode* m) {
  return m && m->treeNode1 && m->treeNode1->familyData ? m->treeNode1->familyData->RoleID : 0;
}

// Rule of the outer side: `searching` is false once the target is known to be
// outside this subtree, which spares the search below it.
void changeSelf(float point, Family* g, int target, bool left, bool searching) {
  if (!g) return;
  const auto& kids = g->_ChildFamily;
  if (!kids.empty()) {
    // The index of the child whose branch holds the target, or -1 if none does. With children 0, 1
    // and 2, the target below child 1 and left set, child 0's branch moves, child 1 is searched
    // further and child 2 stays. The target's own node is left alone.
    int a = searching ? FamilyMgr::GetRootIndexNode(g->treeNode1, target) : -1;
    for (size_t k = 0; k < kids.size(); ++k) {
      int i = static_cast<int>(k);
      Family* c = familyOf(kids[k]);
      if (a == -1) changeSelf(point, c, target, left, false);
      else if (i < a && left) changeSelf(point, c, target, true, false);
      else if (i > a && !left) changeSelf(point, c, target, false, false);
      else if (i == a && memberId(c) != target) changeSelf(point, c, target, left, true);
    }
  }
  // Only leaves take the offset directly. A parent is re-centred after its children have moved, so
  // adding the offset to it as well would count the move twice.
  if (!kids.empty()) g->Recentre();
  else g->SetX(g->X() + point);
  g->PlaceMate();
}

}  // namespace

// Shifts a whole branch, start included, by the same amount. Relative positions stay as they were,
// so no re-centring is needed inside it and the visiting order does not matter.
void FamilyMgr::MoveChildPoint(float point, MemberNode* start) {
  std::vector<Family*> stack;
  if (Family* f = familyOf(start)) stack.push_back(f);
  while (!stack.empty()) {
    Family* f = stack.back();
    stack.pop_back();
    f->SetX(f->X() + point);
    f->PlaceMate();
    for (MemberNode* c : f->_ChildFamily)
      if (Family* cf = familyOf(c)) stack.push_back(cf);
  }
}

void FamilyMgr::MoveChangeSelfPoint(float point, MemberNode* g, int childRoleID, bool left) {
  changeSelf(point, familyOf(g), childRoleID, left, true);
}

void FamilyMgr::MoveParentPosition(MemberNode* start) {
  // Works upwards because each parent's centre depends on children that must already be in their
  // final place.
  for (Family* f = familyOf(start); f; f = familyOf(f->parentNodeObject)) f->Recentre();
}

// Makes room around one person: direction 1 pushes what lies before them by -childcount, any other
// value pushes what lies after them by +childcount. Siblings on that side move as whole branches,
// while the branch containing the person is split further by MoveChangeSelfPoint.
void FamilyMgr::MoveAndChildPosition(float childcount, int direction, int rolenodeid) {
  auto childRoot = GetChildRoot(roleData);
  eng::Node* q = _DicFamily.find(rolenodeid);
  if (!q) {
    eng::logError("移动根节点错误！");
    return;
  }
  if (!childRoot) return;
  int b = GetRootIndexNode(childRoot, rolenodeid);
  float point = direction == 1 ? -childcount : childcount;
  for (size_t k = 0; k < childRoot->Children.size(); ++k) {
    const auto& child = childRoot->Children[k];
    if (!child || !child->familyData) continue;
    int cid = child->familyData->RoleID;
    Family* cn = familyOf(_DicFamily.find(cid));
    if (!cn) continue;
    int i = static_cast<int>(k);
    // For direction 1, childcount 2 and b = 1, child 0 moves by -2 and child 2 stays. Child 1 is
    // split only if the person is deeper inside it and not child 1 itself.
    if ((direction == 1 && i < b) || (direction != 1 && i > b))
      MoveChildPoint(point, cn);
    else if (i == b && cid != rolenodeid)
      MoveChangeSelfPoint(point, cn, rolenodeid, direction == 1);
  }
  int cId = childRoot->familyData ? childRoot->familyData->RoleID : 0;
  // The children have moved, so their parent and everyone above must be centred again; a missing
  // node is logged and this step is skipped.
  if (eng::Node* cNode = _DicFamily.find(cId)) {
    MoveParentPosition(familyOf(cNode));
  } else {
    eng::logError("根节点丢失 ，id ：" + std::to_string(cId) + " , " + std::to_string(_DicFamily.size()));
  }
}

// Inside a layout batch this only marks the lines as stale, so many changes can share one redraw;
// outside a batch the redraw happens at once.
void FamilyMgr::UpdateLineRender() {
  linesDirty_ = true;
  if (layoutDepth_ == 0) FlushLineRender();
}

void FamilyMgr::FlushLineRender() {
  linesDirty_ = false;
  Family* root = familyOf(RootRoleObject);
  if (!root) return;
  std::vector<Family*> stack{root};
  while (!stack.empty()) {
    Family* f = stack.back();
    stack.pop_back();
    eng::Node* down = f->GetDownPoint();
    auto& lines = f->childLines;
    // Children are never removed from the tree; a shorter list only happens
    // when nodes were torn down and built again.
    while (lines.size() > f->_ChildFamily.size()) {
      // Dropping the pointer alone would leave the line's node in the scene.
      if (lines.back()) lines.back()->destroy();
      lines.pop_back();
    }
    for (size_t i = 0; i < f->_ChildFamily.size(); ++i) {
      Family* c = familyOf(f->_ChildFamily[i]);
      if (!c) continue;
      if (i >= lines.size()) {
        eng::Node* line = nullptr;
        // The template's clone is switched on explicitly, since it may copy an inactive state.
        // Without a template a bare node is used, and the curve component is added further down.
        if (down && f->cubeLineRender) {
          line = down->addChild(f->cubeLineRender->clone());
          line->setActive(true);
        } else if (down) {
          line = down->createChild("line");
        }
        lines.push_back(line);
      }
      eng::Node* line = lines[i];
      eng::Node* up = c->GetUpPoint();
      if (line && down && up) {
        auto* curve = line->getComponent<BezierCurve>();
        if (!curve) curve = line->addComponent<BezierCurve>();
        // Both ends are read from the nodes' current world positions, so lines must be redrawn
        // after people move.
        curve->SetLineRender(down->worldPosition(), up->worldPosition(), false);
      }
      stack.push_back(c);
    }
    f->PlaceMate();
  }
}

}  // namespace hl
