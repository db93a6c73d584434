// The yearly and monthly routines of one person's node. The clock's passes run
// the same rules over the family's roster (game/rules/calendar); the nodes
// follow through the scene's observer.
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/world/TextMesh.h"
#include "game/model/GameConfigSetting.h"
#include "game/rules/family/FamilyRules.h"
#include "game/rules/events/MemberEvents.h"
#include "game/rules/family/YearlyRules.h"
#include "game/scene/tree/Family.h"
#include "game/scene/tree/FamilyLinks.h"
#include "game/scene/tree/FamilyMgr.h"
#include "game/scene/tree/FloatLabelAnimation.h"
#include "game/scene/services/EventCenter.h"
#include "game/scene/services/LoadGameCfg.h"
#include "game/scene/services/PlayerPrefsMgr.h"

namespace hl {

void Family::QueueEvent(int roleId, int eventId) {
  family_rules::QueueMemberEvent(GameContext::current().state(), roleId, eventId);
}

namespace {
// An index replaces the tree search entirely: an id missing from it gives null without falling
// back to the tree, so it must cover everyone who is looked up.
std::shared_ptr<TreeNode> Lookup(int id, const std::shared_ptr<TreeNode>& tree, const TreeIndex* index) {
  if (!index) return FamilyMgr::FindTreeNode(id, tree);
  auto it = index->find(id);
  return it == index->end() ? nullptr : it->second;
}
}  // namespace

// Ages one person by a year, queues the resulting events, then saves and redraws. A dead or
// unknown person returns early, before the save and the redraw.
void Family::ReflushYearRoleData(const TreeIndex* index) {
  PlayerPrefsMgr& prefs = PlayerPrefsMgr::Instance();
  FamilyMgr& fm = FamilyMgr::Instance();
  if (!prefs.roleSaveData) return;
  const int id = RoleID();
  auto found = Lookup(id, prefs.roleSaveData->roleTreeNode, index);
  if (!found || !found->familyData) return;

  GameState& state = GameContext::current().state();
  if (IsMateNode()) {
    // A spouse has no tree node of their own: the lookup by the spouse's id leads to the partner's
    // node, which holds the spouse's record in mateData.
    auto mate = found->familyData->mateData;
    if (!mate || mate->RoleDead == 1) return;
    MateData& r = *mate;
    std::vector<int> events = family_rules::AgeOneYear(state, r, family_links::BOtherUnitWork(r.RoleID));
    slefMateData = mate;
    for (int e : events) QueueEvent(r.RoleID, e);
  } else {
    FamilyData& r = *found->familyData;
    if (r.RoleDead == 1) return;
    std::vector<int> events = family_rules::AgeOneYear(state, r, family_links::BOtherUnitWork(r.RoleID));
    // Points this node at the record that was just aged, as the spouse branch does with
    // slefMateData.
    treeNode1 = found;
    for (int e : events) QueueEvent(r.RoleID, e);
  }

  fm.roleData = prefs.roleSaveData->roleTreeNode;
  // With deferSaveWrites set, a pass over many members leaves one pending flag instead of writing
  // the file once per person.
  if (fm.deferSaveWrites)
    fm.saveWritePending = true;
  else
    prefs.SaveTreeJsonToFile();
  InitFamilyShowState();
}

// Redraws the person and starts an income label if one is free. Returns false for a missing or
// dead person, which stops the promotion check in the caller; an empty label pool still returns
// true.
bool Family::FloatMonthIncome() {
  const RoleBaseData* r = record();
  if (!r) return false;
  if (rolename && rolename->text.empty()) rolename->text = r->Name;
  InitFamilyShowState();
  if (r->RoleDead == 1) return false;
  if (!_LoopAnimObj.empty()) {
    eng::Node* label = _LoopAnimObj.front();
    _LoopAnimObj.erase(_LoopAnimObj.begin());
    // Activated before Init, because onEnable moves the label to the origin and Init then records
    // that position.
    label->setActive(true);
    auto* anim = label->getComponent<FloatLabelAnimation>();
    if (!anim) anim = label->addComponent<FloatLabelAnimation>();
    anim->Init(this);
  }
  return true;
}

void Family::ReflushMonthStartFloatLabelAinm(const TreeIndex* index) {
  if (!FloatMonthIncome()) return;

  FamilyMgr& fm = FamilyMgr::Instance();
  auto found = Lookup(RoleID(), fm.roleData, index);
  if (!found || !found->familyData) return;
  // Both branches are cast to the shared base so that one promotion check serves members and
  // spouses; mateData may be null, hence the test below.
  RoleBaseData* p = IsMateNode() ? static_cast<RoleBaseData*>(found->familyData->mateData.get())
                                 : static_cast<RoleBaseData*>(found->familyData.get());
  if (p) family_rules::CheckPromotion(GameContext::current().state(), *p);
}

void Family::ReturnFloatLabel(eng::Node* label) {
  // A label listed twice could be handed out again while it is still floating.
  for (eng::Node* n : _LoopAnimObj)
    if (n == label) return;
  _LoopAnimObj.push_back(label);
}

}  // namespace hl
