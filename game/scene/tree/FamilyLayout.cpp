// Where a node puts its children: when the tree is built from the save and
// after a birth, pushing the rest of the tree aside so it grows outwards from
// its first branching generation.
#include "engine/scene/Node.h"
#include "game/model/GameConfigSetting.h"
#include "game/scene/tree/Family.h"
#include "game/scene/tree/FamilyMgr.h"

namespace hl {

using GC = GameConfigSetting;

namespace {
constexpr float d = GC::RoleLeftAndRightDistance;
constexpr float dz = GC::RoleUpAndDownDistance;

// Every member node's component is a Family (the tree makes them so).
Family* fam(MemberNode* m) { return static_cast<Family*>(m); }

// z goes straight to the node because pending shifts concern x only. SetX then updates the
// centring marks, and the spouse is placed last, once the node stands where it belongs.
void put(Family* f, float x, float z) {
  if (!f) return;
  f->node()->position.z = z;
  f->SetX(x);
  f->PlaceMate();
}
}  // namespace

// Sums pendingDx from this node up to the root, so it costs one step per generation. With 2 here,
// -3 on the parent and 0 above, the result is -1.
float Family::PendingShift() const {
  float s = 0;
  for (const Family* f = this; f; f = static_cast<const Family*>(f->parentNodeObject)) s += f->pendingDx;
  return s;
}

float Family::X() const { return node()->position.x + PendingShift(); }

void Family::SetX(float x) {
  eng::Vec3& p = node()->position;
  // Stores x less the shifts still to come, since ApplyPendingShifts adds them later: asked for 10
  // with 4 pending, the node holds 6 and ends at 10.
  p.x = x - PendingShift();
  p.y = 0;
  RefreshCentredAround();
}

bool Family::ComputeCentred() const {
  const size_t n = _ChildFamily.size();
  if (n == 0) return true;
  const float first = fam(_ChildFamily.front())->X();
  const float target = n == 1 ? first : (first + fam(_ChildFamily.back())->X()) / 2;
  // The comparison is exact. A rounding difference counts as uncentred, which only costs
  // changeSelf its node-by-node walk instead of a single shift.
  return X() == target;
}

void Family::RefreshCentred() {
  bool now = ComputeCentred();
  // Counts change only when the state flips; adding again for an unchanged state would leave the
  // ancestors' totals wrong for good.
  if (now == centredSelf) return;
  centredSelf = now;
  const int delta = now ? -1 : 1;
  // The loop starts at this node, so uncentredBelow includes the node itself and 0 means the whole
  // subtree is centred.
  for (Family* f = this; f; f = fam(f->parentNodeObject)) f->uncentredBelow += delta;
}

// A node's x enters two tests, its own against its children and its parent's against its row.
// Nodes further up compare positions that did not change.
void Family::RefreshCentredAround() {
  RefreshCentred();
  if (Family* p = fam(parentNodeObject)) p->RefreshCentred();
}

void Family::AdoptChild(Family* child) {
  if (!child) return;
  // The parent link must come before RefreshCentred, because the child's X() adds the shifts
  // pending above it. The child's own uncentredBelow is not carried upwards, so it should arrive
  // with 0.
  child->parentNodeObject = this;
  _ChildFamily.push_back(child);
  RefreshCentred();
}

// Only the outer children count: at 2 and 8 they put the parent at 5, wherever the ones between
// stand. A childless node keeps its x.
void Family::Recentre() {
  const size_t n = _ChildFamily.size();
  if (n >= 2) {
    Family* first = fam(_ChildFamily.front());
    Family* last = fam(_ChildFamily.back());
    if (first && last) SetX((first->X() + last->X()) / 2);
  } else if (n == 1) {
    if (Family* only = fam(_ChildFamily.front())) SetX(only->X());
  }
  PlaceMate();
}

void Family::PlaceAroundCentre(float centre, float z, bool absoluteEven) {
  const int n = static_cast<int>(_ChildFamily.size());
  if (n % 2 == 1) {
    int mid = n / 2;
    // An odd row has its middle child exactly at the centre: three children get the offsets -d, 0
    // and d.
    for (int i = 0; i < n; ++i)
      put(fam(_ChildFamily[static_cast<size_t>(i)]), centre + d * static_cast<float>(i - mid), z);
  } else {
    // The root's even rows are given in absolute terms: it stands at the origin
    // while the tree is built.
    float c = absoluteEven ? 0.0f : centre;
    float zz = absoluteEven ? dz : z;
    // An even row leaves the centre between its two middle children: four get -1.5d, -0.5d, 0.5d
    // and 1.5d.
    for (int i = 0; i < n; ++i)
      put(fam(_ChildFamily[static_cast<size_t>(i)]), c + d * (static_cast<float>(i - n / 2) + 0.5f), zz);
  }
}

void Family::MovePosition(float jul, int childRoleID) {
  FamilyMgr& fm = FamilyMgr::Instance();
  fm.MoveAndChildPosition(jul, fm.BranchSide(childRoleID), childRoleID);
}

void Family::MoveParentPosition(Family* from) {
  // Climbs only while the ancestor has a single child, giving each this node's x so the line stays
  // straight. The first ancestor with several children is left to the push that follows.
  for (Family* f = from; f && f->_ChildFamily.size() == 1; f = fam(f->parentNodeObject)) {
    f->SetX(X());
    f->PlaceMate();
  }
}

void Family::MoveChildPoint(float point) {
  FamilyMgr& fm = FamilyMgr::Instance();
  if (!treeNode1) return;
  // Shifts each child's subtree but not this node, for a caller that has already moved the node
  // itself. Children without a registered node are skipped.
  for (const auto& child : treeNode1->Children)
    if (child && child->familyData)
      if (eng::Node* n = fm._DicFamily.find(child->familyData->RoleID))
        fm.MoveChildPoint(point, n->getComponent<Family>());
}

void Family::UpdateLineRender() { FamilyMgr::Instance().UpdateLineRender(); }

void Family::PlaceTowardsBranchSide(int side, float x, float z) {
  const size_t n = _ChildFamily.size();
  for (size_t i = 0; i < n; ++i) {
    float fi = static_cast<float>(i);
    // With three children, side 1 gives x - 2d, x - d and x; the other side gives x, x + d and x +
    // 2d.
    put(fam(_ChildFamily[i]), side == 1 ? x - d * (static_cast<float>(n - 1) - fi) : x + d * fi, z);
  }
  Recentre();
}

void Family::PlaceChildrenAtBuild() {
  FamilyMgr& fm = FamilyMgr::Instance();
  const size_t n = _ChildFamily.size();
  if (n == 0) return;
  const float x = X(), z = node()->position.z;
  if (!parentNodeObject) {
    PlaceAroundCentre(x, z + dz, true);
    return;
  }
  if (n == 1) {
    put(fam(_ChildFamily[0]), x, z + dz);
    return;
  }
  // The top of the single-child line this node hangs from, which is the member that has siblings.
  // Without such an ancestor it is this node.
  Family* top = fam(FamilyMgr::FindChildNoOneParent(this, this));
  if (!top) top = this;
  auto childRoot = FamilyMgr::GetChildRoot(fm.roleData);
  if (childRoot && childRoot == treeNode1) {
    PlaceAroundCentre(x, z + dz, false);
  } else {
    PlaceTowardsBranchSide(fm.BranchSide(top->RoleID()), x, z + dz);
  }
  if (top != this) MoveParentPosition(fam(parentNodeObject));
  // One column was already there, so n children need n - 1 more: three push by 2d. When this node
  // is the first branching one, no branch index matches, so nothing is pushed and only the path to
  // the root is re-centred.
  top->MovePosition(d * static_cast<float>(n - 1), top->RoleID());
}

void Family::PlaceChildrenAfterBirth(size_t oldCount) {
  FamilyMgr& fm = FamilyMgr::Instance();
  const size_t n = _ChildFamily.size();
  if (n <= oldCount) return;
  const size_t k = n - oldCount;
  const float x = X(), z = node()->position.z;
  auto child = [&](size_t i) { return fam(_ChildFamily[i]); };

  // L: the last child that was there before; R: its right-most descendant.
  Family* L = oldCount > 0 ? child(oldCount - 1) : nullptr;
  // R stays L when L has no descendants; otherwise it marks the column the new children must
  // clear.
  Family* R = L;
  bool lHasChildren = L && L->treeNode1 && !L->treeNode1->Children.empty();
  if (L && L->treeNode1)
    if (eng::Node* rn = fm._DicFamily.find(FamilyMgr::GetChildCount(L->treeNode1)))
      if (Family* rf = rn->getComponent<Family>()) R = rf;
  // Needs at least one earlier child, so callers handle oldCount 0 first. A childless L lets each
  // newcomer stand beside its predecessor, hence the ascending order; otherwise they count from
  // R's column, with z from the row since R stands in a lower generation.
  auto growRight = [&] {
    float rowZ = child(0)->node()->position.z;
    for (size_t f = 1; f <= k; ++f) {
      size_t i = oldCount + f - 1;
      if (!lHasChildren)
        put(child(i), child(i - 1)->X() + d, child(i - 1)->node()->position.z);
      else
        put(child(i), R->X() + d * static_cast<float>(f), rowZ);
    }
  };

  if (!parentNodeObject) {
    if (oldCount == 0)
      PlaceAroundCentre(x, z + dz, true);
    else {
      growRight();
      Recentre();
    }
    return;
  }
  if (n == 1) {
    put(child(0), x, z + dz);
    return;
  }
  Family* top = fam(FamilyMgr::FindChildNoOneParent(this, this));
  if (!top) top = this;
  auto childRoot = FamilyMgr::GetChildRoot(fm.roleData);
  if (childRoot && childRoot == treeNode1) {
    PlaceAroundCentre(x, z + dz, false);
  } else if (oldCount == 0) {
    // Several children at once to a childless member: laid out as in a build.
    PlaceTowardsBranchSide(fm.BranchSide(top->RoleID()), x, z + dz);
  } else if (fm.BranchSide(top->RoleID()) == 1) {
    float rowZ = child(0)->node()->position.z;
    // Growing to the left: the newest child takes R's column and everything
    // before it steps one place left, subtrees with it.
    for (size_t m = 0; m < k; ++m) put(child(n - 1 - m), R->X() - d * static_cast<float>(m), rowZ);
    // Runs after the newcomers are placed, because R is L or lies below it and moves here too.
    // With A at 0, B at d and one birth, the newborn takes d, B goes to 0 and A to -d.
    for (size_t i = oldCount; i-- > 0;) {
      Family* c = child(i);
      put(c, c->X() - d * static_cast<float>(k), rowZ);
      // put moved c alone, so its descendants follow by the same distance.
      c->MoveChildPoint(-d * static_cast<float>(k));
    }
    Recentre();
  } else {
    growRight();
    Recentre();
  }
  if (top != this) MoveParentPosition(fam(parentNodeObject));
  // Earlier siblings already have their room, so only the newcomers' columns are passed on: going
  // from two children to three pushes by d.
  top->MovePosition(d * static_cast<float>(k), top->RoleID());
}

}  // namespace hl
