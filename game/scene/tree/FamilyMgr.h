#pragma once
// The family tree model: the root of the save's record tree, the registry of
// member nodes by person id, and the look-ups every other part finds people with.
// Their search orders and tie-breaks decide whom an event or income lands on.
#include <array>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "game/scene/GameContext.h"
#include "game/scene/MemberNode.h"
#include "game/scene/RecordTree.h"
#include "game/model/SaveRecords.h"
#include "game/model/TreeLookups.h"

namespace hl {

// Person id -> member node, enumerated in the order of registration (a removal
// closes the gap; later entries keep their relative order).
class FamilyRegistry {
 public:
  struct Entry {
    int id;
    eng::Node* node;
    std::weak_ptr<eng::NodeToken> token;
  };

  // False (nothing changes) when the id is already registered.
  bool add(int id, eng::Node* node);
  bool remove(int id);
  // Points an id at another node, keeping its place in the order (added at the
  // end when it is new). Defined with the member-node code.
  void replace(int id, eng::Node* node);
  void clear();
  bool contains(int id) const { return index_.count(id) != 0; }
  eng::Node* find(int id) const;
  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  const std::vector<Entry>& entries() const { return entries_; }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

  // The record of a registered node (null when the node is gone or has none).
  static RoleBaseData* RecordOf(const Entry& e);

 private:
  std::vector<Entry> entries_;
  std::unordered_map<int, size_t> index_;
};

class FamilyMgr : public Singleton<FamilyMgr>, public RecordTree {
 public:
  const char* typeName() const override { return "FamilyMgr"; }

  static constexpr int FirstRoleID = tree::kFirstRoleID;

  // Always the save's roleTreeNode; reassigned by whoever changes the tree.
  std::shared_ptr<TreeNode> roleData;
  std::shared_ptr<TreeNode> LaidOutTree() const override { return roleData; }
  void AdoptTree(std::shared_ptr<TreeNode> root) override { roleData = std::move(root); }
  eng::Node* RootRoleObject = nullptr;
  FamilyRegistry _DicFamily;

  // --- record-tree look-ups (pre-order, children in list order, first match)
  // Matches a member's own id, or the id of a member's spouse (returning the member's node).
  static std::shared_ptr<TreeNode> FindTreeNode(int roleid, const std::shared_ptr<TreeNode>& treeNode);
  // Every id FindTreeNode finds, with the node it gives: passes over the whole
  // family look members up here, one walk of the tree instead of one per member.
  static TreeIndex IndexTree(const std::shared_ptr<TreeNode>& treeNode);
  // The record of the member or spouse with this id (as FindTreeNode), or null.
  static RoleBaseData* FindPerson(int roleid, const std::shared_ptr<TreeNode>& treeNode);
  // Matches a member's own id only.
  static std::shared_ptr<TreeNode> FindNode(int roleid, const std::shared_ptr<TreeNode>& treeNode);
  // First node down the single-child line with two or more children; none for a single line.
  static std::shared_ptr<TreeNode> GetChildRoot(const std::shared_ptr<TreeNode>& treeNode);
  // Position of the child whose subtree holds `id` as a member's own id, or -1.
  static int GetRootIndexNode(const std::shared_ptr<TreeNode>& treeNode, int id);
  // Despite the name: the id of the right-most descendant (last child, repeatedly).
  static int GetChildCount(const std::shared_ptr<TreeNode>& treeNode);
  // 1: left half of the first branching generation (or not below it), 2: right half.
  int FindthisParentMove(int roleID) const;

  // --- member-node look-ups
  static MemberNode* FindChildNoOneParent(MemberNode* game, MemberNode* oldobj);
  static MemberNode* GetNodeToSceneNode(int roleId, MemberNode* game);
  eng::Node* GetRoleToSceneNode(int roleId) const;

  // --- counts and choices over the living (members and spouses)
  int GetLivingPersonCount() const;
  int GetFirstLivingRole() const;
  // Oldest living person; among equals the last registered wins; 0 when nobody lives.
  int GetRoleToMaxYearLiving() const;

