#pragma once
// The member-node component: keeps its node in step with the person's records,
// makes the nodes of new children and spouses, places its children, redraws
// what the node shows and runs the person's yearly and monthly routines.
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "game/scene/tree/BaseFamily.h"

namespace eng {
class Graphic;
}

namespace hl {

class Family : public BaseFamily {
 public:
  const char* typeName() const override { return "Family"; }
  std::unique_ptr<eng::Component> clone() const override { return std::make_unique<Family>(*this); }

  eng::Node* _RoleMateObject = nullptr;
  eng::Node* cubeLineRender = nullptr;   // "line", kept inactive
  std::vector<eng::Node*> _LineRender;   // only cleared
  eng::Node* uiAnimObj = nullptr;        // "Anim/num", the floating-text template
  std::vector<eng::Node*> _LoopAnimObj;  // pool of floating income labels
  bool isDragging = false;
  eng::Vec2 prevMousePosition;

  // Links to the children, one per child node, kept and reused so a redraw of
  // the lines only moves or reshapes what changed.
  std::vector<eng::Node*> childLines;
  std::vector<class BezierCurve*> childCurves;  // the curve on each of childLines

  // What the node draws (lines excepted), switched off while the node is out
  // of the camera's view so a large tree costs only what is on screen.
  std::vector<eng::Graphic*> drawn;
  bool culled = false;
  void SetCulled(bool out);

  static constexpr int FloatLabelPoolSize = 12;

  void onCreate() override;
  void update(float dt) override;

  // Binds the parts and fills the label pool once.
  void Create();

  // ---- the node and its records
  void SetFamily(const std::shared_ptr<TreeNode>& treeNode, MemberNode* parentobj) override;
  void InitFamilyShowState();
  void ShowChildToWorld();
  void ShowMateToWorld();
  void RemoveMateData();
  void ReflushSlefMateData();
  void ReflushAddChildToWord();
  void OpenOtherTipPanel();
  void RemoveAllListener() {}

  // The person's id (spouse id on a mate node), 0 without a record.
  int RoleID() const;
  bool IsMateNode() const { return slefMateData != nullptr; }

  // ---- layout
  // A shift of this node and its whole subtree not yet written to the nodes:
  // moving a subtree costs one addition, and the outermost layout operation
  // writes all shifts out in one pass.
  float pendingDx = 0;
  float PendingShift() const;  // of this node and its ancestors
  // Whether this node stands over the middle of its children, and how many
  // nodes of its subtree do not: a subtree where all do moves out by a shift
  // (the outer side of a push) without visiting its nodes one by one.
  bool centredSelf = true;
  int uncentredBelow = 0;
  bool ComputeCentred() const;
  void RefreshCentred();
  // After this node's x changed: its own standing and its parent's.
  void RefreshCentredAround();
  // Appends a child node, linking it to this one at once.
  void AdoptChild(Family* child);
  // x as laid out (pending shifts included).
  float X() const;
  void SetX(float x);
  // x of the middle of the first and last child node, or of the only one.
  void Recentre();
  // Only the spouse's position (the redraw is unchanged by a move).
  void PlaceMate();
  void MovePosition(float jul, int childRoleID);
  void MoveParentPosition(Family* from);
  void MoveChildPoint(float point);
  void UpdateLineRender();

  // ---- yearly and monthly routines (the passes over the family hand in the
  // tree's index; alone they search the tree)
  void ReflushYearRoleData(const TreeIndex* index = nullptr);
  void ReflushMonthStartFloatLabelAinm(const TreeIndex* index = nullptr);
  // The month's redraw and the income that floats over a living person; false for the dead.
  bool FloatMonthIncome();

  // A label back from its flight.
  void ReturnFloatLabel(eng::Node* label);

 private:
  void PlaceChildrenAtBuild();                    // children of a tree being built
  void PlaceChildrenAfterBirth(size_t oldCount);  // children after a birth
  void PlaceAroundCentre(float centre, float z, bool absoluteEven);
  // A row that grows away from the middle of the tree, on the branch's side
  // (1: left, the last child under the parent), then the parent over it.
  void PlaceTowardsBranchSide(int side, float x, float z);
  eng::Node* MakeMateNode(int mateId);
  void DestroyMateNode();
  void QueueEvent(int roleId, int eventId);
  bool created_ = false;
};

}  // namespace hl
