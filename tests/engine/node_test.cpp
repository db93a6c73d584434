/*
 * Exercises the node tree: activation, behaviour hooks, lookup, sibling order, cloning,
 * destruction, per-frame updates and world positions. A recording behaviour appends its hooks to a
 * log owned by the test, and the tests compare that log with the exact expected order. Hooks run
 * at once when activation changes or a tree joins the scene, whereas updates and deferred
 * destruction need frames() to advance the engine. Node names matter because they form the log
 * entries.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/scene/Node.h"

using namespace eng;
using enginetest::EngineTest;

namespace {

// Writes each hook it receives as "<node>.<hook>".
class Recorder : public Cloneable<Recorder, Behaviour> {
 public:
  // The log is borrowed and must outlive every use of it by this behaviour. A clone writes to the
  // same log as its source.
  explicit Recorder(std::vector<std::string>* log) : log_(log) {}
  const char* typeName() const override { return "Recorder"; }
  void onCreate() override { put("create"); }
  void onEnable() override { put("enable"); }
  void onDisable() override { put("disable"); }
  void onDestroy() override { put("destroy"); }
  void update(float) override {
    // Counted before the callback runs, so the count includes an update whose callback changes the
    // tree.
    ++updates;
    if (onUpdate) onUpdate();
  }
  int updates = 0;
  // Lets a test act from inside an update; left empty, the update is only counted.
  std::function<void()> onUpdate;

 private:
  // Reads the node's name at the moment of the hook, so a rename shows in later entries.
  void put(const char* hook) { log_->push_back(node()->name() + "." + hook); }
  std::vector<std::string>* log_;
};

using NodeTest = EngineTest;

TEST_F(NodeTest, ActiveInHierarchyFollowsEveryAncestor) {
  Node* a = engine().canvas().createChild("a");
  Node* b = a->createChild("b");
  Node* c = b->createChild("c");
  EXPECT_TRUE(c->activeInHierarchy());
  a->setActive(false);
  EXPECT_TRUE(c->activeSelf());
  EXPECT_FALSE(c->activeInHierarchy());
  // Switched off while its ancestor is already inactive: c must remember its own flag when a comes
  // back on.
  c->setActive(false);
  a->setActive(true);
  EXPECT_TRUE(b->activeInHierarchy());
  EXPECT_FALSE(c->activeInHierarchy());
}

TEST_F(NodeTest, HooksRunOnceCreatedThenOnEachActivationChange) {
  std::vector<std::string> log;
  Node* parent = engine().canvas().createChild("p");
  parent->setActive(false);
  Node* child = parent->createChild("c");
  child->addComponent<Recorder>(&log);
  EXPECT_TRUE(log.empty()) << "no hooks while the node is not active in the scene";

  parent->setActive(true);
  parent->setActive(false);
  parent->setActive(true);
  child->setActive(false);
  parent->setActive(false);  // child already inactive: nothing more
  // Creation happens at the first activation only. The second time the parent comes on gives just
  // an enable.
  EXPECT_EQ(log, (std::vector<std::string>{"c.create", "c.enable", "c.disable", "c.enable", "c.disable"}));
}

TEST_F(NodeTest, DisabledBehaviourGetsNoHooksUntilEnabled) {
  std::vector<std::string> log;
  Node* n = engine().canvas().createChild("n");
  // The node is switched off first so that adding the behaviour fires nothing before it is
  // disabled.
  n->setActive(false);
  auto* r = n->addComponent<Recorder>(&log);
  r->setEnabled(false);
  n->setActive(true);
  frames(1);
  // A disabled behaviour is not even created when its node becomes active. Creation waits for the
  // first enable.
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(r->updates, 0);
  r->setEnabled(true);
  frames(1);
  r->setEnabled(false);
  EXPECT_EQ(log, (std::vector<std::string>{"n.create", "n.enable", "n.disable"}));
  EXPECT_EQ(r->updates, 1);
}

TEST_F(NodeTest, DetachedTreeGetsHooksWhenAddedToTheScene) {
  std::vector<std::string> log;
  auto tree = std::make_unique<Node>("t");
  tree->createChild("k")->addComponent<Recorder>(&log);
  tree->addComponent<Recorder>(&log);
  EXPECT_TRUE(log.empty());
  engine().world().addChild(std::move(tree));
  // The parent's hooks come before the child's although the child got its behaviour first, so tree
  // order counts and not the order of adding.
  EXPECT_EQ(log, (std::vector<std::string>{"t.create", "t.enable", "k.create", "k.enable"}));
}

TEST_F(NodeTest, FindByPathSearchesInactiveNodesAndFindDeepAnyDepth) {
  Node* panel = engine().canvas().createChild("uiMain");
  Node* top = panel->createChild("top");
  top->setActive(false);
  Node* date = top->createChild("date");
  EXPECT_EQ(panel->find("top/date"), date);
  EXPECT_EQ(panel->find(""), panel);
  EXPECT_EQ(panel->find("top/missing"), nullptr);
  // A path is matched level by level from the node it is asked on, so a grandchild's bare name
  // finds nothing.
  EXPECT_EQ(panel->find("date"), nullptr);
  EXPECT_EQ(panel->findDeep("date"), date);
  EXPECT_EQ(date->path(), "canvas/uiMain/top/date");
}

TEST_F(NodeTest, SiblingOrderMoves) {
  Node* p = engine().canvas().createChild("p");
  Node* a = p->createChild("a");
  Node* b = p->createChild("b");
  Node* c = p->createChild("c");
  // The order goes from a, b, c to b, c, a, and the next move makes it c, b, a.
  a->setAsLastSibling();
  EXPECT_EQ(p->child(0), b);
  EXPECT_EQ(p->child(2), a);
  c->setAsFirstSibling();
  EXPECT_EQ(c->siblingIndex(), 0);
  EXPECT_EQ(a->siblingIndex(), 2);
}

TEST_F(NodeTest, CloneIsDeepAndItsBehavioursStartAgain) {
  std::vector<std::string> log;
  Node* src = engine().canvas().createChild("row");
  src->position = {1, 2, 3};
  Node* label = src->createChild("label");
  label->setActive(false);
  src->addComponent<Recorder>(&log);
  // The source has already logged its create and enable, so anything later in the log comes from
  // the copy.
  ASSERT_EQ(log.size(), 2u);

  auto copy = src->clone();
  EXPECT_EQ(copy->name(), "row");
  EXPECT_EQ(copy->position, (Vec3{1, 2, 3}));
  ASSERT_NE(copy->find("label"), nullptr);
  EXPECT_NE(copy->find("label"), label);
  EXPECT_FALSE(copy->find("label")->activeSelf());
  auto* rec = copy->getComponent<Recorder>();
  ASSERT_NE(rec, nullptr);
  EXPECT_EQ(rec->node(), copy.get());
  // The copy is not in the scene yet, so it must not inherit the source's created state. Otherwise
  // its create hook would be skipped when it joins.
  EXPECT_FALSE(rec->created());

  copy->setName("row2");
  engine().canvas().addChild(std::move(copy));
  EXPECT_EQ(log.back(), "row2.enable");
}

TEST_F(NodeTest, DestroyIsDeferredToTheEndOfTheFrameAndRunsHooksChildrenFirst) {
  std::vector<std::string> log;
  Node* a = engine().world().createChild("a");
  a->addComponent<Recorder>(&log);
  a->createChild("b")->addComponent<Recorder>(&log);
  // The token can be asked whether the node still exists once the raw pointer must no longer be
  // used.
  auto token = a->token();
  // Drops the create and enable entries so that only the teardown is compared.
  log.clear();

  a->destroy();
  EXPECT_TRUE(a->destroyPending());
  EXPECT_EQ(engine().world().find("a"), a) << "still there until the frame ends";
  frames(1);
  EXPECT_TRUE(token.expired());
  EXPECT_EQ(engine().world().find("a"), nullptr);
  // Each node is disabled and then destroyed before its parent is touched, so a child's hooks can
  // still rely on the parent.
  EXPECT_EQ(log, (std::vector<std::string>{"b.disable", "b.destroy", "a.disable", "a.destroy"}));
}

TEST_F(NodeTest, UpdatesSurviveNodesDestroyedAndCreatedDuringUpdate) {
  std::vector<std::string> log;
  Node* a = engine().world().createChild("a");
  Node* b = engine().world().createChild("b");
  auto* ra = a->addComponent<Recorder>(&log);
  auto* rb = b->addComponent<Recorder>(&log);
  // a destroys b immediately (the hard case) and creates a new node.
  ra->onUpdate = [&] {
    // b is next in line for this same frame's update, so the update loop has to cope with an entry
    // that vanishes while it runs.
    if (Node* victim = engine().world().find("b")) victim->destroyImmediate();
    engine().world().createChild("fresh")->addComponent<Recorder>(&log);
    ra->onUpdate = nullptr;
  };
  (void)rb;
  frames(1);
  EXPECT_EQ(ra->updates, 1);
  EXPECT_EQ(engine().world().find("b"), nullptr);
  auto* fresh = engine().world().find("fresh")->getComponent<Recorder>();
  EXPECT_EQ(fresh->updates, 0) << "created during the frame: first update next frame";
  frames(1);
  EXPECT_EQ(fresh->updates, 1);
}

TEST_F(NodeTest, InactiveNodesDoNotUpdate) {
  std::vector<std::string> log;
  Node* p = engine().world().createChild("p");
  auto* r = p->createChild("c")->addComponent<Recorder>(&log);
  frames(2);
  p->setActive(false);
  frames(3);
  // The two active frames count and the three inactive ones do not.
  EXPECT_EQ(r->updates, 2);
}

// Each way a behaviour stops updating, and whether it comes back after the undo.
TEST_F(NodeTest, UpdatesFollowEveryWayABehaviourLeavesAndRejoins) {
  struct Case {
    const char* name;
    // rejoin undoes exactly what leave did. The callbacks get both node and behaviour because some
    // cases switch one and some the other.
    std::function<void(Node&, Recorder&)> leave, rejoin;
  };
  const std::vector<Case> cases = {
      {"setEnabled", [](Node&, Recorder& r) { r.setEnabled(false); },
       [](Node&, Recorder& r) { r.setEnabled(true); }},
      {"enabled field", [](Node&, Recorder& r) { r.enabled = false; }, [](Node&, Recorder& r) { r.enabled = true; }},
      {"node inactive", [](Node& n, Recorder&) { n.setActive(false); }, [](Node& n, Recorder&) { n.setActive(true); }},
      {"parent inactive", [](Node& n, Recorder&) { n.parent()->setActive(false); },
       [](Node& n, Recorder&) { n.parent()->setActive(true); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> log;
    // Each case has a parent of its own, so switching the parent off affects no other behaviour.
    Node* n = engine().world().createChild("p")->createChild(c.name);
    auto* r = n->addComponent<Recorder>(&log);
    frames(1);
    c.leave(*n, *r);
    frames(2);
    // Still 1 after two more frames: the single update came before leaving.
    EXPECT_EQ(r->updates, 1);
    c.rejoin(*n, *r);
    frames(1);
    EXPECT_EQ(r->updates, 2);
    n->parent()->destroy();
    // Destruction waits for the end of a frame. Without this one the case's behaviour would linger
    // into the next case and into the final count.
    frames(1);
  }
  // A removed behaviour is gone for good; its clone updates on its own.
  std::vector<std::string> log;
  Node* n = engine().world().createChild("removed");
  auto* r = n->addComponent<Recorder>(&log);
  frames(1);
  auto* copy = engine().world().addChild(n->clone())->getComponent<Recorder>();
  n->removeComponent(r);
  // Starts the clone's count from zero whatever it was given when copied.
  copy->updates = 0;
  frames(1);
  EXPECT_EQ(copy->updates, 1);
  // Only the clone is left: the cases destroyed their nodes and the original was removed.
  EXPECT_EQ(engine().behaviours().size(), 1u);
}

TEST_F(NodeTest, WorldBehavioursUpdateBeforeTheCanvas) {
  std::vector<std::string> order, log;
  auto add = [&](Node& root, const char* name) {
    auto* r = root.createChild(name)->addComponent<Recorder>(&log);
    r->onUpdate = [&order, name] { order.push_back(name); };
  };
  // The canvas behaviour is added first on purpose, so the order of adding cannot produce the
  // expected result.
  add(engine().canvas(), "ui");
  add(engine().world(), "tree");
  frames(1);
  EXPECT_EQ(order, (std::vector<std::string>{"tree", "ui"}));
}

TEST_F(NodeTest, WorldPositionAndScaleFollowTheParentChain) {
  Node* p = engine().world().createChild("p");
  p->position = {10, 0, 5};
  p->scale = {2, 2, 2};
  Node* c = p->createChild("c");
  c->position = {1, 1, 1};
  // Local offsets are scaled before the parent's position is added: 10 + 2 * 1 = 12, 0 + 2 = 2, 5
  // + 2 = 7.
  EXPECT_EQ(c->worldPosition(), (Vec3{12, 2, 7}));
  EXPECT_EQ(c->worldScale(), (Vec3{2, 2, 2}));
  c->setWorldPosition({0, 0, 0});
  // Setting a world position inverts that chain: (0 - 10) / 2 = -5 and (0 - 5) / 2 = -2.5.
  EXPECT_EQ(c->position, (Vec3{-5, 0, -2.5f}));
}

TEST_F(NodeTest, CanvasWorldPositionIncludesAnchorsAndRotation) {
  Node* p = engine().canvas().createChild("p");
  p->rect = {{0, 0}, {0, 0}, {0.5f, 0.5f}, {200, 100}};
  p->position = {100, 50, 0};  // pivot at canvas (100, 50)
  p->rotation = 90;
  Node* c = p->createChild("c");
  c->rect = {{1, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {10, 10}};  // right edge middle: local (100, 0)
  // The quarter turn takes local (100, 0) to (0, 100), which added to the pivot gives (100, 150).
  Vec3 w = c->worldPosition();
  EXPECT_NEAR(w.x, 100, 1e-3);
  EXPECT_NEAR(w.y, 150, 1e-3);
  // The inverse has to undo the rotation and then the anchor: the offset (20, 0) turns back to (0,
  // -20), and less the anchor (100, 0) that is a position of (-100, -20).
  c->setWorldPosition({120, 50, 0});
  w = c->worldPosition();
  EXPECT_NEAR(w.x, 120, 1e-3);
  EXPECT_NEAR(w.y, 50, 1e-3);
}

}  // namespace
