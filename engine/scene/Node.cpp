/*
 * Holds the node tree and drives the life of the behaviours attached to it. Parents own their
 * children, and the engine link is read from the root, so a subtree comes to life when it is
 * joined to a live root. Changes of parent or active state pass through propagateActive, which
 * compares each node with its last known state and runs the hooks for the difference. Hooks may
 * change or delete nodes, so the code marks state before calling them and checks a token or
 * searches again afterwards. Destruction runs the hooks first and frees the memory last.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/anim/TweenManager.h"
#include "engine/core/Log.h"
#include "engine/scene/BehaviourList.h"
#include "engine/ui/RectLayout.h"
#include "engine/world/WorldTransform.h"

namespace eng {

Engine* Component::engine() const { return node_ ? node_->engine() : nullptr; }

// Leaves the update list even when no onDisable ran, so the list never keeps a pointer to a dead
// behaviour.
Behaviour::~Behaviour() {
  if (slot_.list) slot_.list->remove(this);
}

// Callers run this before the matching hook, so a nested call made by the hook already sees the
// new state. Whether the behaviour updates with the world or the canvas is settled here, from the
// root it has at this moment.
void Behaviour::markEnabled(bool on) {
  enabledCalled_ = on;
  if (!on) {
    if (slot_.list) slot_.list->remove(this);
    return;
  }
  Node* n = node();
  Engine* e = n ? n->engine() : nullptr;
  if (e) e->behaviours().add(this, n->root() == &e->world());
}

void Behaviour::setEnabled(bool on) {
  if (enabled == on) return;
  // The flag changes even outside a live scene; propagateActive reads it when the node later
  // becomes active.
  enabled = on;
  Node* n = node();
  if (!n || !n->engine() || !n->activeInHierarchy()) return;
  if (on) {
    if (!created_) {
      created_ = true;
      onCreate();
    }
    // onCreate may have switched the behaviour off again or already enabled it through a nested
    // call, so both flags are read anew.
    if (enabled && !enabledCalled_) {
      markEnabled(true);
      onEnable();
    }
  } else if (enabledCalled_) {
    markEnabled(false);
    onDisable();
  }
}

Node::Node(std::string name) : name_(std::move(name)), token_(std::make_shared<NodeToken>()) {
  token_->node = this;
}

// Runs no hooks: onDisable and onDestroy belong to runDestroyHooks, which has to come earlier. The
// token is cleared first, so holders see the node as gone while its parts are being freed.
Node::~Node() {
  token_->alive = false;
  token_->node = nullptr;
  // Children go first so their tokens die before their parent's memory does.
  children_.clear();
  lookups_.clear();
  components_.clear();
}

Node* Node::root() {
  Node* n = this;
  while (n->parent_) n = n->parent_;
  return n;
}

Engine* Node::engine() const {
  const Node* n = this;
  while (n->parent_) n = n->parent_;
  return n->engine_;
}

bool Node::isCanvasNode() const {
  const Node* n = this;
  while (n->parent_) n = n->parent_;
  return n->canvasRoot_;
}

Node* Node::createChild(std::string name) { return addChild(std::make_unique<Node>(std::move(name))); }

Node* Node::addChild(std::unique_ptr<Node> child, int index) {
  if (!child) return nullptr;
  Node* raw = child.get();
  raw->parent_ = this;
  // A negative index or one past the end appends.
  if (index < 0 || static_cast<size_t>(index) >= children_.size())
    children_.push_back(std::move(child));
  else
    children_.insert(children_.begin() + index, std::move(child));
  // Comes after the insertion, because hooks look up the tree for the engine and the active state.
  raw->refreshLifecycle();
  return raw;
}

void Node::setParent(Node* newParent) {
  if (newParent == parent_) return;
  // Climbs from the new parent to its root; meeting this node on the way means the move would
  // close a loop.
  for (Node* p = newParent; p; p = p->parent_)
    if (p == this) {
      logError("Node " + name_ + ": cannot become a child of its own descendant");
      return;
    }
  if (!parent_) {
    logError("Node " + name_ + ": a root cannot be moved (its owner holds it)");
    return;
  }
  auto& sib = parent_->children_;
  auto it = std::find_if(sib.begin(), sib.end(), [&](auto& c) { return c.get() == this; });
  std::unique_ptr<Node> self = std::move(*it);
  sib.erase(it);
  parent_ = nullptr;
  if (newParent) {
    // A move between two active parents in a live tree runs no enable or disable hooks here, since
    // the refresh finds the node's state unchanged.
    newParent->addChild(std::move(self));
  } else {
    // Detaching with nobody to own it would leak or dangle: keep it under the old root.
    logError("Node " + name_ + ": setParent(nullptr) is not supported");
  }
}

int Node::siblingIndex() const {
  if (!parent_) return 0;
  auto& sib = parent_->children_;
  for (size_t i = 0; i < sib.size(); ++i)
    if (sib[i].get() == this) return static_cast<int>(i);
  return 0;
}

void Node::setSiblingIndex(int index) {
  if (!parent_) return;
  auto& sib = parent_->children_;
  int cur = siblingIndex();
  std::unique_ptr<Node> self = std::move(sib[static_cast<size_t>(cur)]);
  sib.erase(sib.begin() + cur);
  // The index counts places after the node has been taken out: moving A to 1 in A, B, C gives B,
  // A, C.
  if (index < 0 || static_cast<size_t>(index) > sib.size()) index = static_cast<int>(sib.size());
  sib.insert(sib.begin() + index, std::move(self));
}

void Node::setAsLastSibling() { setSiblingIndex(-1); }
void Node::setAsFirstSibling() { setSiblingIndex(0); }

// Empty parts are skipped, so "a//b" equals "a/b" and an empty path gives this node. Among
// children of the same name the first is taken, with no return to the others if the rest of the
// path fails below it.
Node* Node::find(std::string_view path) const {
  const Node* n = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (part.empty()) continue;
    const Node* next = nullptr;
    for (auto& c : n->children_)
      if (c->name_ == part) {
        next = c.get();
        break;
      }
    if (!next) return nullptr;
    n = next;
  }
  return const_cast<Node*>(n);
}

// Depth first: a child's whole subtree is searched before its next sibling, and this node itself
// is not tested.
Node* Node::findDeep(std::string_view name) const {
  for (auto& c : children_) {
    if (c->name_ == name) return c.get();
    if (Node* d = c->findDeep(name)) return d;
  }
  return nullptr;
}

std::string Node::path() const {
  if (!parent_) return name_;
  return parent_->path() + "/" + name_;
}

bool Node::activeInHierarchy() const {
  for (const Node* n = this; n; n = n->parent_)
    if (!n->active_) return false;
  return true;
}

void Node::setActive(bool active) {
  if (active_ == active) return;
  active_ = active;
  refreshLifecycle();
}

// --- transform

namespace {

Vec2 rotate2(Vec2 v, float deg) {
  float r = deg * 3.14159265358979f / 180.0f;
  float c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace

Vec3 Node::worldPosition() const {
  if (isCanvasNode()) {
    // The pivot is the local origin, so mapping (0, 0) gives its canvas position. z is the node's
    // own and gathers nothing from the parents.
    Vec2 p = layout::localToCanvas(*this).apply({0, 0});
    return {p.x, p.y, position.z};
  }
  return WorldTransform::of(*this).position;
}

Vec3 Node::worldScale() const {
  Vec3 s = scale;
  for (const Node* p = parent_; p; p = p->parent_) s = s.mul(p->scale);
  return s;
}

void Node::setWorldPosition(Vec3 p) {
  if (!parent_) {
    position = p;
    return;
  }
  if (isCanvasNode()) {
    // Solve for the anchored position that puts the pivot at p.
    Affine2 parentToCanvas = layout::localToCanvas(*parent_);
    Vec2 inParent = parentToCanvas.inverse().apply({p.x, p.y});
    // Where the pivot lies now, in the parent's space. The position moves by the difference: a
    // pivot at 40 that should be at 100 adds 60 to position.x, whatever the anchors contribute.
    Vec2 withZero = layout::localToParent(*this, layout::localRect(*parent_)).apply({0, 0});
    position.x += inParent.x - withZero.x;
    position.y += inParent.y - withZero.y;
    position.z = p.z;
    return;
  }
  WorldTransform pt = WorldTransform::of(*parent_);
  Vec3 d = p - pt.position;
  // Undoes the parent's transform in reverse: offset, then rotation in the x-z plane, then scale.
  // With the parent at x 2, scale 2 and no rotation, a target x of 8 gives (8 - 2) / 2 = 3. An
  // axis scaled to zero gets 0 instead of a division by zero.
  Vec2 r = rotate2({d.x, d.z}, -pt.rotation);
  Vec3 ps = pt.scale;
  auto div = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
  position = {div(r.x, ps.x), div(d.y, ps.y), div(r.y, ps.z)};
}

// --- components

Component* Node::attach(std::unique_ptr<Component> c) {
  if (!c) return nullptr;
  c->node_ = this;
  if (auto* b = dynamic_cast<Behaviour*>(c.get())) {
    // A clone of a live behaviour starts its life again.
    b->created_ = false;
    b->enabledCalled_ = false;
  }
  Component* raw = c.get();
  components_.push_back(std::move(c));
  // Emptied on attach and on removal, so nothing in it predates the current component list.
  lookups_.clear();
  // lastActiveInHierarchy_ is tested too, because a node whose activation has not been processed
  // yet gets its hooks from propagateActive.
  if (engine() && activeInHierarchy() && lastActiveInHierarchy_) {
    if (auto* b = dynamic_cast<Behaviour*>(raw); b && b->enabled) {
      // onCreate may delete this node. A local weak_ptr can still be checked then, when the
      // members cannot.
      std::weak_ptr<NodeToken> tok = token_;
      b->created_ = true;
      b->onCreate();
      if (tok.expired() || !b->node_) return raw;
      if (!b->enabledCalled_ && activeInHierarchy()) {
        b->markEnabled(true);
        b->onEnable();
      }
    }
  }
  return raw;
}

void Node::removeComponent(Component* c) {
  auto it = std::find_if(components_.begin(), components_.end(), [&](auto& p) { return p.get() == c; });
  if (it == components_.end()) return;
  if (auto* b = dynamic_cast<Behaviour*>(c)) {
    if (b->enabledCalled_) {
      b->markEnabled(false);
      b->onDisable();
    }
    if (b->created_) b->onDestroy();
  }
  // Tweens let go of the component before it is freed.
  if (Engine* e = engine()) e->tweens().forgetComponent(c);
  // Hooks may have changed the list.
  it = std::find_if(components_.begin(), components_.end(), [&](auto& p) { return p.get() == c; });
  if (it != components_.end()) components_.erase(it);
  lookups_.clear();
}

// --- lifecycle

void Node::refreshLifecycle() {
  bool wasActive = lastActiveInHierarchy_;
  propagateActive(wasActive);
}

void Node::propagateActive(bool wasActive) {
  std::weak_ptr<NodeToken> tok = token_;
  // A node without an engine counts as inactive, so a detached tree runs no hooks until it joins a
  // live one.
  bool now = engine() != nullptr && activeInHierarchy();
  if (now != wasActive || now != lastActiveInHierarchy_) {
    lastActiveInHierarchy_ = now;
    if (!now) ++token_->disables;
    // Index loops: a hook may add components or children.
    for (size_t i = 0; i < components_.size(); ++i) {
      auto* b = dynamic_cast<Behaviour*>(components_[i].get());
      if (!b || !b->enabled) continue;
      if (now) {
        // An earlier hook may have switched the node off. The nested refresh has then disabled
        // what was enabled, and going on would enable behaviours on an inactive node.
        if (!activeInHierarchy()) break;
        if (!b->created_) {
          // Set before the call, so a nested refresh from inside onCreate cannot create the
          // behaviour twice.
          b->created_ = true;
          b->onCreate();
          if (tok.expired()) return;
          if (!activeInHierarchy()) break;
        }
        if (!b->enabledCalled_) {
          b->markEnabled(true);
          b->onEnable();
        }
      } else if (b->enabledCalled_) {
        b->markEnabled(false);
        b->onDisable();
      }
      if (tok.expired()) return;
    }
  }
  for (size_t i = 0; i < children_.size(); ++i) {
    Node* c = children_[i].get();
    // Each child is compared with its own last state, so one that is itself switched off stays
    // unchanged when its parent becomes active.
    c->propagateActive(c->lastActiveInHierarchy_);
    if (tok.expired()) return;
  }
}

// Children finish before their parent, so a parent's onDestroy runs after those below it. Clearing
// the flags before the hooks keeps a second pass from repeating them.
void Node::runDestroyHooks() {
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->runDestroyHooks();
  for (size_t i = 0; i < components_.size(); ++i) {
    auto* b = dynamic_cast<Behaviour*>(components_[i].get());
    if (!b) continue;
    if (b->enabledCalled_) {
      b->markEnabled(false);
      b->onDisable();
    }
    if (b->created_) {
      b->created_ = false;
      b->onDestroy();
    }
  }
  token_->alive = false;
}

std::unique_ptr<Node> Node::clone() const {
  auto n = std::make_unique<Node>(name_);
  n->active_ = active_;
  n->position = position;
  n->scale = scale;
  n->rotation = rotation;
  n->rect = rect;
  n->layer = layer;
  // The engine link is not copied, so attach finds no live scene and runs no hooks. Children are
  // linked directly for the same reason; hooks wait until addChild puts the copy into a live tree.
  for (auto& c : components_)
    if (auto copy = c->clone()) n->attach(std::move(copy));
  for (auto& ch : children_) {
    auto cc = ch->clone();
    cc->parent_ = n.get();
    n->children_.push_back(std::move(cc));
  }
  return n;
}

// In a live scene the work is handed to the engine, so a hook can destroy its own node while still
// running. A detached child goes at once, and repeated calls do nothing.
void Node::destroy() {
  if (destroyPending_) return;
  destroyPending_ = true;
  if (Engine* e = engine()) {
    e->destroyLater(this);
  } else if (parent_) {
    destroyImmediate();
  }
}

void Node::destroyImmediate() {
  std::weak_ptr<NodeToken> tok = token_;
  runDestroyHooks();
  // The hooks may already have deleted this node, so the token is asked before any member is used.
  if (tok.expired() || !tok.lock()->node) return;
  // Tokens of the subtree die now, even before the memory goes.
  struct Kill {
    static void run(Node& n) {
      n.token_->alive = false;
      for (auto& c : n.children_) run(*c);
    }
  };
  Kill::run(*this);
  // Needs the parent link, through which the engine is found, so it comes before the node is taken
  // out of the tree.
  if (Engine* e = engine()) e->tweens().killTweensOf(this);
  if (!parent_) {
    logError("Node " + name_ + ": a root cannot destroy itself; its owner must drop it");
    return;
  }
  auto& sib = parent_->children_;
  auto it = std::find_if(sib.begin(), sib.end(), [&](auto& c) { return c.get() == this; });
  if (it == sib.end()) return;
  // Ownership moves to a local, so the sibling list is whole again before the subtree is freed. No
  // member may be used once self goes out of scope.
  std::unique_ptr<Node> self = std::move(*it);
  sib.erase(it);
  // `self` deletes this node (and its subtree) here.
}

}  // namespace eng
