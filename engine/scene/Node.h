#pragma once
// A scene node: name, active flag, parent and ordered children (sibling order is
// draw order, last on top), transform, rect (for canvas nodes) and components.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace eng {

class Engine;

// Layout of a canvas node inside its parent's rect, in canvas units (720x1280
// reference, y up). `position` of the node is the anchored position.
struct RectLayout {
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 size{100, 100};  // size delta: added to the anchors' span
};

// Liveness shared with tweens and sequences so they stop with their owner.
struct NodeToken {
  Node* node = nullptr;
  bool alive = true;
  // Bumped each time the node leaves the active hierarchy: sequences and timers
  // started before stop then.
  uint32_t disables = 0;
};

class Node {
 public:
  explicit Node(std::string name = "Node");
  ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  // --- identity and hierarchy
  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  Node* parent() const { return parent_; }
  Node* root();
  size_t childCount() const { return children_.size(); }
  Node* child(size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }
  const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
  Node* createChild(std::string name);
  // Takes ownership; index -1 appends (drawn on top).
  Node* addChild(std::unique_ptr<Node> child, int index = -1);
  // Moves this node under another parent, keeping its local transform.
  void setParent(Node* newParent);
  int siblingIndex() const;
  void setSiblingIndex(int index);
  void setAsLastSibling();
  void setAsFirstSibling();
  // Relative path "a/b/c"; "" gives this node. Searches inactive nodes too.
  Node* find(std::string_view path) const;
  // First descendant (depth first, any depth) with the name.
  Node* findDeep(std::string_view name) const;
  // "canvas/uiMain/roleback": names from the root, joined by '/'.
  std::string path() const;

  // --- activation
  bool activeSelf() const { return active_; }
  bool activeInHierarchy() const;
  void setActive(bool active);

  // --- transform (local). World nodes live in the x-z plane; canvas nodes use rect.
  Vec3 position;
  Vec3 scale{1, 1, 1};
  float rotation = 0;  // degrees about the view axis
  RectLayout rect;
  int layer = 0;

  Vec3 worldPosition() const;
  Vec3 worldScale() const;
  void setWorldPosition(Vec3 p);

  // --- components
  template <class T, class... Args>
  T* addComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    attach(std::move(c));
    return raw;
  }
  Component* addComponent(std::unique_ptr<Component> c) { return attach(std::move(c)); }
  template <class T>
  T* getComponent() const {
    // Remembered per type until the component list changes: the lookups run
    // every frame, and a cast across our libraries compares type names.
    const std::type_info* type = &typeid(T);
    for (const Lookup& l : lookups_)
      if (l.type == type) return static_cast<T*>(l.found);
    T* found = nullptr;
    for (auto& c : components_)
      if ((found = dynamic_cast<T*>(c.get()))) break;
    if (token_->alive) lookups_.push_back({type, found});
    return found;
  }
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const {
    if (auto* t = getComponent<T>()) return t;
    for (auto& ch : children_) {
      if (!includeInactive && !ch->activeSelf()) continue;
      if (auto* t = ch->getComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }
  template <class T>
  void getComponentsInChildren(std::vector<T*>& out, bool includeInactive = true) const {
    if (auto* t = getComponent<T>()) out.push_back(t);
    for (auto& ch : children_)
      if (includeInactive || ch->activeSelf()) ch->getComponentsInChildren<T>(out, includeInactive);
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  // Whether `c` is still attached here (a hook may have removed it meanwhile).
  bool hasComponent(const Component* c) const {
    for (auto& own : components_)
      if (own.get() == c) return true;
    return false;
  }
  void removeComponent(Component* c);

  // --- life
  // Deep copy of this node and its subtree (inactive nodes included), unparented.
  std::unique_ptr<Node> clone() const;
  // Deferred: the node leaves the scene at the end of the frame.
  void destroy();
  bool destroyPending() const { return destroyPending_; }
  // Removes and deletes at once (used by the engine at frame end).
  void destroyImmediate();
  std::weak_ptr<NodeToken> token() const { return token_; }

  // The engine this node's scene belongs to (null for a detached node).
  Engine* engine() const;
  // Only the engine sets this, on its two roots.
  void setEngineRoot(Engine* engine) { engine_ = engine; }
  // True for nodes under a root marked as canvas (rect layout applies).
  bool isCanvasNode() const;
  void setCanvasRoot(bool canvas) { canvasRoot_ = canvas; }

  // Engine internals: run lifecycle hooks after hierarchy/activation changes.
  void refreshLifecycle();
  void runDestroyHooks();

 private:
  Component* attach(std::unique_ptr<Component> c);
  void propagateActive(bool wasActive);

  std::string name_;
  bool active_ = true;
  bool destroyPending_ = false;
  bool lastActiveInHierarchy_ = false;
  Node* parent_ = nullptr;
  Engine* engine_ = nullptr;  // set on scene roots only
  bool canvasRoot_ = false;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  struct Lookup {
    const std::type_info* type;
    void* found;  // the T* found, or null
  };
  mutable std::vector<Lookup> lookups_;  // emptied whenever components_ changes
  std::shared_ptr<NodeToken> token_;
};

}  // namespace eng
