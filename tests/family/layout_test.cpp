// Where nodes go when a tree is built and when a child is born.
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "tests/family/TreeFixture.h"

namespace hl::test {
namespace {

// Where one person's node should lie. z drops by 4 with each generation; the height is not listed
// because the test expects 0 for every node.
struct Expect {
  std::shared_ptr<TreeNode> who;
  float x, z;
};

// run builds the tree and returns the expectations together, since the people exist only once the
// fixture has made them. The name becomes part of the test's name, so it must be unique and made
// of letters and digits.
struct LayoutCase {
  const char* name;
  std::function<std::vector<Expect>(TreeFixture&)> run;
};

// Children are created before their parent because P takes them as arguments. Siblings start 4
// apart and centred under the parent, so three lie at -4, 0, 4 and four at -6, -2, 2, 6. A case
// may list just the nodes that matter to it.
const LayoutCase kCases[] = {
    {"RootWithThreeChildren",
     [](TreeFixture& f) -> std::vector<Expect> {
       auto a = f.P(), b = f.P(), c = f.P();
       auto root = f.P({a, b, c});
       f.build(root);
       return {{root, 0, 0}, {a, -4, -4}, {b, 0, -4}, {c, 4, -4}};
     }},
    {"RootWithFourChildren",
     [](TreeFixture& f) -> std::vector<Expect> {
       auto a = f.P(), b = f.P(), c = f.P(), d = f.P();
       auto root = f.P({a, b, c, d});
       f.build(root);
       return {{a, -6, -4}, {b, -2, -4}, {c, 2, -4}, {d, 6, -4}};
     }},
    {"ChildRootBelowTheRootRecentresTheLineAbove",
     [](TreeFixture& f) -> std::vector<Expect> {
       // a and b start at -2 and 2. The two children of a push it left by 2 to -4, so c moves to
       // the middle of -4 and 2, which is -1, and the root above follows it.
       auto a1 = f.P(), a2 = f.P();
       auto a = f.P({a1, a2}), b = f.P();
       auto c = f.P({a, b});
       auto root = f.P({c});
       f.build(root);
       return {{root, -1, 0}, {c, -1, -4}, {a, -4, -8}, {b, 2, -8}, {a1, -6, -12}, {a2, -2, -12}};
     }},
    {"LeftHalfGrowsLeftAndPushesTheLeftSide",
     [](TreeFixture& f) -> std::vector<Expect> {
       // X starts at -2 and its three children need 4 more units on the left, so X goes to -6
       // while c0, further out, moves twice as far, from -6 to -14. The right side stays, and the
       // root takes the middle of -14 and 6, which is -4.
       auto x0 = f.P(), x1 = f.P(), x2 = f.P();
       auto c0 = f.P(), X = f.P({x0, x1, x2}), c2 = f.P(), c3 = f.P();
       auto root = f.P({c0, X, c2, c3});
       f.build(root);
       return {{c0, -14, -4}, {X, -6, -4}, {x0, -10, -8}, {x1, -6, -8},
               {x2, -2, -8},  {c2, 2, -4}, {c3, 6, -4},   {root, -4, 0}};
     }},
    {"GrandchildInTheLeftHalfMovesOnlyTheOuterSide",
     [](TreeFixture& f) -> std::vector<Expect> {
       // First a goes to -4 with its children at -6 and -2. The children of a2 then move a2 by 2
       // to -4 and a1 by 4 to -10, which centres a on -7. b stays at 2, so the root ends at -2.5.
       auto k1 = f.P(), k2 = f.P();
       auto a1 = f.P(), a2 = f.P({k1, k2});
       auto a = f.P({a1, a2}), b = f.P();
       auto root = f.P({a, b});
       f.build(root);
       return {{root, -2.5f, 0}, {a, -7, -4},   {b, 2, -4},   {a1, -10, -8},
               {a2, -4, -8},     {k1, -6, -12}, {k2, -2, -12}};
     }},
    {"GrandchildInTheRightHalfMovesOnlyTheOuterSide",
     [](TreeFixture& f) -> std::vector<Expect> {
       // The mirror image of the case before: b1 moves 2 to the right, b2 moves 4, and a keeps its
       // place at -2.
       auto k1 = f.P(), k2 = f.P();
       auto b1 = f.P({k1, k2}), b2 = f.P();
       auto a = f.P(), b = f.P({b1, b2});
       auto root = f.P({a, b});
       f.build(root);
       return {{root, 2.5f, 0}, {a, -2, -4},  {b, 7, -4},  {b1, 4, -8},
               {b2, 10, -8},    {k1, 2, -12}, {k2, 6, -12}};
     }},
    {"BirthInTheRightHalfBesideAChildlessFirstChild",
     [](TreeFixture& f) -> std::vector<Expect> {
       // x0 stays at 2 and the newborn goes 4 to its right, so X centres on 4. c3 is pushed from 6
       // to 10, c1 does not move, and the root becomes the middle of -6 and 10.
       auto x0 = f.P();
       auto c0 = f.P(), c1 = f.P(), X = f.P({x0}), c3 = f.Married(f.P());
       auto root = f.P({c0, c1, X, c3});
       f.build(root);
       auto born = f.bear(X);
       return {{born, 6, -8}, {x0, 2, -8}, {X, 4, -4}, {c3, 10, -4}, {c1, -2, -4}, {root, 2, 0}};
     }},
    {"BirthInTheRightHalfBesideADescendantFarRight",
     [](TreeFixture& f) -> std::vector<Expect> {
       auto r = f.P();
       auto l = f.P({r});
       auto c0 = f.P(), c1 = f.P(), X = f.P({l}), c3 = f.P();
       auto root = f.P({c0, c1, X, c3});
       f.build(root);
       // l is at 2, so r is put at 14 by hand, far outside its parent's column. The newborn has to
       // clear that descendant and lands at 18; clearing only its sibling l would give 6.
       f.node(r)->SetX(f.x(l) + 12);
       auto born = f.bear(X);
       return {{born, 14 + 4, -8}};
     }},
    {"BirthInTheLeftHalfStepsOlderChildrenLeft",
     [](TreeFixture& f) -> std::vector<Expect> {
       // On this side the newborn takes the place of x0 at -2 and x0 steps left to -6. X centres
       // on -4, c0 is pushed out to -10, and c3 stays at 6.
       auto x0 = f.P();
       auto c0 = f.P(), X = f.P({x0}), c2 = f.P(), c3 = f.P();
       auto root = f.P({c0, X, c2, c3});
       f.build(root);
       auto born = f.bear(X);
       return {{born, -2, -8}, {x0, -6, -8}, {X, -4, -4}, {c0, -10, -4}, {c3, 6, -4}, {root, -2, 0}};
     }},
    {"BirthToTheRootGoesRightOfTheLastChild",
     [](TreeFixture& f) -> std::vector<Expect> {
       // a and b keep -2 and 2; only the root moves, to the middle of -2 and 6.
       auto a = f.P(), b = f.P();
       auto root = f.P({a, b});
       f.build(root);
       auto born = f.bear(root);
       return {{born, 6, -4}, {root, 2, 0}};
     }},
    {"FirstChildGoesStraightBelow",
     [](TreeFixture& f) -> std::vector<Expect> {
       // With no brother or sister to make room for, the newborn takes the x of b and nothing else
       // shifts.
       auto a = f.P(), b = f.P();
       auto root = f.P({a, b});
       f.build(root);
       auto born = f.bear(b);
       return {{born, 2, -8}, {b, 2, -4}};
     }},
};

class LayoutTest : public TreeFixture, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(LayoutTest, NodesLieWhereTheRulesPutThem) {
  for (const Expect& e : GetParam().run(*this)) {
    SCOPED_TRACE(e.who->familyData->RoleID);
    // Stops here when a person has no node, because x and z use the pointer without checking it.
    ASSERT_NE(node(e.who), nullptr);
    EXPECT_FLOAT_EQ(x(e.who), e.x);
    EXPECT_FLOAT_EQ(z(e.who), e.z);
    EXPECT_FLOAT_EQ(node(e.who)->node()->position.y, 0);
  }
  // Every spouse sits beside its partner wherever the partner went.
  for (const auto& entry : fm()._DicFamily) {
    Family* f = entry.node->getComponent<Family>();
    // Among the cases only c3 of the birth beside a childless first child is married. It is pushed
    // to 10 after the tree is built, so its spouse must have followed to 11.7.
    if (!f->_RoleMateObject) continue;
    eng::Vec3 p = f->node()->position, m = f->_RoleMateObject->position;
    EXPECT_FLOAT_EQ(m.x, p.x + 1.7f);
    EXPECT_FLOAT_EQ(m.y, 0.115f);
    EXPECT_FLOAT_EQ(m.z, p.z);
  }
}

INSTANTIATE_TEST_SUITE_P(Family, LayoutTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Moving subtrees as a whole and shifting them lazily must land every node
// exactly where visiting each node, as the rules are written, puts it.
std::vector<eng::Vec3> GrowRandomFamily(TreeFixture& f, bool shortcuts, unsigned seed) {
  // The same seed must give the same tree and the same births in both modes. The draws depend on
  // the records alone, never on positions, so the two runs can be compared node by node.
  std::mt19937 rng(seed);
  f.fm().layoutShortcuts = shortcuts;
  // A random tree of about 150 members, then 60 births to random members.
  std::vector<std::shared_ptr<TreeNode>> all;
  std::function<std::shared_ptr<TreeNode>(int)> grow = [&](int depth) {
    std::vector<std::shared_ptr<TreeNode>> kids;
    // The root gets 1 to 4 children, the next generation 1 to 3, those down to depth 5 get 0 to 2,
    // and deeper ones none.
    int n = depth > 5 ? 0 : static_cast<int>(rng() % (depth == 0 ? 4 : 3)) + (depth < 2 ? 1 : 0);
    for (int i = 0; i < n && all.size() < 150; ++i) kids.push_back(grow(depth + 1));
    auto p = f.P(kids);
    if (rng() % 2) f.Married(p);
    // A person is counted only after its children are grown, so ancestors still in progress can
    // take the total a little past 150.
    all.push_back(p);
    return p;
  };
  auto root = grow(0);
  f.build(root);
  // Newborns join the pool and can become parents themselves.
  for (int b = 0; b < 60; ++b) all.push_back(f.bear(all[rng() % all.size()]));
  std::vector<eng::Vec3> out;
  // Positions are collected parent first, then children in record order. Ids keep counting up
  // between runs, so the index is what pairs a person with its counterpart.
  std::function<void(const std::shared_ptr<TreeNode>&)> walk = [&](const std::shared_ptr<TreeNode>& t) {
    out.push_back(f.node(t)->node()->position);
    for (const auto& c : t->Children) walk(c);
  };
  walk(root);
  // The fixture is used again for the next tree, so this one is taken down first; the positions
  // were copied out before that.
  f.fm().DeleteChildFamily();
  f.engine().step(1.0f / 30);
  return out;
}

// Children of a child root re-placed by a birth no longer stand over their
// own children; once a birth higher up makes a new child root, they lie on
// the outer side of later pushes.
std::vector<eng::Vec3> GrowLopsidedFamily(TreeFixture& f, bool shortcuts) {
  f.fm().layoutShortcuts = shortcuts;
  std::vector<std::shared_ptr<TreeNode>> ks, gs;
  // c gets three children, each with two of their own, and each of those has two leaves. gs holds
  // the middle six from left to right, so gs[0] is the leftmost and gs[5] the rightmost.
  for (int k = 0; k < 3; ++k) {
    std::vector<std::shared_ptr<TreeNode>> g2;
    for (int g = 0; g < 2; ++g) g2.push_back(f.P({f.P(), f.P()}));
    gs.insert(gs.end(), g2.begin(), g2.end());
    ks.push_back(f.P(g2));
  }
  auto c = f.P(ks);
  auto a = f.P({c});
  auto root = f.P({a});
  f.build(root);
  f.bear(c);      // c's children step aside without their subtrees
  f.bear(a);      // a becomes the first branching node
  f.bear(gs[5]);  // deep on the right of c's subtree: its left side moves out
  f.bear(gs[4]);
  f.bear(gs[0]);
  std::vector<eng::Vec3> out;
  std::function<void(const std::shared_ptr<TreeNode>&)> walk = [&](const std::shared_ptr<TreeNode>& t) {
    out.push_back(f.node(t)->node()->position);
    for (const auto& ch : t->Children) walk(ch);
  };
  walk(root);
  f.fm().DeleteChildFamily();
  f.engine().step(1.0f / 30);
  return out;
}

TEST_F(TreeFixture, ShortcutsKeepOffCentreSubtreesExact) {
  // Both modes run the same steps, so any difference in x comes from the shortcuts.
  auto quick = GrowLopsidedFamily(*this, true);
  auto full = GrowLopsidedFamily(*this, false);
  ASSERT_EQ(quick.size(), full.size());
  for (size_t i = 0; i < quick.size(); ++i) EXPECT_FLOAT_EQ(quick[i].x, full[i].x) << i;
}

TEST_F(TreeFixture, ShortcutsPlaceEveryNodeAsTheFullWalkDoes) {
  for (unsigned seed : {1u, 2u, 3u, 4u, 5u}) {
    SCOPED_TRACE(seed);
    auto quick = GrowRandomFamily(*this, true, seed);
    auto full = GrowRandomFamily(*this, false, seed);
    ASSERT_EQ(quick.size(), full.size());
    for (size_t i = 0; i < quick.size(); ++i) {
      EXPECT_FLOAT_EQ(quick[i].x, full[i].x) << i;
      EXPECT_FLOAT_EQ(quick[i].z, full[i].z) << i;
    }
  }
}

TEST_F(TreeFixture, PushWithAnUnknownNodeIsRefused) {
  auto a = P(), b = P();
  build(P({a, b}));
  float before = x(a);
  // Ids are handed out upwards from 10000001, so this one belongs to nobody. The push must log an
  // error and leave a where it was.
  fm().MoveAndChildPosition(4, 1, 99999999);
  EXPECT_TRUE(log().contains(eng::LogLevel::Error, "移动根节点错误！"));
  EXPECT_FLOAT_EQ(x(a), before);
}

}  // namespace
}  // namespace hl::test
