/*
 * Keeps running behaviours in the order they were enabled and updates them in two passes. Removal
 * just empties an entry, so the indices held in the slots stay right during a pass, and the gaps
 * close when the next update begins. A null slot_.list means the behaviour is in no list.
 */
#include "engine/scene/BehaviourList.h"

#include "engine/scene/Component.h"

namespace eng {

BehaviourList::~BehaviourList() {
  // A behaviour may outlive the list, and its destructor would otherwise call remove on freed
  // memory.
  for (Entry& e : entries_)
    if (e.behaviour) e.behaviour->slot_.list = nullptr;
}

void BehaviourList::add(Behaviour* b, bool world) {
  if (b->slot_.list) return;
  b->slot_.list = this;
  b->slot_.index = entries_.size();
  entries_.push_back({b, world});
}

void BehaviourList::remove(Behaviour* b) {
  if (b->slot_.list != this) return;
  entries_[b->slot_.index].behaviour = nullptr;
  b->slot_.list = nullptr;
  ++holes_;
}

void BehaviourList::compact() {
  if (holes_ == 0) return;
  size_t out = 0;
  for (Entry& e : entries_) {
    if (!e.behaviour) continue;
    e.behaviour->slot_.index = out;
    entries_[out++] = e;
  }
  entries_.resize(out);
  holes_ = 0;
}

void BehaviourList::update(float dt) {
  if (updating_) return;
  compact();
  updating_ = true;
  // Indices, not iterators: an update may enable behaviours (appended) or
  // disable them (their entry is cleared in place).
  const size_t n = entries_.size();
  for (bool world : {true, false})
    for (size_t i = 0; i < n; ++i) {
      Behaviour* b = entries_[i].behaviour;
      // enabled is a public field and can be cleared without leaving the list, so it is tested
      // here too.
      if (b && entries_[i].world == world && b->enabled) b->update(dt);
    }
  updating_ = false;
}

}  // namespace eng
