/*
 * Translates changes in the family's data into updates of the member nodes. Each handler looks the
 * person up by id in the registry and does nothing if there is no node. Where the tree itself
 * changed, the node is first given the current record and then refreshed.
 */
#include "game/scene/tree/SceneFamilyObserver.h"

#include "game/scene/tree/Family.h"
#include "game/scene/tree/FamilyMgr.h"

namespace hl {

namespace {
Family* nodeOf(FamilyMgr& fm, int id) {
  eng::Node* n = fm._DicFamily.find(id);
  return n ? n->getComponent<Family>() : nullptr;
}
}  // namespace

void SceneFamilyObserver::ChildAdded(int parentId, int /*childId*/) {
  Family* parent = nodeOf(family_, parentId);
  auto tree = FamilyMgr::FindNode(parentId, family_.roleData);
  if (!parent || !tree) return;
  parent->treeNode1 = tree;
  parent->ReflushAddChildToWord();
}

void SceneFamilyObserver::SpouseChanged(int memberId) {
  Family* member = nodeOf(family_, memberId);
  auto tree = FamilyMgr::FindNode(memberId, family_.roleData);
  if (!member || !tree) return;
  member->treeNode1 = tree;
  // A spouse in the record is drawn or refreshed; otherwise the code below takes the old spouse's
  // node down.
  if (tree->familyData->RoleMate == 1 && tree->familyData->mateData) {
    member->ReflushSlefMateData();
    return;
  }
  eng::Node* mate = member->_RoleMateObject;
  if (!mate) return;
  // The record is gone already; the node still knows whose it was.
  if (auto* f = mate->getComponent<Family>()) family_.RemoveDicFamilyData(f->RoleID());
  if (!mate->destroyPending()) mate->destroy();
  member->_RoleMateObject = nullptr;
}

void SceneFamilyObserver::PersonChanged(int roleId) {
  if (Family* f = nodeOf(family_, roleId)) f->InitFamilyShowState();
}

void SceneFamilyObserver::MemberDied(int roleId) {
  if (Family* f = nodeOf(family_, roleId)) {
    f->RemoveAllListener();
    f->InitFamilyShowState();
  }
}

void SceneFamilyObserver::MonthStarted(int roleId) {
  if (Family* f = nodeOf(family_, roleId)) f->FloatMonthIncome();
}

}  // namespace hl
