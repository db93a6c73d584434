/*
 * Connects a member node to the children of its template by looking them up by path. BindParts()
 * fills the pointers that are still null, and the two anchor getters repeat the lookup on demand,
 * so they also work before binding.
 */
#include "game/scene/tree/BaseFamily.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/TextMesh.h"

namespace hl {

namespace {
// Gives null when either the child or its component is missing, so a template may leave parts out.
template <class T>
T* partAt(eng::Node* root, const char* path) {
  eng::Node* n = root->find(path);
  return n ? n->getComponent<T>() : nullptr;
}
}  // namespace

void BaseFamily::BindParts() {
  eng::Node* root = node();
  if (!root) return;
  // Pointers already set are kept, which makes repeated calls harmless.
  if (!spriteRenderer) spriteRenderer = root->getComponent<eng::SpriteRenderer>();
  if (!iconspriteRenderer) iconspriteRenderer = partAt<eng::SpriteRenderer>(root, "icon");
  if (!spriteSex) spriteSex = partAt<eng::SpriteRenderer>(root, "year");
  if (!yearMeshpro) yearMeshpro = partAt<eng::TextMesh>(root, "year/num");
  if (!incomeMeshpro) incomeMeshpro = partAt<eng::TextMesh>(root, "income/num");
  if (!rolename) rolename = partAt<eng::TextMesh>(root, "income/name");
  if (!upPoint) upPoint = root->find("UpPoint");
  if (!downPoint) downPoint = root->find("DownPoint");
}

eng::Node* BaseFamily::GetUpPoint() {
  if (!upPoint && node()) upPoint = node()->find("UpPoint");
  // A missing anchor is logged and null is returned, so callers must check the result.
  if (!upPoint) eng::logError(" Not Find Child UpPoint !");
  return upPoint;
}

eng::Node* BaseFamily::GetDownPoint() {
  if (!downPoint && node()) downPoint = node()->find("DownPoint");
  if (!downPoint) eng::logError(" Not Find Child DownPoint !");
  return downPoint;
}

}  // namespace hl
