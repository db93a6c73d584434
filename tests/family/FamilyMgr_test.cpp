// The tree model's look-ups on one family of three generations, with dead
// members, spouses, a widowed spouse and an unmarried member who keeps an old
// spouse record; and the registry with its id rule.
#include "game/scene/tree/FamilyMgr.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/core/Log.h"

namespace hl {
namespace {

std::shared_ptr<TreeNode> Member(int id, int age, int dead = 0) {
  auto n = std::make_shared<TreeNode>();
  n->familyData->RoleID = id;
  n->familyData->RoleYear = age;
  n->familyData->RoleDead = dead;
  return n;
}

void Marry(const std::shared_ptr<TreeNode>& n, int id, int age, int dead = 0) {
  n->familyData->RoleMate = 1;
  n->familyData->mateData->RoleID = id;
  n->familyData->mateData->RoleYear = age;
  n->familyData->mateData->RoleDead = dead;
}

//  1 (dead, 70) = 2 (66)
//  ├─ 3 (40) = 4 (40)
//  │   ├─ 7 (10)
//  │   └─ 8 (8)
//  ├─ 5 (38, dead; RoleMate 0 but an old spouse record with id 10)
//  └─ 6 (35)
//      └─ 9 (5)
struct Family {
  std::map<int, std::shared_ptr<TreeNode>> byId;
  std::shared_ptr<TreeNode> root;