  // --- registry upkeep
  void AddDicFamilyData(int roleID, eng::Node* roleObj);
  void RemoveDicFamilyData(int roleID);

  // The id for a new record: FirstRoleID + the number of registered nodes, as
  // long as nobody has it. After a marriage has ended the registry counts fewer
  // people than ids handed out, so that number can be a living person's id; the
  // next id nobody in the registry or the tree holds is taken instead. An id
  // once registered or handed out (a spouse who left) is never handed out again.
  int NewRoleID() const;

  // Tears down every node of the tree / builds the nodes of the save's tree.
  void DeleteChildFamily();
  void SetFamilyRoleRootData(const std::function<void()>& action = {});

  // ================================================================
  // Member nodes, layout and lines (game/scene/tree/FamilyMgrNodes.cpp,
  // game/scene/tree/FamilyMgrLayout.cpp)
  // ================================================================
  void onCreate() override;
  void update(float dt) override;

  const eng::Node* leadingMould = nullptr;               // "familymould/LeadingMould"
  const eng::Node* mateMould = nullptr;                  // "familymould/MateMould"
  std::array<eng::SpriteRef, 2> iconbackground_light{};  // [boy, girl]
  eng::SpriteRef iconbackground_dark;
  std::array<eng::SpriteRef, 2> iconbackground_liveing{};  // [boy, girl]
  eng::SpriteRef iconbackground_dead;

  void LoadFamilyMould();
  // The scene object the member nodes live under (made on first use).
  eng::Node* FamilyRoot();
  // A new member or mate node from its template (with its Family component).
  eng::Node* CreaterRoleLeadingObject();
  eng::Node* CreaterRoleMateObject();

  void MoveAndChildPosition(float childcount, int direction, int rolenodeid);
  void MoveChildPoint(float point, MemberNode* node);
  void MoveChangeSelfPoint(float point, MemberNode* node, int childRoleID, bool left);
  void MoveParentPosition(MemberNode* node);
  // Asks for every line to be redrawn. While a tree or a birth is being laid
  // out the request is only noted and carried out once at the end, so a build
  // costs time linear in the family instead of a full redraw per parent.
  void UpdateLineRender();
  void FlushLineRender();
  bool LinesDirty() const { return linesDirty_; }
  // Layout operations nest; pending subtree shifts are written out and lines
  // redrawn when the outermost one ends.
  void BeginLayout() { ++layoutDepth_; }
  void EndLayout();
  void ApplyPendingShifts();
  // Off: every move visits each node it moves, as the rules are written (the
  // shortcuts must give the same positions; tests compare the two).
  bool layoutShortcuts = true;

  // Which child subtree of the child root holds a member (as GetRootIndexNode
  // on the child root) and the side it grows to (as FindthisParentMove),
  // answered from the member nodes in time proportional to the depth.
  int BranchIndex(int roleID);
  int BranchSide(int roleID);
  // The child of `node` whose subtree holds `roleID` as a member, or -1.
  int ChildIndexHolding(MemberNode* node, int roleID);
  MemberNode* ChildRootNode();

  // A batch of births and marriages (the demo family's growth) writes the save once
  // at its end instead of once per person (the file comes out the same).
  bool deferSaveWrites = false;
  bool saveWritePending = false;

  // Switches off what lies outside the camera's view (with a margin); what is
  // on screen is drawn exactly as before. Runs each frame and after each move
  // or zoom of the camera.
  void CullToView();

  // The press on a member node this frame, cast once for all nodes.
  eng::Node* PressedMemberNode();

 private:
  bool linesDirty_ = false;
  bool shiftsPending_ = false;
  int layoutDepth_ = 0;
  eng::Node* familyRoot_ = nullptr;
  std::weak_ptr<eng::NodeToken> familyRootToken_;
  int64_t pressFrame_ = -1;
  eng::Node* pressHit_ = nullptr;
};

}  // namespace hl
