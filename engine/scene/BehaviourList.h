#pragma once
// The behaviours that get update(): those whose onEnable ran and whose onDisable
// has not. Kept as they change, so a frame visits only them instead of walking
// and type-checking every component of the scene.
#include <cstddef>
#include <vector>

namespace eng {

class Behaviour;

class BehaviourList {
 public:
  ~BehaviourList();
  void add(Behaviour* b, bool world);
  void remove(Behaviour* b);
  // Calls update(dt) on the world's behaviours, then the canvas's, each in the
  // order they were enabled. Behaviours enabled meanwhile wait for the next
  // frame; those disabled or destroyed meanwhile are skipped.
  void update(float dt);
  size_t size() const { return entries_.size() - holes_; }

 private:
  struct Entry {
    Behaviour* behaviour;
    bool world;
  };
  void compact();

  std::vector<Entry> entries_;
  size_t holes_ = 0;
  bool updating_ = false;
};

}  // namespace eng
