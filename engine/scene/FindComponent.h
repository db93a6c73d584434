#pragma once
// The component of a part found by path below a node: how views bind to the
// parts of their panel files.
#include <string_view>

#include "engine/scene/Node.h"

namespace eng {

template <class T>
T* findComponent(const Node& root, std::string_view path) {
  Node* n = root.find(path);
  return n ? n->getComponent<T>() : nullptr;
}

}  // namespace eng