  Family() {
    for (auto [id, age, dead] : std::initializer_list<std::tuple<int, int, int>>{
             {1, 70, 1}, {3, 40, 0}, {5, 38, 1}, {6, 35, 0}, {7, 10, 0}, {8, 8, 0}, {9, 5, 0}})
      byId[id] = Member(Id(id), age, dead);
    root = byId[1];
    Marry(byId[1], Id(2), 66);
    Marry(byId[3], Id(4), 40);
    byId[5]->familyData->mateData->RoleID = Id(10);
    root->Children = {byId[3], byId[5], byId[6]};
    byId[3]->Children = {byId[7], byId[8]};
    byId[6]->Children = {byId[9]};
  }
  static int Id(int n) { return FamilyMgr::FirstRoleID - 1 + n; }
};

int IdOf(const std::shared_ptr<TreeNode>& n) { return n ? n->familyData->RoleID : 0; }

TEST(FamilyTree, FindTreeNodeMatchesSpousesFindNodeDoesNot) {
  Family f;
  struct {
    int id, treeNode, node;
  } cases[] = {
      {1, 1, 1},  {2, 1, 0}, {3, 3, 3},
      {4, 3, 0},  {9, 9, 9}, {10, 0, 0},  // a spouse record without RoleMate is not a spouse
      {11, 0, 0},
  };
  for (auto c : cases) {
    EXPECT_EQ(IdOf(FamilyMgr::FindTreeNode(Family::Id(c.id), f.root)),
              c.treeNode ? Family::Id(c.treeNode) : 0)
        << c.id;
    EXPECT_EQ(IdOf(FamilyMgr::FindNode(Family::Id(c.id), f.root)), c.node ? Family::Id(c.node) : 0) << c.id;
  }
  EXPECT_FALSE(FamilyMgr::FindTreeNode(Family::Id(1), nullptr));
}

TEST(FamilyTree, FirstMatchInPreOrderWins) {
  Family f;
  // Two records with one id: the one met first walking node, then children in order.
  auto twin = Member(Family::Id(8), 1);
  f.byId[7]->Children.push_back(twin);  // under 7, which comes before 8
  EXPECT_EQ(FamilyMgr::FindNode(Family::Id(8), f.root), twin);
  // A member's own id is checked before its children's spouses.
  Marry(f.byId[7], Family::Id(3), 30);
  EXPECT_EQ(FamilyMgr::FindTreeNode(Family::Id(3), f.root), f.byId[3]);
}

// The index the yearly and monthly passes look members up in gives what the
// search gives, twins and spouse-ids-as-members included.
TEST(FamilyTree, IndexTreeAgreesWithFindTreeNodeForEveryId) {
  Family f;
  auto twin = Member(Family::Id(8), 1);
  f.byId[7]->Children.push_back(twin);
  Marry(f.byId[7], Family::Id(3), 30);
  const TreeIndex index = FamilyMgr::IndexTree(f.root);
  for (int n = 1; n <= 12; ++n) {
    auto it = index.find(Family::Id(n));
    EXPECT_EQ(it == index.end() ? nullptr : it->second, FamilyMgr::FindTreeNode(Family::Id(n), f.root)) << n;
  }
  EXPECT_TRUE(FamilyMgr::IndexTree(nullptr).empty());
}

TEST(FamilyTree, ChildRootRootIndexAndRightMostDescendant) {
  Family f;
  EXPECT_EQ(FamilyMgr::GetChildRoot(f.root), f.root);
  EXPECT_EQ(FamilyMgr::GetChildRoot(f.byId[6]), nullptr);  // 6 -> 9 is a single line
  auto line = Member(Family::Id(20), 60);
  auto mid = Member(Family::Id(21), 40);
  line->Children = {mid};
  mid->Children = {Member(Family::Id(22), 10), Member(Family::Id(23), 9)};
  EXPECT_EQ(FamilyMgr::GetChildRoot(line), mid);

  struct {
    int id, index;
  } cases[] = {{3, 0}, {8, 0}, {5, 1}, {9, 2}, {1, -1}, {2, -1}, {4, -1}, {42, -1}};
  for (auto c : cases) EXPECT_EQ(FamilyMgr::GetRootIndexNode(f.root, Family::Id(c.id)), c.index) << c.id;

  EXPECT_EQ(FamilyMgr::GetChildCount(f.root), Family::Id(9));
  EXPECT_EQ(FamilyMgr::GetChildCount(f.byId[3]), Family::Id(8));
  EXPECT_EQ(FamilyMgr::GetChildCount(f.byId[7]), Family::Id(7));  // a leaf gives its own id
}

TEST(FamilyTree, SideOfTheFirstBranching) {
  FamilyMgr mgr;
  auto root = Member(Family::Id(1), 50);
  mgr.roleData = root;
  auto withChildren = [&](int n) {
    root->Children.clear();
    for (int i = 0; i < n; ++i) root->Children.push_back(Member(Family::Id(10 + i), 20));
  };
  withChildren(4);
  std::vector<int> sides;
  for (int i = 0; i < 4; ++i) sides.push_back(mgr.FindthisParentMove(Family::Id(10 + i)));
  EXPECT_EQ(sides, (std::vector<int>{1, 1, 2, 2}));
  withChildren(3);
  sides.clear();
  for (int i = 0; i < 3; ++i) sides.push_back(mgr.FindthisParentMove(Family::Id(10 + i)));
  EXPECT_EQ(sides, (std::vector<int>{1, 2, 2}));
  EXPECT_EQ(mgr.FindthisParentMove(Family::Id(1)), 1);  // not below the branching
}

// Member nodes of the fixture family, registered root first in pre-order, each
// member followed by its spouse.
class FamilyRegistryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::setLogEcho(false);
    mgr.roleData = fam.root;
    build(fam.root, nullptr);
  }
  MemberNode* build(const std::shared_ptr<TreeNode>& t, MemberNode* parent) {
    auto& n = nodes.emplace_back(std::make_unique<eng::Node>(std::to_string(t->familyData->RoleID)));
    auto* m = n->addComponent<MemberNode>();
    m->treeNode1 = t;
    m->parentNodeObject = parent;
    mgr.AddDicFamilyData(t->familyData->RoleID, n.get());
    if (t->familyData->RoleMate) {
      auto& mn = nodes.emplace_back(std::make_unique<eng::Node>("mate"));
      mn->addComponent<MemberNode>()->slefMateData = t->familyData->mateData;
      mgr.AddDicFamilyData(t->familyData->mateData->RoleID, mn.get());
    }
    for (auto& c : t->Children) m->_ChildFamily.push_back(build(c, m));
    return m;
  }
  MemberNode* member(int n) {
    eng::Node* node = mgr._DicFamily.find(Family::Id(n));
    return node ? node->getComponent<MemberNode>() : nullptr;
  }
  void kill(int n) {
    if (auto* r = FamilyMgr::FindTreeNode(Family::Id(n), fam.root).get()) {
      if (r->familyData->RoleID == Family::Id(n))
        r->familyData->RoleDead = 1;
      else
        r->familyData->mateData->RoleDead = 1;
    }
  }

