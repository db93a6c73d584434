// Member nodes: what they show, the order they are registered in, births,
// marriages and the lines between parents and children.
#include <string>
#include <vector>

#include "engine/world/LineRenderer.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/TextMesh.h"
#include "game/ui/main/ViewMain.h"
#include "game/scene/tree/BezierCurve.h"
#include "game/shell/DemoFamily.h"
#include "tests/family/LiveFamily.h"
#include "tests/family/TreeFixture.h"

namespace hl::test {
namespace {

// --- lines

TEST(BezierCurve, SShapedControlPoints) {
  // The inner control points lie a quarter and three quarters of the way along the straight line,
  // at z -1 and -3. Each is then pushed 0.8 towards the other, to -1.8 and -2.2, which bends the
  // line.
  auto p = BezierCurve::ControlPoints({0, 0, 0}, {4, 0, -4});
  EXPECT_EQ(p[0], (eng::Vec3{0, 0, 0}));
  EXPECT_FLOAT_EQ(p[1].x, 1);
  EXPECT_FLOAT_EQ(p[1].z, -1 - 0.8f);
  EXPECT_FLOAT_EQ(p[2].x, 3);
  EXPECT_FLOAT_EQ(p[2].z, -3 + 0.8f);
  EXPECT_EQ(p[3], (eng::Vec3{4, 0, -4}));
}

TEST(BezierCurve, TwoHundredAndOnePointsOrTwoWhenStraight) {
  eng::Node n("line");
  auto* c = n.addComponent<BezierCurve>();
  eng::Vec3 a{1, 0, -1}, b{-3, 0, -5};
  c->SetLineRender(a, b, false);
  auto* l = n.getComponent<eng::LineRenderer>();
  // 200 steps need 201 points, both ends included, so index 100 falls exactly on t = 0.5, where
  // the middle is compared below.
  ASSERT_EQ(l->points.size(), 201u);
  EXPECT_EQ(l->points.front(), a);
  EXPECT_EQ(l->points.back(), b);
  eng::Vec3 mid = BezierCurve::Evaluate(BezierCurve::ControlPoints(a, b), 0.5f);
  EXPECT_FLOAT_EQ(l->points[100].x, mid.x);
  EXPECT_FLOAT_EQ(l->points[100].z, mid.z);
  EXPECT_FLOAT_EQ(l->startWidth, 0.12f);
  // The second call draws through the same renderer, so it must replace the 201 old points with
  // the two ends, not append to them.
  c->SetLineRender(a, b, true);
  EXPECT_EQ(l->points, (std::vector<eng::Vec3>{a, b}));
}

// Every link runs from the parent's down point to the child's up point along
// the curve computed afresh, however many moves and births came before.
void ExpectLinesFollowTheNodes(FamilyMgr& fm, size_t expectLinks) {
  // Counting the links is what keeps the check from passing on an empty registry or on parents
  // that lost their children: the loops alone would then compare nothing.
  size_t links = 0;
  for (const auto& e : fm._DicFamily) {
    Family* f = e.node->getComponent<Family>();
    // Spouses stand in the same registry as the family members, but links are counted and checked
    // on the member's side only.
    if (f->IsMateNode()) continue;
    // The index i below runs over _ChildFamily and is used on childLines too, so the sizes must
    // agree first. A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_EQ(f->childLines.size(), f->_ChildFamily.size());
    for (size_t i = 0; i < f->_ChildFamily.size(); ++i) {
      auto* child = dynamic_cast<Family*>(f->_ChildFamily[i]);
      eng::Node* line = f->childLines[i];
      // Hanging under the down point, the line belongs to the parent's node and not to the
      // child's.
      ASSERT_EQ(line->parent(), f->downPoint);
      EXPECT_TRUE(line->activeSelf());
      auto* l = line->getComponent<eng::LineRenderer>();
      std::vector<eng::Vec3> fresh;
      // The curve is sampled from the world positions at the moment of the check, so a node that
      // was moved without redrawing its line shows up as a difference.
      BezierCurve::Sample(
          BezierCurve::ControlPoints(f->downPoint->worldPosition(), child->upPoint->worldPosition()), 200,
          fresh);
      ASSERT_EQ(l->points.size(), fresh.size());
      // With 201 points, steps of 50 compare the indexes 0, 50, 100, 150 and 200: both ends and
      // three points between.
      for (size_t k = 0; k < fresh.size(); k += 50) {
        EXPECT_NEAR(l->points[k].x, fresh[k].x, 1e-4);
        EXPECT_NEAR(l->points[k].z, fresh[k].z, 1e-4);
      }
      ++links;
    }
  }
  EXPECT_EQ(links, expectLinks);
}

TEST_F(TreeFixture, LinesFollowEveryPushAndBirth) {
  auto x0 = P();
  auto a = P({P(), P()}), b = P({x0}), c = P();
  auto root = P({a, b, c});
  build(root);
  // Three links from root, two from a and one from b to x0 make 6. The five births below add one
  // link each, giving 11.
  ExpectLinesFollowTheNodes(fm(), 6);
  bear(b);
  bear(a);
  bear(root);
  auto k = bear(x0);
  bear(k);
  ExpectLinesFollowTheNodes(fm(), 11);
  // Matching lines are not enough: no redraw may still be pending either.
  EXPECT_FALSE(fm().LinesDirty());
}

// --- registry order and pictures

TEST_F(TreeFixture, LoadingRegistersRootChildrenSpouseThenDepthFirst) {
  auto g1 = P(), g2 = P();
  auto c1 = Married(P({g1, g2})), c2 = P();
  auto root = Married(P({c1, c2}));
  build(root);
  std::vector<int> order;
  // Iterating _DicFamily gives the entries in the order they were registered, so the ids collected
  // here record how the loader walked the tree.
  for (const auto& e : fm()._DicFamily) order.push_back(e.id);
  auto id = [](const std::shared_ptr<TreeNode>& t) { return t->familyData->RoleID; };
  auto mate = [](const std::shared_ptr<TreeNode>& t) { return t->familyData->mateData->RoleID; };
  // Root's children come before root's spouse, and only then does the walk go down: c1's children,
  // then c1's spouse. c2 has neither child nor spouse and adds nothing more, so seven entries
  // result.
  EXPECT_EQ(order, (std::vector<int>{id(root), id(c1), id(c2), mate(root), id(g1), id(g2), mate(c1)}));
  EXPECT_EQ(fm().RootRoleObject->name(), std::to_string(id(root)));
  EXPECT_EQ(node(c1)->_RoleMateObject->name(), std::to_string(mate(c1)));
}

// The expected text differs by kind of node: a family member's income carries its colour as a tag
// inside the text, while a spouse's text is plain and the colour is set on the mesh, which the
// test checks separately.
struct IncomeCase {
  bool mate, dead;
  int economy, reward;
  const char* text;
};

class IncomeTextTest : public TreeFixture, public ::testing::WithParamInterface<IncomeCase> {};

TEST_P(IncomeTextTest, ShowsTheMonthlyIncome) {
  const IncomeCase& c = GetParam();
  auto root = Married(P());
  build(root);
  // The cast gives both arms of the conditional the common base type, so r refers to the record
  // itself and the writes below reach the data the node shows.
  RoleBaseData& r = c.mate ? static_cast<RoleBaseData&>(*root->familyData->mateData) : *root->familyData;
  r.RoleEconomy = c.economy;
  r.RoleRewardMoney = c.reward;
  r.RoleDead = c.dead ? 1 : 0;
  Family* f = c.mate ? node(root->familyData->mateData->RoleID) : node(root);
  // The node was already drawn by build, so it has to be refreshed after its record changed.
  f->InitFamilyShowState();
  EXPECT_EQ(f->incomeMeshpro->text, c.text);
  if (c.mate) {
    eng::Color red{0.8f, 0.06f, 0, 1}, green{0.2f, 0.56f, 0.1f, 1};
    // The colour follows the raw sum even when the text does not: the dead spouse with -30 shows
    // $0/s, yet in red.
    EXPECT_EQ(f->incomeMeshpro->color, c.economy + c.reward < 0 ? red : green);
  }
}

// The amounts are the sum of both fields: 1200 + 300 shows as +$1.5K. A zero has no sign and
// counts as green, and death forces the amount to zero whatever the record holds.
INSTANTIATE_TEST_SUITE_P(
    Family, IncomeTextTest,
    ::testing::Values(IncomeCase{false, false, 0, 0, "<color=#338F1A>$0/s</color>"},
                      IncomeCase{false, false, 1200, 300, "<color=#338F1A>+$1.5K/s</color>"},
                      IncomeCase{false, false, -45, 0, "<color=#A2002A>-$45/s</color>"},
                      IncomeCase{false, true, 500, 0, "<color=#338F1A>$0/s</color>"},
                      IncomeCase{true, false, -30, 0, "-$30/s"}, IncomeCase{true, false, 20, 5, "+$25/s"},
                      IncomeCase{true, true, -30, 0, "$0/s"}));

class NodeLook : public LiveFamily {};

TEST_F(NodeLook, DeadMemberIsDrawnDark) {
  FamilyData& f = founder();
  Family* n = rootNode();
  f.RoleSex = 0;
  f.RoleYear = 70;
  f.RoleEconomy = 300;
  // The living look is checked first, so the dark pictures after the second refresh are proved to
  // be a change and not the state the node started in.
  n->InitFamilyShowState();
  EXPECT_EQ(n->spriteRenderer->sprite, fm().iconbackground_light[0]);
  EXPECT_EQ(n->spriteSex->sprite, fm().iconbackground_liveing[0]);
  EXPECT_EQ(n->yearMeshpro->color, (eng::Color{0.15f, 0.57f, 0.96f, 1}));
  f.RoleDead = 1;
  n->InitFamilyShowState();
  // Without this check a picture that failed to load would compare equal to a renderer that has
  // none, and the test would pass. The portrait below is guarded the same way.
  ASSERT_NE(fm().iconbackground_dark, nullptr);
  EXPECT_EQ(n->spriteRenderer->sprite, fm().iconbackground_dark);
  EXPECT_EQ(n->spriteSex->sprite, fm().iconbackground_dead);
  EXPECT_EQ(n->incomeMeshpro->text, "<color=#338F1A>$0/s</color>");
  auto deadPortrait = prefs().GetIconSpriteIndex(0, PlayerPrefsMgr::GetRolePhase(70), f.RoleIcon, false);
  ASSERT_NE(deadPortrait, nullptr);
  EXPECT_EQ(n->iconspriteRenderer->sprite, deadPortrait);
  // Death changes pictures and income only; age and name stay readable.
  EXPECT_EQ(n->yearMeshpro->text, "70");
  EXPECT_EQ(n->rolename->text, f.Name.str());
}

// --- births and marriages through the game's own operations

TEST_F(LiveFamily, BirthMakesOneNodeAndCountsTheBaby) {
  Family* root = rootNode();
  // Two earlier births give the third one siblings, whose nodes must keep their identity and their
  // places.
  root->ShowChildToWorld();
  root->ShowChildToWorld();
  std::vector<MemberNode*> before = root->_ChildFamily;
  size_t people = fm()._DicFamily.size();
  // The counters are read after the first two births, so the differences below belong to the third
  // alone.
  int babies = prefs().roleSaveAcheve->BuildBaby, hearts = prefs().ResertRoleFamilyLove();
  root->ShowChildToWorld();
  // This must hold before begin() + 2 is formed in the next check.
  ASSERT_EQ(root->_ChildFamily.size(), 3u);
  EXPECT_EQ(std::vector<MemberNode*>(root->_ChildFamily.begin(), root->_ChildFamily.begin() + 2), before);
  EXPECT_EQ(fm()._DicFamily.size(), people + 1);
  // The newborn is last both in the saved tree and in _ChildFamily, which is why back() is used on
  // either side.
  auto child = save().roleTreeNode->Children.back();
  EXPECT_EQ(child->familyData->RoleCreater, 1);
  EXPECT_EQ(child->familyData->RoleYear, 1);
  EXPECT_EQ(root->_ChildFamily.back()->node()->name(), std::to_string(child->familyData->RoleID));
  EXPECT_EQ(prefs().roleSaveAcheve->BuildBaby, babies + 1);
  EXPECT_EQ(prefs().ResertRoleFamilyLove(), hearts + 1);
  // The test never asks for a save, so finding the new id in the file proves that the birth wrote
  // it.
  auto text = engine().data().readText(prefs().SaveFileName());
  ASSERT_TRUE(text);
  EXPECT_NE(text->find("\"RoleID\":" + std::to_string(child->familyData->RoleID)), std::string::npos);
  ExpectLinesFollowTheNodes(fm(), 3);
}

TEST_F(LiveFamily, MarriageAddsASpouseBesideAndItsEndRemovesIt) {
  Family* root = rootNode();
  root->ShowMateToWorld();
  ASSERT_EQ(founder().RoleMate, 1);
  // The id is copied now because the record is gone from the founder after RemoveMateData, while
  // the later checks still need it.
  int mateId = founder().mateData->RoleID;
  Family* mate = nodeOf(mateId);
  ASSERT_NE(mate, nullptr);
  EXPECT_EQ(root->_RoleMateObject, mate->node());
  // Both sides must point to one shared record; with a copy, changes to the saved spouse would not
  // reach the node.
  EXPECT_EQ(mate->slefMateData, founder().mateData);
  EXPECT_FLOAT_EQ(mate->node()->position.x, root->node()->position.x + 1.7f);
  EXPECT_EQ(founder().mateData->RoleCreater, 0);
  const auto& lines = GameContext::current().state().log.lines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front(), "创建配偶 主角年龄:" + std::to_string(founder().RoleYear) +
                               ",配偶:" + std::to_string(founder().mateData->RoleYear));

