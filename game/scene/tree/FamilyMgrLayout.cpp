// FamilyMgr's side of the tree layout: pushing subtrees aside, re-centring the
// path to the root, and the lines between parents and children.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/world/LineRenderer.h"
#include "game/scene/tree/BezierCurve.h"
#include "game/scene/tree/Family.h"
#include "game/scene/tree/FamilyMgr.h"

namespace hl {

namespace {

Family* familyOf(eng::Node* n) { return n ? n->getComponent<Family>() : nullptr; }
Family* familyOf(MemberNode* m) { return static_cast<Family*>(m); }

int memberId(const MemberNode* m) {
  return m && m->treeNode1 && m->treeNode1->familyData ? m->treeNode1->familyData->RoleID : 0;
}

// Rule of the outer side: `searching` is false once the target is known to be
// outside this subtree, which spares the search below it.
void changeSelf(FamilyMgr& fm, float point, Family* g, int target, bool left, bool searching) {
  if (!g) return;
  const auto& kids = g->_ChildFamily;
  // Outside the path every node follows its children: a subtree in which all
  // nodes already stand over the middle of their children just moves by point.
  auto outer = [&](Family* c, bool side) {
    if (fm.layoutShortcuts && c && c->uncentredBelow == 0) fm.MoveChildPoint(point, c);
    else changeSelf(fm, point, c, target, side, false);
  };
  if (!kids.empty()) {
    int a = searching ? fm.ChildIndexHolding(g, target) : -1;
    for (size_t k = 0; k < kids.size(); ++k) {
      int i = static_cast<int>(k);
      Family* c = familyOf(kids[k]);
      if (a == -1) outer(c, left);
      else if (i < a && left) outer(c, true);
      else if (i > a && !left) outer(c, false);
      else if (i == a && memberId(c) != target) changeSelf(fm, point, c, target, left, true);
    }
  }
  if (!kids.empty()) g->Recentre();
  else g->SetX(g->X() + point);
  g->PlaceMate();
}

}  // namespace

// ---------------------------------------------------------------- branch questions

// The member nodes mirror the record tree (same children, same order), so
// "which child subtree holds this member" is a walk up from the member's node
// instead of a search through the records.
int FamilyMgr::ChildIndexHolding(MemberNode* node, int roleID) {
  if (!node) return -1;
  eng::Node* n = _DicFamily.find(roleID);
  auto* t = n ? n->getComponent<MemberNode>() : nullptr;
  if (!t || !t->treeNode1) return -1;  // spouses are never inside a subtree
  for (; t && t->parentNodeObject; t = t->parentNodeObject) {
    if (t->parentNodeObject != node) continue;
    const auto& kids = node->_ChildFamily;
    auto it = std::find(kids.begin(), kids.end(), t);
    return it == kids.end() ? -1 : static_cast<int>(it - kids.begin());
  }
  return -1;
}

MemberNode* FamilyMgr::ChildRootNode() {
  auto childRoot = GetChildRoot(roleData);
  if (!childRoot || !childRoot->familyData) return nullptr;
  eng::Node* n = _DicFamily.find(childRoot->familyData->RoleID);
  return n ? n->getComponent<MemberNode>() : nullptr;
}

int FamilyMgr::BranchIndex(int roleID) { return ChildIndexHolding(ChildRootNode(), roleID); }

int FamilyMgr::BranchSide(int roleID) {
  MemberNode* c = ChildRootNode();
  if (!c) return 1;
  int i = ChildIndexHolding(c, roleID);
  return static_cast<int>(c->_ChildFamily.size()) / 2 < i + 1 ? 2 : 1;
}

// ---------------------------------------------------------------- moves

void FamilyMgr::MoveChildPoint(float point, MemberNode* start) {
  Family* f = familyOf(start);
  if (!f) return;
  BeginLayout();
  if (layoutShortcuts) {
    // The subtree and its spouses move when the shifts are written out.
    f->pendingDx += point;
    shiftsPending_ = true;
    if (Family* p = familyOf(f->parentNodeObject)) p->RefreshCentred();
  } else {
    std::vector<Family*> stack{f};
    while (!stack.empty()) {
      Family* g = stack.back();
      stack.pop_back();
      g->SetX(g->X() + point);
      g->PlaceMate();
      for (MemberNode* c : g->_ChildFamily) stack.push_back(familyOf(c));
    }
  }
  EndLayout();
}

void FamilyMgr::ApplyPendingShifts() {
  if (!shiftsPending_) return;
  shiftsPending_ = false;
  Family* root = familyOf(RootRoleObject);
  if (!root) return;
  std::vector<std::pair<Family*, float>> stack{{root, 0.0f}};
  while (!stack.empty()) {
    auto [f, above] = stack.back();
    stack.pop_back();
    float total = above + f->pendingDx;
    if (total != 0) f->node()->position.x += total;
    f->pendingDx = 0;
    f->PlaceMate();
    for (MemberNode* c : f->_ChildFamily)
      if (Family* cf = familyOf(c)) stack.emplace_back(cf, total);
  }
}

void FamilyMgr::MoveChangeSelfPoint(float point, MemberNode* g, int childRoleID, bool left) {
  BeginLayout();
  changeSelf(*this, point, familyOf(g), childRoleID, left, true);
  EndLayout();
}

void FamilyMgr::MoveParentPosition(MemberNode* start) {
  BeginLayout();
  for (Family* f = familyOf(start); f; f = familyOf(f->parentNodeObject)) f->Recentre();
  EndLayout();
}

void FamilyMgr::MoveAndChildPosition(float childcount, int direction, int rolenodeid) {
  auto childRoot = GetChildRoot(roleData);
  eng::Node* q = _DicFamily.find(rolenodeid);
  if (!q) {
    eng::logError("移动根节点错误！");
    return;
  }
  if (!childRoot) return;
  BeginLayout();
  int b = BranchIndex(rolenodeid);
  float point = direction == 1 ? -childcount : childcount;
  for (size_t k = 0; k < childRoot->Children.size(); ++k) {
    const auto& child = childRoot->Children[k];
    if (!child || !child->familyData) continue;
    int cid = child->familyData->RoleID;
    Family* cn = familyOf(_DicFamily.find(cid));
    if (!cn) continue;
    int i = static_cast<int>(k);
    if ((direction == 1 && i < b) || (direction != 1 && i > b))
      MoveChildPoint(point, cn);
    else if (i == b && cid != rolenodeid)
      MoveChangeSelfPoint(point, cn, rolenodeid, direction == 1);
  }
  int cId = childRoot->familyData ? childRoot->familyData->RoleID : 0;
  if (eng::Node* cNode = _DicFamily.find(cId)) {
    MoveParentPosition(familyOf(cNode));
  } else {
    eng::logError("根节点丢失 ，id ：" + std::to_string(cId) + " , " + std::to_string(_DicFamily.size()));
  }
  EndLayout();
}

void FamilyMgr::UpdateLineRender() {
  linesDirty_ = true;
  if (layoutDepth_ == 0) FlushLineRender();
}

void FamilyMgr::FlushLineRender() {
  ApplyPendingShifts();
  linesDirty_ = false;
  Family* root = familyOf(RootRoleObject);
  if (!root) return;
  // Member nodes are children of one unrotated holder and are only moved and
  // scaled, so an anchor's world position is found without walking up the
  // scene for each of the family's lines.
  const eng::Vec3 base = FamilyRoot()->worldPosition();
  auto anchor = [&](const Family* f, const eng::Node* point) {
    const eng::Node* n = f->node();
    return base + n->position + point->position.mul(n->scale);
  };
  std::vector<Family*> stack{root};
  while (!stack.empty()) {
    Family* f = stack.back();
    stack.pop_back();
    eng::Node* down = f->downPoint ? f->downPoint : f->GetDownPoint();
    auto& lines = f->childLines;
    // Children are never removed from the tree; a shorter list only happens
    // when nodes were torn down and built again.
    auto& curves = f->childCurves;
    while (lines.size() > f->_ChildFamily.size()) {
      if (lines.back()) lines.back()->destroy();
      lines.pop_back();
    }
    curves.resize(lines.size());
    const eng::Vec3 from = down ? anchor(f, down) : eng::Vec3{};
    for (size_t i = 0; i < f->_ChildFamily.size(); ++i) {
      Family* c = familyOf(f->_ChildFamily[i]);
      if (!c) continue;
      if (i >= lines.size()) {
        eng::Node* line = nullptr;
        if (down && f->cubeLineRender) {
          line = down->addChild(f->cubeLineRender->clone());
          line->setActive(true);
        } else if (down) {
          line = down->createChild("line");
        }
        lines.push_back(line);
        curves.push_back(line ? line->addComponent<BezierCurve>() : nullptr);
      }
      eng::Node* up = c->upPoint ? c->upPoint : c->GetUpPoint();
      if (curves[i] && down && up) curves[i]->SetLineRender(from, anchor(c, up), false);
      stack.push_back(c);
    }
    f->PlaceMate();
  }
}

}  // namespace hl