  Family fam;
  FamilyMgr mgr;
  std::vector<std::unique_ptr<eng::Node>> nodes;
  eng::LogCapture log;
};

TEST_F(FamilyRegistryTest, SceneLookUps) {
  EXPECT_EQ(mgr._DicFamily.size(), 9u);
  EXPECT_EQ(mgr.GetRoleToSceneNode(Family::Id(4)), mgr._DicFamily.find(Family::Id(4)));  // spouses too
  EXPECT_EQ(mgr.GetRoleToSceneNode(Family::Id(42)), nullptr);

  MemberNode* root = member(1);
  EXPECT_EQ(FamilyMgr::GetNodeToSceneNode(Family::Id(9), root), member(9));
  EXPECT_EQ(FamilyMgr::GetNodeToSceneNode(Family::Id(4), root), nullptr);  // mates are not searched

  // The child of the nearest branching ancestor on the way up.
  EXPECT_EQ(FamilyMgr::FindChildNoOneParent(member(9), root), member(6));  // 6 has one child, 1 has three
  EXPECT_EQ(FamilyMgr::FindChildNoOneParent(member(7), root), member(7));
  EXPECT_EQ(FamilyMgr::FindChildNoOneParent(member(1), member(3)), member(3));  // root: the fallback
}

TEST_F(FamilyRegistryTest, LivingCountsAndChoices) {
  // 1 and 5 are dead: 7 of 9 live; the first living is the root's widow 2.
  EXPECT_EQ(mgr.GetLivingPersonCount(), 7);
  EXPECT_EQ(mgr.GetFirstLivingRole(), Family::Id(2));
  EXPECT_EQ(mgr.GetRoleToMaxYearLiving(), Family::Id(2));  // 66
  kill(2);
  // 3 and 4 are both 40; 4 is registered after 3 and wins the tie.
  EXPECT_EQ(mgr.GetRoleToMaxYearLiving(), Family::Id(4));
  EXPECT_EQ(mgr.GetFirstLivingRole(), Family::Id(3));
  for (int n : {3, 4, 6, 7, 8}) kill(n);
  // Only 9 (aged 5) is left; even aged 0 it is the oldest.
  fam.byId[9]->familyData->RoleYear = 0;
  EXPECT_EQ(mgr.GetRoleToMaxYearLiving(), Family::Id(9));
  kill(9);
  EXPECT_EQ(mgr.GetLivingPersonCount(), 0);
  EXPECT_EQ(mgr.GetFirstLivingRole(), 0);
  EXPECT_EQ(mgr.GetRoleToMaxYearLiving(), 0);
}

TEST_F(FamilyRegistryTest, ADuplicateRegistrationIsRefused) {
  eng::Node intruder("intruder");
  intruder.addComponent<MemberNode>()->treeNode1 = Member(Family::Id(3), 99);
  eng::Node* first = mgr._DicFamily.find(Family::Id(3));
  mgr.AddDicFamilyData(Family::Id(3), &intruder);
  EXPECT_TRUE(log.contains(eng::LogLevel::Error, "添加节点 失败, id : " + std::to_string(Family::Id(3))));
  EXPECT_EQ(mgr._DicFamily.find(Family::Id(3)), first);
  EXPECT_EQ(mgr._DicFamily.size(), 9u);
  EXPECT_TRUE(log.contains(eng::LogLevel::Warning, "添加节点 成功, id : " + std::to_string(Family::Id(9))));
}

TEST_F(FamilyRegistryTest, RemovalKeepsTheOrderOfTheOthers) {
  mgr.RemoveDicFamilyData(Family::Id(2));
  std::vector<int> order;
  for (auto& e : mgr._DicFamily) order.push_back(e.id - FamilyMgr::FirstRoleID + 1);
  EXPECT_EQ(order, (std::vector<int>{1, 3, 4, 7, 8, 5, 6, 9}));
  EXPECT_EQ(mgr.GetFirstLivingRole(), Family::Id(3));
}

}  // namespace
}  // namespace hl
