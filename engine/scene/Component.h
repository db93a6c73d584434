#pragma once
// A component is a piece of a node: a widget, a world part or a game behaviour.
#include <cstddef>
#include <memory>
#include <string>

namespace eng {

class Node;
class Engine;
class BehaviourList;

class Component {
 public:
  virtual ~Component() = default;

  Node* node() const { return node_; }
  Engine* engine() const;
  // Name used by the scene format and scene dumps ("Text", "Image", "Family", ...).
  virtual const char* typeName() const = 0;
  // Deep copy for cloning a template. Node pointers a component holds are NOT
  // remapped: behaviours bind to their parts by path in onCreate.
  virtual std::unique_ptr<Component> clone() const = 0;

  bool enabled = true;

 private:
  friend class Node;
  Node* node_ = nullptr;
};

// Game code attaches behaviours to nodes. Hooks run on the main thread:
// onCreate once, the first time the node is active in a live scene; onEnable and
// onDisable when its active-in-hierarchy state changes; update every frame while
// active; onDestroy when the node is destroyed (only if onCreate ran).
class Behaviour : public Component {
 public:
  ~Behaviour() override;
  virtual void onCreate() {}
  virtual void onEnable() {}
  virtual void onDisable() {}
  virtual void update(float /*dt*/) {}
  virtual void onDestroy() {}

  bool created() const { return created_; }
  // Like setting `enabled`, but runs onEnable/onDisable (and a first onCreate)
  // when the node is active in the scene.
  void setEnabled(bool on);

 private:
  friend class Node;
  friend class Engine;
  friend class BehaviourList;
  // onEnable ran (true) or onDisable ran (false): the behaviour joins or leaves
  // the engine's update list with it.
  void markEnabled(bool on);

  // Where the behaviour sits in the update list; a copy (a clone) is in none.
  struct UpdateSlot {
    BehaviourList* list = nullptr;
    size_t index = 0;
    UpdateSlot() = default;
    UpdateSlot(const UpdateSlot&) {}
    UpdateSlot& operator=(const UpdateSlot&) { return *this; }
  };

  bool created_ = false;
  bool enabledCalled_ = false;  // onEnable ran and onDisable has not yet
  UpdateSlot slot_;
};

// CRTP helper: `class Foo : public Cloneable<Foo, Behaviour>` gets clone() by copy.
template <class T, class Base = Component>
class Cloneable : public Base {
 public:
  std::unique_ptr<Component> clone() const override {
    return std::make_unique<T>(static_cast<const T&>(*this));
  }
};

}  // namespace eng
