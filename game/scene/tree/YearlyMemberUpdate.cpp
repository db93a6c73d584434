// The yearly and monthly routines of each person, and the clock's passes that
// run them over the whole family.
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/world/TextMesh.h"
#include "game/model/GameConfigSetting.h"
#include "game/rules/events/FamilyRoster.h"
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
std::shared_ptr<TreeNode> Lookup(int id, const std::shared_ptr<TreeNode>& tree, const TreeIndex* index) {
  if (!index) return FamilyMgr::FindTreeNode(id, tree);
  auto it = index->find(id);
  return it == index->end() ? nullptr : it->second;
}
}  // namespace

void Family::ReflushYearRoleData(const TreeIndex* index) {
  PlayerPrefsMgr& prefs = PlayerPrefsMgr::Instance();
  FamilyMgr& fm = FamilyMgr::Instance();
  if (!prefs.roleSaveData) return;
  const int id = RoleID();
  auto found = Lookup(id, prefs.roleSaveData->roleTreeNode, index);
  if (!found || !found->familyData) return;

  GameState& state = GameContext::current().state();
  if (IsMateNode()) {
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
    treeNode1 = found;
    for (int e : events) QueueEvent(r.RoleID, e);
  }

  fm.roleData = prefs.roleSaveData->roleTreeNode;
  if (fm.deferSaveWrites)
    fm.saveWritePending = true;
  else
    prefs.SaveTreeJsonToFile();
  InitFamilyShowState();
}

void Family::ReflushMonthStartFloatLabelAinm(const TreeIndex* index) {
  const RoleBaseData* r = record();
  if (!r) return;
  if (rolename && rolename->text.empty()) rolename->text = r->Name;
  InitFamilyShowState();
  if (r->RoleDead == 1) return;

  if (!_LoopAnimObj.empty()) {
    eng::Node* label = _LoopAnimObj.front();
    _LoopAnimObj.erase(_LoopAnimObj.begin());
    label->setActive(true);
    auto* anim = label->getComponent<FloatLabelAnimation>();
    if (!anim) anim = label->addComponent<FloatLabelAnimation>();
    anim->Init(this);
  }

  FamilyMgr& fm = FamilyMgr::Instance();
  auto found = Lookup(RoleID(), fm.roleData, index);
  if (!found || !found->familyData) return;
  RoleBaseData* p = IsMateNode() ? static_cast<RoleBaseData*>(found->familyData->mateData.get())
                                 : static_cast<RoleBaseData*>(found->familyData.get());
  if (p) family_rules::CheckPromotion(GameContext::current().state(), *p);
}

void Family::ReturnFloatLabel(eng::Node* label) {
  for (eng::Node* n : _LoopAnimObj)
    if (n == label) return;
  _LoopAnimObj.push_back(label);
}

// ---------------------------------------------------------------- the clock's passes

namespace {
// The member nodes in the family's order (the order a loaded save registers
// them), not the order they joined: a year then plays the same after a reload,
// and the same as the years played without a scene.
std::vector<std::pair<Family*, std::weak_ptr<eng::NodeToken>>> snapshot(
    FamilyMgr& fm, const std::shared_ptr<TreeNode>& tree) {
  std::vector<std::pair<Family*, std::weak_ptr<eng::NodeToken>>> out;
  const rules::FamilyRoster roster = rules::FamilyRoster::FromTree(tree);
  out.reserve(roster.persons().size());
  for (const rules::Person& p : roster.persons())
    if (eng::Node* n = fm._DicFamily.find(p.id()))
      if (auto* f = n->getComponent<Family>()) out.emplace_back(f, n->token());
  return out;
}
bool alive(const std::weak_ptr<eng::NodeToken>& t) {
  auto tok = t.lock();
  return tok && tok->alive;
}
}  // namespace

void FamilyMgr::YearPass() {
  FamilyMgr* fm = this;
  if (fm->_DicFamily.empty()) return;
  fm->deferSaveWrites = true;
  fm->saveWritePending = false;
  PlayerPrefsMgr& prefs = PlayerPrefsMgr::Instance();
  // The pass moves no one in the tree: one index serves it all.
  const TreeIndex index = IndexTree(prefs.roleSaveData ? prefs.roleSaveData->roleTreeNode : nullptr);
  for (auto& [f, tok] : snapshot(*fm, prefs.roleSaveData ? prefs.roleSaveData->roleTreeNode : nullptr))
    if (alive(tok)) f->ReflushYearRoleData(&index);
  fm->deferSaveWrites = false;
  if (fm->saveWritePending) prefs.SaveTreeJsonToFile();
  fm->saveWritePending = false;
}

void FamilyMgr::MonthPass() {
  FamilyMgr* fm = this;
  if (fm->_DicFamily.empty()) return;
  const TreeIndex index = IndexTree(fm->roleData);
  for (auto& [f, tok] : snapshot(*fm, fm->roleData))
    if (alive(tok)) f->ReflushMonthStartFloatLabelAinm(&index);
}

}  // namespace hl
