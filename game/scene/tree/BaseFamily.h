#pragma once
// The visual parts of a member node, found by name in its template, and the two
// anchors the tree's lines run between.
#include <memory>

#include "game/scene/MemberNode.h"

namespace eng {
class Node;
class SpriteRenderer;
class TextMesh;
}  // namespace eng

namespace hl {

class BaseFamily : public MemberNode {
 public:
  const char* typeName() const override { return "BaseFamily"; }
  std::unique_ptr<eng::Component> clone() const override { return std::make_unique<BaseFamily>(*this); }

  eng::SpriteRenderer* spriteRenderer = nullptr;      // the node itself: background
  eng::SpriteRenderer* iconspriteRenderer = nullptr;  // "icon": portrait
  eng::SpriteRenderer* spriteSex = nullptr;           // "year": sex badge
  eng::TextMesh* yearMeshpro = nullptr;               // "year/num"
  eng::TextMesh* incomeMeshpro = nullptr;             // "income/num"
  eng::TextMesh* rolename = nullptr;                  // "income/name"
  eng::Node* upPoint = nullptr;                       // "UpPoint"
  eng::Node* downPoint = nullptr;                     // "DownPoint"
  bool isTouch = false;

  virtual void SetFamily(const std::shared_ptr<TreeNode>& /*treeNode*/, MemberNode* /*parentobj*/) {}

  // Finds the parts that are not set yet (the engine calls this at creation;
  // FamilyMgr calls it at once so a node is usable before its first frame).
  void BindParts();
  eng::Node* GetUpPoint();
  eng::Node* GetDownPoint();
};

}  // namespace hl