  root->RemoveMateData();
  EXPECT_EQ(founder().RoleMate, 0);
  EXPECT_EQ(founder().mateData, nullptr);
  EXPECT_FALSE(fm()._DicFamily.contains(mateId));
  EXPECT_EQ(root->_RoleMateObject, nullptr);
  // The registry and the founder's link are cleared within the call itself; the scene lookup is
  // checked only after the game has taken a step.
  step();
  EXPECT_EQ(fm().GetRoleToSceneNode(mateId), nullptr);
  auto text = engine().data().readText(prefs().SaveFileName());
  ASSERT_TRUE(text);
  EXPECT_EQ(text->find("\"RoleID\":" + std::to_string(mateId)), std::string::npos);
}

TEST_F(LiveFamily, EndOfAMarriageWithoutTheSpouseNodeChangesNothing) {
  rootNode()->ShowMateToWorld();
  int mateId = founder().mateData->RoleID;
  // Only the registry entry is taken away, so the founder's record still says married when the
  // removal below looks for the spouse's node.
  fm().RemoveDicFamilyData(mateId);
  rootNode()->RemoveMateData();
  EXPECT_TRUE(log().contains(eng::LogLevel::Error, "配偶节点查找失败！"));
  // The failed lookup must stop the operation before it touches the record, or data and scene
  // would disagree.
  EXPECT_EQ(founder().RoleMate, 1);
}

TEST_F(LiveFamily, TearingDownEmptiesTheRegistryAndTheBuildComesBack) {
  rootNode()->ShowMateToWorld();
  rootNode()->ShowChildToWorld();
  fm().DeleteChildFamily();
  EXPECT_TRUE(fm()._DicFamily.empty());
  EXPECT_EQ(fm().RootRoleObject, nullptr);
  step();
  // The tree is built again from the saved data, which the teardown left alone: founder, spouse
  // and child make three entries, with one link between founder and child.
  fm().SetFamilyRoleRootData();
  EXPECT_EQ(fm()._DicFamily.size(), 3u);
  ExpectLinesFollowTheNodes(fm(), 1);
}

TEST_F(LiveFamily, DemoFamilyGrowsThroughBirthsAndMarriages) {
  GrowDemoFamily(40);
  // The 40 counts spouses as well as members born into the family.
  EXPECT_EQ(fm()._DicFamily.size(), 40u);
  size_t links = 0, married = 0;
  for (const auto& e : fm()._DicFamily) {
    Family* f = e.node->getComponent<Family>();
    if (f->IsMateNode()) continue;
    links += f->_ChildFamily.size();
    if (f->treeNode1->familyData->RoleMate == 1) {
      ++married;
      ASSERT_NE(f->_RoleMateObject, nullptr);
      EXPECT_FLOAT_EQ(f->_RoleMateObject->position.x, f->node()->position.x + 1.7f);
    }
  }
  // The spouse checks in the loop prove something only if at least one couple came up.
  EXPECT_GT(married, 0u);
  ExpectLinesFollowTheNodes(fm(), links);
  // Each link stands for one birth, so the achievement counter must equal their number; marriages
  // must not raise it.
  EXPECT_EQ(static_cast<size_t>(prefs().roleSaveAcheve->BuildBaby), links);
}

}  // namespace
}  // namespace hl::test
